// A program that makes one skinned window from the skin its first argument names, with the
// message box of a failed load replaced by one that writes what it was given into the file
// its second argument names. A skin that cannot be had ends the process inside the window's
// creation, with the window base's own exit code; a whole one exits with 0.

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "tests/framework/views/SkinnedTestWindow.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

std::wstring g_outputPath;

std::string Narrow(const wchar_t* text)
{
    std::string narrow;
    for (const wchar_t* c = text; c != nullptr && *c != L'\0'; ++c)
        narrow.push_back(*c < 0x80 ? static_cast<char>(*c) : '?');
    return narrow;
}

int WINAPI RecordingMessageBox(HWND, LPCWSTR text, LPCWSTR caption, UINT type)
{
    FILE* out = _wfopen(g_outputPath.c_str(), L"wb");
    if (out != nullptr) {
        std::fprintf(out, "%s\n%s\n%u\n", Narrow(text).c_str(), Narrow(caption).c_str(), type);
        std::fclose(out);
    }
    return IDOK;
}

struct SkinCase {
    const wchar_t* name;
    SkinKind kind;
    bool archiveFolder;
    const wchar_t* layout;
    const wchar_t* resourceName;
};

const SkinCase kSkinCases[] = {
    {L"missing-file", SkinKind::Folder, false, L"no_such_layout.xml", nullptr},
    {L"broken-layout", SkinKind::Folder, false, L"broken.xml", nullptr},
    {L"missing-zip", SkinKind::ZipFile, false, kWindowLayout, nullptr},
    {L"missing-layout-resource", SkinKind::XmlResource, false, kMissingLayoutResourceId, nullptr},
    {L"layout-not-in-archive", SkinKind::ResourceArchive, true, L"no_such_layout.xml",
     MAKEINTRESOURCEW(kWindowSkinArchiveId)},
    {L"missing-archive", SkinKind::ResourceArchive, true, kWindowLayout, MAKEINTRESOURCEW(kMissingArchiveId)},
    {L"empty-archive", SkinKind::ResourceArchive, true, kWindowLayout, MAKEINTRESOURCEW(kEmptyArchiveId)},
    {L"no-archive-name", SkinKind::ResourceArchive, true, kWindowLayout, nullptr},
    {L"whole", SkinKind::ResourceArchive, true, kWindowLayout, MAKEINTRESOURCEW(kWindowSkinArchiveId)},
};

} // namespace

int main()
{
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 3)
        return 2;
    const SkinCase* chosen = nullptr;
    for (const SkinCase& skinCase : kSkinCases) {
        if (std::wcscmp(skinCase.name, argv[1]) == 0)
            chosen = &skinCase;
    }
    g_outputPath = argv[2];
    ::LocalFree(argv);
    if (chosen == nullptr)
        return 2;

    WindowBase::SetFailureMessageBox(&RecordingMessageBox);
    // The test made the output file; only a message box writes into it.
    ::DeleteFileW(g_outputPath.c_str());
    ViewHost::SetSkinFolder((chosen->archiveFolder ? WindowSkinArchiveFolder() : WindowSkinFolder()).c_str());
    SkinnedTestWindow window;
    window.kind = chosen->kind;
    window.layout = chosen->layout;
    window.zipFile = L"no_such_skin.zip";
    window.resourceName = chosen->resourceName;
    if (window.CreatePanel() == nullptr || window.Host().RootView() == nullptr)
        return 3;
    ::DestroyWindow(window.Handle());
    return 0;
}
