#pragma once

// A file in the temporary folder holding given bytes, removed again however the test or
// measurement that wrote it ends. Its name carries a token drawn once per process, because
// test runs of several checkouts share the machine's temporary folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace RenderTest {

class ScratchFile {
public:
    ScratchFile(const std::string& name, const void* bytes, size_t length)
    {
        std::error_code error;
        path_ = std::filesystem::temp_directory_path(error) / (ProcessToken() + "_" + name);
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(length));
        written_ = static_cast<bool>(out);
    }
    ScratchFile(const std::string& name, const std::vector<uint8_t>& bytes)
        : ScratchFile(name, bytes.data(), bytes.size())
    {
    }
    ~ScratchFile()
    {
        std::error_code error;
        std::filesystem::remove(path_, error);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool Written() const { return written_; }
    std::wstring Path() const { return path_.wstring(); }

private:
    static const std::string& ProcessToken()
    {
        static const std::string token = std::to_string(std::random_device()());
        return token;
    }

    std::filesystem::path path_;
    bool written_ = false;
};

} // namespace RenderTest
