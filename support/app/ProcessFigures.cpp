#include "support/app/ProcessFigures.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Wine answers 0 to GetProcessHandleCount for another process; the system's table of all
// handles, filtered by the process, is filled in as on Windows.
struct SystemHandleEntry {
    ULONG ProcessId;
    BYTE ObjectType;
    BYTE Flags;
    USHORT Handle;
    PVOID Object;
    ACCESS_MASK Access;
};
struct SystemHandleTable {
    ULONG Count;
    SystemHandleEntry Entries[1];
};
using QuerySystemInformation = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
constexpr ULONG kSystemHandleInformation = 16;

std::string ReadWholeFile(const std::wstring& path)
{
    std::string text;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        text.append(buffer, read);
    ::CloseHandle(file);
    return text;
}

// Wine's processes are Linux processes, whose /proc entries the Z: drive shows; empty when
// there is no such entry (on Windows).
std::wstring LinuxProcessFolder(const char* programName)
{
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(L"Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    std::wstring folder;
    do {
        if (found.cFileName[0] < L'0' || found.cFileName[0] > L'9')
            continue;
        std::wstring candidate = std::wstring(L"Z:\\proc\\") + found.cFileName;
        if (ReadWholeFile(candidate + L"\\cmdline").find(programName) != std::string::npos) {
            folder = candidate;
            break;
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return folder;
}

} // namespace

DWORD ProcessHandleCount(HANDLE process)
{
    auto query = reinterpret_cast<QuerySystemInformation>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    if (!query)
        return 0;
    std::vector<BYTE> buffer(1 << 20);
    ULONG needed = 0;
    while (query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed) < 0) {
        if (buffer.size() >= (64u << 20))
            return 0;
        buffer.resize(buffer.size() * 2);
    }
    const auto* table = reinterpret_cast<const SystemHandleTable*>(buffer.data());
    const DWORD processId = ::GetProcessId(process);
    DWORD count = 0;
    for (ULONG i = 0; i < table->Count; ++i)
        count += table->Entries[i].ProcessId == processId ? 1 : 0;
    return count;
}

double ProcessPrivateMegabytes(HANDLE process, const char* programName)
{
    const std::wstring folder = LinuxProcessFolder(programName);
    if (!folder.empty()) {
        const std::string rollup = ReadWholeFile(folder + L"\\smaps_rollup");
        double kilobytes = 0;
        for (const char* key : {"Private_Clean:", "Private_Dirty:"}) {
            const size_t at = rollup.find(key);
            if (at != std::string::npos)
                kilobytes += std::atof(rollup.c_str() + at + std::strlen(key));
        }
        return kilobytes / 1024.0;
    }
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    if (!::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof(counters)))
        return -1;
    // Wine leaves PrivateUsage at 0 for another process; the commit charge is the same figure.
    const SIZE_T bytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    return double(bytes) / (1024.0 * 1024.0);
}

double ProcessAnonymousMegabytes(HANDLE process, const char* programName)
{
    const std::wstring folder = LinuxProcessFolder(programName);
    if (folder.empty())
        return ProcessPrivateMegabytes(process, programName);
    const std::string rollup = ReadWholeFile(folder + L"\\smaps_rollup");
    const size_t at = rollup.find("Anonymous:");
    if (at == std::string::npos)
        return -1;
    return std::atof(rollup.c_str() + at + std::strlen("Anonymous:")) / 1024.0;
}

DWORD ProcessThreadCount(HANDLE process)
{
    const DWORD processId = ::GetProcessId(process);
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    DWORD threads = 0;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL found = ::Process32FirstW(snapshot, &entry); found; found = ::Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == processId) {
            threads = entry.cntThreads;
            break;
        }
    }
    ::CloseHandle(snapshot);
    return threads;
}

double ProcessCpuSeconds(HANDLE process, const char* programName)
{
    const std::wstring folder = LinuxProcessFolder(programName);
    if (!folder.empty()) {
        // The scheduler's own count of each running thread's time, in nanoseconds: the
        // user and system times of "stat" are sampled at the clock's tick, 10 ms, too coarse
        // for a process that wakes ten times a second for well under a millisecond.
        double seconds = 0;
        bool counted = false;
        WIN32_FIND_DATAW found;
        HANDLE search = ::FindFirstFileW((folder + L"\\task\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                if (found.cFileName[0] < L'0' || found.cFileName[0] > L'9')
                    continue;
                const std::string schedstat = ReadWholeFile(folder + L"\\task\\" + found.cFileName + L"\\schedstat");
                if (!schedstat.empty()) {
                    seconds += std::strtod(schedstat.c_str(), nullptr) / 1e9;
                    counted = true;
                }
            } while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        if (counted)
            return seconds;
        const std::string stat = ReadWholeFile(folder + L"\\stat");
        const size_t at = stat.rfind(')');
        if (at == std::string::npos)
            return 0;
        // After the name: the state, then fields 4 on; user and system time are fields 14 and 15.
        unsigned long long user = 0, system = 0;
        std::sscanf(stat.c_str() + at + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user, &system);
        return double(user + system) / 100.0;
    }
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    auto value = [](FILETIME t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return double(value(kernel) + value(user)) / 1e7;
}

HWND WaitForVisibleWindow(const wchar_t* className, HANDLE process, DWORD timeoutMs)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    for (;;) {
        HWND window = ::FindWindowW(className, nullptr);
        if (window && ::IsWindowVisible(window))
            return window;
        if (::GetTickCount64() >= deadline)
            return nullptr;
        // Wakes at the process's end or after a short beat to look again: the window is
        // another process's, so there is nothing of ours to wait on.
        if (::WaitForSingleObject(process, 20) == WAIT_OBJECT_0)
            return nullptr;
    }
}
