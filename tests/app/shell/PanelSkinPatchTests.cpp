// The real panel with its skin archive (resource "UIRES" 132) taken out or damaged in a copy of
// the executable: an archive that cannot give the layout ends the start with the "Load resource
// failed" box and exit code 1, leaving nothing behind; a damaged image only goes undrawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/shell/RunningPanel.h"

using namespace PanelTest;
using DIDizozodor::KernelHandle;

namespace {

const wchar_t* const kSkinType = L"UIRES";
const WORD kSkinId = 132;

// Keeps the path up to and including the last slash or backslash, so C:\bin\a.exe gives C:\bin\;
// with no separator, npos + 1 wraps to 0 and the result is empty.
std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.erase(folder.find_last_of(L"\\/") + 1);
}

// bytes stays empty and language stays 0 when the program cannot be loaded or carries no skin.
struct SkinResource {
    std::vector<BYTE> bytes;
    WORD language = 0;
};

// Records the first language found and returns FALSE to stop the enumeration there, so only one
// language is kept.
BOOL CALLBACK TakeLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found)
{
    *reinterpret_cast<WORD*>(found) = language;
    return FALSE;
}

SkinResource ReadSkin(const std::wstring& program)
{
    SkinResource skin;
    // Loaded only as a data file and resource image, so the copy's resources can be read without
    // running any of its code.
    HMODULE module = ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return skin;
    ::EnumResourceLanguagesW(module, kSkinType, MAKEINTRESOURCEW(kSkinId), TakeLanguage,
                             reinterpret_cast<LONG_PTR>(&skin.language));
    if (HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(kSkinId), kSkinType)) {
        const BYTE* data = static_cast<const BYTE*>(::LockResource(::LoadResource(module, found)));
        // The bytes are copied out before FreeLibrary unloads the module that holds them.
        if (data)
            skin.bytes.assign(data, data + ::SizeofResource(module, found));
    }
    ::FreeLibrary(module);
    return skin;
}

// A resource's type or name: a number, or text.
struct ResourceId {
    // number counts only while text is empty, and get() relies on that to choose which form to
    // hand back.
    WORD number = 0;
    std::wstring text;

    explicit ResourceId(LPCWSTR id)
    {
        // IS_INTRESOURCE marks a value whose high bits are zero as a numeric id rather than a
        // string pointer.
        if (IS_INTRESOURCE(id))
            number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(id));
        else
            text = id;
    }
    LPCWSTR get() const { return text.empty() ? MAKEINTRESOURCEW(number) : text.c_str(); }
};

struct Resource {
    ResourceId type;
    ResourceId name;
    WORD language;
    std::vector<BYTE> bytes;
};

// Called once for each language of each name of each type. It copies the data, because the module
// is freed before the resources are written back. Returning TRUE keeps the enumeration going, and
// a resource whose data cannot be found or locked is left out.
BOOL CALLBACK TakeResource(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR all)
{
    HRSRC found = ::FindResourceExW(module, type, name, language);
    const BYTE* data = found ? static_cast<const BYTE*>(::LockResource(::LoadResource(module, found))) : nullptr;
    if (data)
        reinterpret_cast<std::vector<Resource>*>(all)->push_back(
            {ResourceId(type), ResourceId(name), language, std::vector<BYTE>(data, data + ::SizeofResource(module, found))});
    return TRUE;
}

// Together with TakeTypes it walks type, then name, then language, and each level passes the same
// vector on through all.
BOOL CALLBACK TakeNames(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR all)
{
    ::EnumResourceLanguagesW(module, type, name, TakeResource, all);
    return TRUE;
}

BOOL CALLBACK TakeTypes(HMODULE module, LPWSTR type, LONG_PTR all)
{
    ::EnumResourceNamesW(module, type, TakeNames, all);
    return TRUE;
}

// A string type must equal UIRES and the name must be the number 132; a numeric type has empty
// text, so it never matches.
bool IsSkin(const Resource& resource)
{
    return resource.type.text == kSkinType && resource.name.text.empty() && resource.name.number == kSkinId;
}

// Replaces the skin in `program`, or takes it out when `bytes` is null. Wine's UpdateResource
// does not delete one resource, so a removal writes back every other one instead.
bool PatchSkin(const std::wstring& program, WORD language, const std::vector<BYTE>* bytes)
{
    std::vector<Resource> kept;
    if (!bytes) {
        HMODULE module =
            ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (!module)
            return false;
        ::EnumResourceTypesW(module, TakeTypes, reinterpret_cast<LONG_PTR>(&kept));
        ::FreeLibrary(module);
        kept.erase(std::remove_if(kept.begin(), kept.end(), IsSkin), kept.end());
        // With nothing left to write back, a removal would leave the file with no resources at
        // all, so it is refused.
        if (kept.empty())
            return false;
    }
    // The second argument deletes every existing resource only when removing; a replacement keeps
    // the rest and overwrites just the skin.
    HANDLE update = ::BeginUpdateResourceW(program.c_str(), bytes == nullptr);
    if (!update)
        return false;
    bool updated = true;
    if (bytes) {
        updated = ::UpdateResourceW(update, kSkinType, MAKEINTRESOURCEW(kSkinId), language,
                                    const_cast<BYTE*>(bytes->data()), static_cast<DWORD>(bytes->size())) != FALSE;
    }
    // After the first call that fails, && skips all the remaining writes.
    for (Resource& resource : kept) {
        updated = updated && ::UpdateResourceW(update, resource.type.get(), resource.name.get(), resource.language,
                                               resource.bytes.data(), static_cast<DWORD>(resource.bytes.size())) != FALSE;
    }
    // On any failed write the update is discarded and the file stays as it was; false is then
    // returned even if ending the update succeeds.
    return ::EndUpdateResourceW(update, !updated) != FALSE && updated;
}

// The offset of the stored data of the archive's entry `name`, from its local header; 0 when
// there is none.
size_t EntryDataOffset(const std::vector<BYTE>& archive, const std::string& name)
{
    // This is the local file header signature of the ZIP format. Every occurrence is tried in
    // turn, because the same four bytes can also appear inside stored data.
    const BYTE signature[] = {'P', 'K', 3, 4};
    auto at = archive.begin();
    while ((at = std::search(at, archive.end(), signature, signature + 4)) != archive.end()) {
        const size_t header = static_cast<size_t>(at - archive.begin());
        // A local header has 30 fixed bytes, so a match too close to the end stops the search.
        if (header + 30 > archive.size())
            break;
        // The name length and the extra-field length are 16-bit values stored low byte first, at
        // offsets 26 and 28 of the local header.
        const size_t nameLength = archive[header + 26] | (archive[header + 27] << 8);
        const size_t extraLength = archive[header + 28] | (archive[header + 29] << 8);
        // For example, a header at 0 with a 15-byte name and no extra field gives data at 45. The
        // length check after memcmp turns away names that only start the same way.
        if (header + 30 + nameLength <= archive.size() &&
            std::memcmp(&archive[header + 30], name.data(), std::min(nameLength, name.size())) == 0 &&
            nameLength == name.size())
            return header + 30 + nameLength + extraLength;
        // Stepping one byte past the match lets the search find the next signature.
        ++at;
    }
    // A real entry's data starts at offset 30 or later, so 0 can never be taken for a real offset.
    return 0;
}

// Flips bytes inside the entry's data: its CRC no longer matches, whatever inflating gives.
std::vector<BYTE> WithEntryDamaged(std::vector<BYTE> archive, const std::string& name)
{
    const size_t data = EntryDataOffset(archive, name);
    // Flips 16 bytes starting 8 bytes into the data and stops at the archive's end; with data at
    // 100 that is bytes 108 to 123. XOR with 0x5A changes every byte it touches. A missing entry
    // leaves the archive as it was.
    for (size_t i = data + 8; data != 0 && i < data + 24 && i < archive.size(); ++i)
        archive[i] ^= 0x5A;
    return archive;
}

// A copy of the panel in a folder of the test's own, removed with it.
class PanelCopy {
public:
    PanelCopy()
    {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        // copies counts the instances in this process, and together with the process id it keeps
        // each copy's folder distinct, even while other test processes run.
        static int copies = 0;
        folder_ = std::wstring(temp) + L"korvel-skin-patch-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                  std::to_wstring(++copies) + L"\\";
        ::CreateDirectoryW(folder_.c_str(), nullptr);
        program_ = folder_ + L"KorvelAudioPanel.exe";
        // FALSE lets CopyFileW overwrite a file already at that path; copied_ records whether the
        // copy is there, so tests can assert on it.
        copied_ = ::CopyFileW((ProgramFolder() + L"KorvelAudioPanel.exe").c_str(), program_.c_str(), FALSE) != FALSE;
    }
    // Removes the program first and then the folder; RemoveDirectoryW succeeds only on an empty
    // folder, so anything else left inside keeps the folder.
    ~PanelCopy()
    {
        ::DeleteFileW(program_.c_str());
        ::RemoveDirectoryW(folder_.c_str());
    }
    // Copying is deleted so that two objects never delete the same files.
    PanelCopy(const PanelCopy&) = delete;
    PanelCopy& operator=(const PanelCopy&) = delete;

    bool IsCopied() const { return copied_; }
    const std::wstring& Program() const { return program_; }
    // The path is quoted so that a temporary path with spaces stays one argument.
    std::wstring CommandLine() const { return L"\"" + program_ + L"\""; }

private:
    std::wstring folder_;
    std::wstring program_;
    bool copied_ = false;
};

// A started program that is still running when the test leaves is ended, so that a failed
// case leaves no window for the next one to find.
class EndOnExit {
public:
    // Takes the handle without closing it when it goes.
    explicit EndOnExit(HANDLE process) : process_(process) {}
    ~EndOnExit()
    {
        // A zero wait tells whether the process is still running; if so it is ended with code 99
        // and given up to five seconds to finish.
        if (::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
            ::TerminateProcess(process_, 99);
            ::WaitForSingleObject(process_, 5000);
        }
    }
    EndOnExit(const EndOnExit&) = delete;
    EndOnExit& operator=(const EndOnExit&) = delete;

private:
    HANDLE process_;
};

struct FoundBox {
    DWORD processId;
    HWND box;
};

// Message boxes use the standard dialog class #32770, and the window must also belong to the
// watched process. Returning FALSE stops EnumWindows at the first match.
BOOL CALLBACK TakeMessageBox(HWND window, LPARAM found)
{
    auto* search = reinterpret_cast<FoundBox*>(found);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    wchar_t className[16] = {};
    ::GetClassNameW(window, className, 16);
    if (owner != search->processId || std::wcscmp(className, L"#32770") != 0)
        return TRUE;
    search->box = window;
    return FALSE;
}

// The message box the process shows, once it shows; none when the process ends first.
HWND WaitForMessageBox(HANDLE process)
{
    // Polls every 20 ms until kWindowWaitMs have passed; a box that is found but not yet visible
    // is looked for again on the next round.
    FoundBox search = {::GetProcessId(process), nullptr};
    const ULONGLONG deadline = ::GetTickCount64() + kWindowWaitMs;
    while (::GetTickCount64() < deadline) {
        ::EnumWindows(TakeMessageBox, reinterpret_cast<LPARAM>(&search));
        if (search.box && ::IsWindowVisible(search.box))
            return search.box;
        // If the process ends first, no box will come.
        if (::WaitForSingleObject(process, 20) == WAIT_OBJECT_0)
            return nullptr;
    }
    return nullptr;
}

} // namespace

TEST(PanelSkinPatch, AnArchiveThatCannotGiveTheLayoutEndsWithTheMessageAndCodeOne)
{
    PanelCopy copy;
    ASSERT_TRUE(copy.IsCopied());
    const SkinResource skin = ReadSkin(copy.Program());
    // More than 1000 bytes and a layout entry show that the skin is a real archive before it is
    // broken.
    ASSERT_GT(skin.bytes.size(), 1000u);
    ASSERT_NE(0u, EntryDataOffset(skin.bytes, "layout_main.xml"));
    const std::vector<BYTE> notAnArchive = {'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'};
    // Keeps the start of the archive and loses its end.
    const std::vector<BYTE> firstHalf(skin.bytes.begin(), skin.bytes.begin() + skin.bytes.size() / 2);
    const std::vector<BYTE> damagedLayout = WithEntryDamaged(skin.bytes, "layout_main.xml");

    struct Case {
        const char* what;
        const std::vector<BYTE>* bytes;
    };
    const Case kCases[] = {
        {"resource taken out", nullptr},
        {"not an archive", &notAnArchive},
        {"archive cut in half", &firstHalf},
        {"layout entry damaged", &damagedLayout},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case patches a fresh copy, so one case's damage cannot carry over into the next.
        PanelCopy patched;
        ASSERT_TRUE(patched.IsCopied());
        ASSERT_TRUE(PatchSkin(patched.Program(), skin.language, c.bytes));
        // Reading the skin back proves the patch took; a removed skin reads as empty bytes.
        ASSERT_EQ(c.bytes ? *c.bytes : std::vector<BYTE>(), ReadSkin(patched.Program()).bytes);
        KernelHandle process = StartProcess(patched.CommandLine());
        ASSERT_TRUE(process);
        // Declared after process, so it is destroyed first and ends a still-running program while
        // the handle is still open.
        EndOnExit ending(process.get());
        HWND box = WaitForMessageBox(process.get());
        ASSERT_NE(nullptr, box);
        wchar_t text[128] = {};
        ::GetDlgItemTextW(box, 0xFFFF, text, 128);
        EXPECT_STREQ(L"Load resource failed", text);
        // The box comes from inside the window's creation: the window exists but never shows.
        HWND panelWindow = ::FindWindowW(kMainWindowClassName, nullptr);
        EXPECT_TRUE(panelWindow == nullptr || !::IsWindowVisible(panelWindow));

        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        ASSERT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), ::WaitForSingleObject(process.get(), 10000));
        DWORD exitCode = 0;
        ::GetExitCodeProcess(process.get(), &exitCode);
        EXPECT_EQ(1u, exitCode);
        // Opening by name returns null when no mutex of that name exists any more.
        HANDLE mutex = ::OpenMutexW(SYNCHRONIZE, FALSE, kSingleInstanceMutexName);
        EXPECT_EQ(nullptr, mutex) << "the single-instance mutex outlived the failed start";
        if (mutex)
            ::CloseHandle(mutex);
    }
}

TEST(PanelSkinPatch, ADamagedImageIsLeftUndrawnAndThePanelRuns)
{
    PanelCopy copy;
    ASSERT_TRUE(copy.IsCopied());
    const SkinResource skin = ReadSkin(copy.Program());
    // The image must be in the archive, or damaging it would change nothing.
    ASSERT_NE(0u, EntryDataOffset(skin.bytes, "hotimage.png"));
    const std::vector<BYTE> damaged = WithEntryDamaged(skin.bytes, "hotimage.png");
    // Replaces the skin in place, so all the other resources stay as they are.
    ASSERT_TRUE(PatchSkin(copy.Program(), skin.language, &damaged));
    ASSERT_EQ(damaged, ReadSkin(copy.Program()).bytes);

    RunningPanel panel(copy.CommandLine());
    ASSERT_NE(nullptr, panel.window());
    // The selected mode's tile is that image: once painted, the mode shows unselected, and
    // nothing else goes.
    ::RedrawWindow(panel.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_FALSE(panel.WaitForColorAt(ModeTilePoint(0), kSelectedModeColor, 0));
    // The panel keeps running, and 0 is the exit code expected when it is closed from the tray.
    EXPECT_TRUE(panel.IsRunning());
    EXPECT_EQ(0, panel.QuitFromTray());
}
