#pragma once

// Skin settings for one test: the host's process-wide skin location is put back to "no skin
// folder, no archive" afterwards, and files and archives the test makes are kept until then.

#include "framework/core/ModuleContext.h"
#include "framework/resources/ImageEntry.h"
#include "framework/resources/ResourceBytes.h"
#include "framework/resources/SkinSource.h"
#include "support/resources/FixtureFiles.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

namespace RenderTest {

inline std::wstring WinePath(const std::string& path)
{
    return Widen(ReachablePath(path));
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
        DIDizozodor::ModuleContext::SetSkinZip(L"", keptOpen);
        memory_ = std::move(bytes);
        DIDizozodor::ModuleContext::SetSkinZipData(memory_.data(), memory_.size());
    }

    static void Reset()
    {
        DIDizozodor::ModuleContext::SetSkinZip(L"", true);
        DIDizozodor::ModuleContext::SetSkinFolder(L"");
        // Closes an archive kept open on a block this scope is about to free.
        (void)DIDizozodor::KeptSkinArchive();
    }

private:
    static inline int counter_ = 0;
    std::wstring folder_;
    std::vector<std::wstring> files_;
    std::vector<uint8_t> memory_;
};

// The skin archive the test executable carries, as the panel does.
inline std::vector<uint8_t> EmbeddedSkin()
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(DIDizozodor::CopyResourceBytes(::GetModuleHandleW(nullptr), L"UIRES", 132, &bytes));
    return bytes;
}

inline std::vector<uint32_t> PixelsOf(const DIDizozodor::ImageEntry& entry)
{
    ::GdiFlush();
    return std::vector<uint32_t>(entry.bits, entry.bits + entry.width * entry.height);
}

// The four places a skin can be, each set up in the given settings scope.
struct SkinPlace {
    const char* what;
    std::function<void(SkinSettingsScope&)> use;
};

inline std::vector<SkinPlace> SkinPlaces()
{
    return {
        {"skin folder", [](SkinSettingsScope&) { DIDizozodor::ModuleContext::SetSkinFolder(WinePath(FixturePath("skin")).c_str()); }},
        {"archive on disk kept open",
         [](SkinSettingsScope&) {
             DIDizozodor::ModuleContext::SetSkinFolder(TestSkinArchiveFolder().c_str());
             DIDizozodor::ModuleContext::SetSkinZip(L"test_skin.zip", true);
         }},
        {"archive on disk opened per load",
         [](SkinSettingsScope&) {
             DIDizozodor::ModuleContext::SetSkinFolder(TestSkinArchiveFolder().c_str());
             DIDizozodor::ModuleContext::SetSkinZip(L"test_skin.zip", false);
         }},
        {"archive from the executable's resource",
         [](SkinSettingsScope& skin) { skin.UseArchiveInMemory(EmbeddedSkin(), true); }},
    };
}

// The places a skin holding the fixture layouts can be; the archive on disk is either kept
// open or opened again for each load.
inline std::vector<SkinPlace> LayoutPlaces(bool keepArchiveOpen)
{
    const std::string archive = TestLayoutsArchivePath();
    const std::wstring archiveFolder = WinePath(archive.substr(0, archive.find_last_of('/') + 1));
    return {
        {"skin folder",
         [](SkinSettingsScope&) { DIDizozodor::ModuleContext::SetSkinFolder(WinePath(FixturePath("layouts")).c_str()); }},
        {keepArchiveOpen ? "archive on disk kept open" : "archive on disk opened per load",
         [archiveFolder, keepArchiveOpen](SkinSettingsScope&) {
             DIDizozodor::ModuleContext::SetSkinFolder(archiveFolder.c_str());
             DIDizozodor::ModuleContext::SetSkinZip(L"test_layouts.zip", keepArchiveOpen);
         }},
        {"archive in memory from the executable's resource",
         [](SkinSettingsScope& skin) { skin.UseArchiveInMemory(EmbeddedSkin(), true); }},
    };
}

} // namespace RenderTest
