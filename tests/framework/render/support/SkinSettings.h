#pragma once

// Skin settings for one test: the host's process-wide skin location is put back to "no skin
// folder, no archive" afterwards, and files and archives the test makes are kept until then.

#include "framework/core/ViewHost.h"
#include "tests/framework/render/support/FixtureFiles.h"

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace RenderTest {

// Build paths are Unix paths; under Wine they are on drive Z:.
inline std::wstring WinePath(const std::string& path)
{
    return Widen(!path.empty() && path[0] == '/' ? "Z:" + path : path);
}

// The folder of the archive the build packs, with a trailing slash.
inline std::wstring TestSkinArchiveFolder()
{
    const std::string path = TestSkinArchivePath();
    return WinePath(path.substr(0, path.find_last_of('/') + 1));
}

class SkinSettingsScope {
public:
    SkinSettingsScope()
    {
        Reset();
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"korvel-skin-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                  std::to_wstring(++counter_) + L"\\";
        ::CreateDirectoryW(folder_.c_str(), nullptr);
    }
    SkinSettingsScope(const SkinSettingsScope&) = delete;
    SkinSettingsScope& operator=(const SkinSettingsScope&) = delete;
    ~SkinSettingsScope()
    {
        // The archive may read the memory block below until it is closed.
        Reset();
        for (const std::wstring& file : files_)
            ::DeleteFileW(file.c_str());
        ::RemoveDirectoryW(folder_.c_str());
    }

    // A folder of the test's own, with a trailing backslash.
    const std::wstring& TempFolder() const { return folder_; }

    // Writes `bytes` as the file `name` in the test's folder and answers its path.
    std::wstring WriteFile(const std::wstring& name, const std::vector<uint8_t>& bytes)
    {
        const std::wstring path = folder_ + name;
        HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            if (!bytes.empty())
                ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            ::CloseHandle(file);
            files_.push_back(path);
        }
        return path;
    }

    // Makes `bytes` the skin archive in memory, as the window base does with the resource.
    void UseArchiveInMemory(std::vector<uint8_t> bytes, bool keptOpen)
    {
        Reset();
        // "membuffer" is set by handing over the block; the flag comes from the name before.
        DIDizozodor::ViewHost::SetSkinZip(L"", keptOpen);
        memory_ = std::move(bytes);
        DIDizozodor::ViewHost::SetSkinZipData(memory_.data(), memory_.size());
    }

    static void Reset()
    {
        DIDizozodor::ViewHost::SetSkinZip(L"", true);
        DIDizozodor::ViewHost::SetSkinFolder(L"");
    }

private:
    static inline int counter_ = 0;
    std::wstring folder_;
    std::vector<std::wstring> files_;
    std::vector<uint8_t> memory_;
};

} // namespace RenderTest
