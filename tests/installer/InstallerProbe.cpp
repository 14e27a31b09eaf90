/*
 * Windows helpers that observe from outside what a command left behind. RunToCompletion waits on a
 * job object through a completion port, so it covers the command and every process it starts. The
 * registry readers go through OpenKey and ReadValue, which read the 64-bit view and check the
 * value type. SnapshotKey records each value of a key in enumeration order, so two snapshots
 * compare equal only if names, types and bytes all match. ShortcutTarget and VersionString read
 * .lnk files through COM and strings from version resources. Small RAII types release keys, COM
 * interfaces and the apartment on every return path.
 */
#include "tests/installer/InstallerProbe.h"

#include "framework/core/OwnedHandle.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

using DIDizozodor::KernelHandle;
using DIDizozodor::RegistryKey;

namespace InstallerProbe {

namespace {

// KEY_WOW64_64KEY makes a 32-bit test build see the same registry view as a 64-bit one. On failure
// the returned key is empty and tests false.
RegistryKey OpenKey(HKEY root, const wchar_t* subKey)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(root, subKey, 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return RegistryKey();
    return RegistryKey(key);
}

// Two queries are made: the first gets the type and byte size with no buffer, the second fills a
// buffer of that size. If the value grows in between, the second query fails and the result is
// nullopt.
std::optional<std::vector<BYTE>> ReadValue(HKEY root, const wchar_t* subKey, const wchar_t* name,
                                           DWORD expectedType)
{
    RegistryKey key = OpenKey(root, subKey);
    if (!key)
        return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    // A value of another type, such as REG_EXPAND_SZ when REG_SZ is asked for, answers nothing
    // rather than bytes in the wrong form.
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != expectedType)
        return std::nullopt;
    std::vector<BYTE> bytes(size);
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // Keeps only the bytes the second query reported writing.
    bytes.resize(size);
    return bytes;
}

struct ComApartment {
    // `ok` is true whenever CoInitializeEx succeeded, including when the apartment already
    // existed. The destructor then balances it with CoUninitialize; a failed call, such as a
    // thread already in another mode, is not balanced.
    ComApartment() : ok(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (ok)
            ::CoUninitialize();
    }
    bool ok;
};

template <typename Interface>
struct ComPtr {
    // Released when the holder leaves scope, so every early return in ShortcutTarget frees what
    // was obtained.
    Interface* p = nullptr;
    ~ComPtr()
    {
        if (p)
            p->Release();
    }
};

} // namespace

std::optional<DWORD> RunToCompletion(const std::wstring& commandLine, DWORD timeoutMs)
{
    // The completion port gets one concurrent thread. The job's messages arrive on it keyed by the
    // job handle, which is how the loop below recognises them.
    KernelHandle job(::CreateJobObjectW(nullptr, nullptr));
    KernelHandle port(::CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1));
    if (!job || !port)
        return std::nullopt;
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association = {};
    association.CompletionKey = job.get();
    association.CompletionPort = port.get();
    if (!::SetInformationJobObject(job.get(), JobObjectAssociateCompletionPortInformation,
                                   &association, sizeof(association)))
        return std::nullopt;

    std::wstring mutableLine = commandLine;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    // The process is created suspended so that it is inside the job before it can start anything;
    // processes it starts later then belong to the job too.
    if (!::CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                          nullptr, nullptr, &startup, &info))
        return std::nullopt;
    KernelHandle process(info.hProcess);
    KernelHandle thread(info.hThread);
    // If the suspended process cannot join the job, it is killed before it ever runs.
    if (!::AssignProcessToJobObject(job.get(), process.get())) {
        ::TerminateProcess(process.get(), 1);
        return std::nullopt;
    }
    ::ResumeThread(thread.get());

    // The job reports each process's end; the last one ends the wait.
    for (;;) {
        DWORD event = 0;
        ULONG_PTR key = 0;
        LPOVERLAPPED overlapped = nullptr;
        // The timeout applies to each wait for a message, not to the whole run, so every job
        // message restarts it.
        if (!::GetQueuedCompletionStatus(port.get(), &event, &key, &overlapped, timeoutMs)) {
            // A hung installer must not outlive the case and hold files for the next one.
            ::TerminateJobObject(job.get(), 1);
            return std::nullopt;
        }
        // ACTIVE_PROCESS_ZERO is posted when the last process in the job has ended; other
        // messages, such as a process starting or exiting, keep the loop waiting.
        if (key == reinterpret_cast<ULONG_PTR>(job.get()) &&
            event == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO)
            break;
    }
    DWORD exitCode = 0;
    // This is the exit code of the first process only, not of those it started.
    if (!::GetExitCodeProcess(process.get(), &exitCode))
        return std::nullopt;
    return exitCode;
}

std::optional<std::wstring> ReadString(HKEY root, const wchar_t* subKey, const wchar_t* name)
{
    std::optional<std::vector<BYTE>> bytes = ReadValue(root, subKey, name, REG_SZ);
    if (!bytes)
        return std::nullopt;
    // The byte count is divided by two, so an odd trailing byte is dropped.
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes->data()),
                      bytes->size() / sizeof(wchar_t));
    // Stored strings usually carry their terminator and may carry several; all of them are
    // stripped.
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return text;
}

std::optional<DWORD> ReadDword(HKEY root, const wchar_t* subKey, const wchar_t* name)
{
    std::optional<std::vector<BYTE>> bytes = ReadValue(root, subKey, name, REG_DWORD);
    // Anything but exactly four bytes answers nothing.
    if (!bytes || bytes->size() != sizeof(DWORD))
        return std::nullopt;
    DWORD value = 0;
    memcpy(&value, bytes->data(), sizeof(value));
    return value;
}

bool KeyExists(HKEY root, const wchar_t* subKey)
{
    return static_cast<bool>(OpenKey(root, subKey));
}

bool KeySnapshot::operator==(const KeySnapshot& other) const
{
    // The vectors are compared in order, so the same values enumerated in a different order
    // compare unequal.
    return exists == other.exists && names == other.names && types == other.types &&
           data == other.data;
}

KeySnapshot SnapshotKey(HKEY root, const wchar_t* subKey)
{
    KeySnapshot snapshot;
    RegistryKey key = OpenKey(root, subKey);
    // A missing key yields exists == false with empty lists, which still compares equal to another
    // snapshot of a missing key.
    if (!key)
        return snapshot;
    snapshot.exists = true;
    for (DWORD index = 0;; ++index) {
        // 16384 characters holds the longest value name the registry allows plus its terminator.
        wchar_t name[16384];
        DWORD nameLength = ARRAYSIZE(name);
        DWORD type = 0;
        DWORD size = 0;
        // The first call gets only the data size. Enumeration stops at the first index that fails,
        // which normally means there are no more values.
        if (::RegEnumValueW(key.get(), index, name, &nameLength, nullptr, &type, nullptr,
                            &size) != ERROR_SUCCESS)
            break;
        std::vector<BYTE> bytes(size);
        // The first call overwrote nameLength with the name's length, so it is reset to the buffer
        // size before the second call.
        nameLength = ARRAYSIZE(name);
        if (::RegEnumValueW(key.get(), index, name, &nameLength, nullptr, &type, bytes.data(),
                            &size) != ERROR_SUCCESS)
            break;
        bytes.resize(size);
        // nameLength excludes the terminator, so the stored name has no trailing NUL.
        snapshot.names.emplace_back(name, nameLength);
        snapshot.types.push_back(type);
        snapshot.data.push_back(std::move(bytes));
    }
    return snapshot;
}

std::wstring KnownFolder(const GUID& folder)
{
    PWSTR path = nullptr;
    std::wstring result;
    // On failure the result is an empty string. The buffer is freed in both cases, and
    // CoTaskMemFree accepts null.
    if (SUCCEEDED(::SHGetKnownFolderPath(folder, 0, nullptr, &path)))
        result = path;
    ::CoTaskMemFree(path);
    return result;
}

bool FileExists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::wstring> ShortcutTarget(const std::wstring& linkPath)
{
    // The apartment is declared before the interfaces, so it is destroyed after they are released.
    ComApartment apartment;
    ComPtr<IShellLinkW> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IShellLinkW, reinterpret_cast<void**>(&link.p))))
        return std::nullopt;
    ComPtr<IPersistFile> file;
    if (FAILED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p))) ||
        FAILED(file.p->Load(linkPath.c_str(), STGM_READ)))
        return std::nullopt;
    wchar_t target[MAX_PATH] = {};
    // SLGP_RAWPATH returns the stored path without expanding environment variables. S_FALSE,
    // meaning the link has no path, also answers nothing.
    if (link.p->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH) != S_OK)
        return std::nullopt;
    return std::wstring(target);
}

std::optional<std::wstring> VersionString(const std::wstring& file, const wchar_t* name)
{
    DWORD ignored = 0;
    DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0)
        return std::nullopt;
    std::vector<BYTE> block(size);
    if (!::GetFileVersionInfoW(file.c_str(), 0, size, block.data()))
        return std::nullopt;
    struct Translation {
        WORD language;
        WORD codePage;
    }* translations = nullptr;
    UINT length = 0;
    // Only the first language and code page pair is used; a block shorter than one pair answers
    // nothing.
    if (!::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                          reinterpret_cast<void**>(&translations), &length) ||
        length < sizeof(Translation))
        return std::nullopt;
    wchar_t query[128];
    // This builds a query of the form \StringFileInfo\<language><code page>\<name>, each part
    // written as four hex digits.
    swprintf(query, ARRAYSIZE(query), L"\\StringFileInfo\\%04x%04x\\%ls",
             translations[0].language, translations[0].codePage, name);
    wchar_t* value = nullptr;
    if (!::VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&value), &length) ||
        length == 0)
        return std::nullopt;
    // `value` points into `block`, so it is copied into a string before the block is freed.
    return std::wstring(value);
}

} // namespace InstallerProbe
