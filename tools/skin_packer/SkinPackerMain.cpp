// skin_packer <folder> <archive.zip>
// Packs every file under a folder into a ZIP archive, names relative to the folder with '/'
// separators, in name order, so the same folder always gives the same archive.

#include "tools/skin_packer/ZipWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool ReadFile(const fs::path& path, std::vector<uint8_t>* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: skin_packer <folder> <archive.zip>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path archivePath = argv[2];

    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file())
            files.push_back(it->path());
    }
    if (error) {
        std::fprintf(stderr, "skin_packer: cannot list %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    std::vector<std::pair<std::string, fs::path>> named;
    for (const fs::path& file : files)
        named.emplace_back(file.lexically_relative(folder).generic_string(), file);
    std::sort(named.begin(), named.end());

    SkinPacker::ZipWriter writer;
    for (const auto& [name, path] : named) {
        std::vector<uint8_t> bytes;
        if (!ReadFile(path, &bytes) || !writer.Add(name, bytes.data(), bytes.size())) {
            std::fprintf(stderr, "skin_packer: cannot pack %s\n", path.string().c_str());
            return 1;
        }
    }
    const std::vector<uint8_t> archive = writer.Finish();

    // Written beside the target and renamed, so a failed run never leaves half an archive.
    fs::path partial = archivePath;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        if (!out) {
            std::fprintf(stderr, "skin_packer: cannot write %s\n", partial.string().c_str());
            return 1;
        }
    }
    fs::rename(partial, archivePath, error);
    if (error) {
        std::fprintf(stderr, "skin_packer: cannot write %s: %s\n", archivePath.string().c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}
