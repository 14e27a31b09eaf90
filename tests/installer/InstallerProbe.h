#pragma once

// What the installer tests look at from outside: processes run to the end of everything they
// start, registry values, shortcuts and version resources, read through the same interfaces
// Windows' own shell uses.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace InstallerProbe {

// Runs the command line and waits until it and every process it started have ended (an NSIS
// uninstaller hands over to a copy of itself and exits at once). Answers the first process's
// exit code, or nothing when it could not be started or did not finish within the timeout.
std::optional<DWORD> RunToCompletion(const std::wstring& commandLine, DWORD timeoutMs);

std::optional<std::wstring> ReadString(HKEY root, const wchar_t* subKey, const wchar_t* name);
std::optional<DWORD> ReadDword(HKEY root, const wchar_t* subKey, const wchar_t* name);
bool KeyExists(HKEY root, const wchar_t* subKey);

// Every value of a key with its type and bytes, to tell whether anything touched it.
struct KeySnapshot {
    bool exists = false;
    std::vector<std::wstring> names;
    std::vector<DWORD> types;
    std::vector<std::vector<BYTE>> data;
    bool operator==(const KeySnapshot& other) const;
};
KeySnapshot SnapshotKey(HKEY root, const wchar_t* subKey);

std::wstring KnownFolder(const GUID& folder);
bool FileExists(const std::wstring& path);
// The target a .lnk file points at, read through IShellLinkW.
std::optional<std::wstring> ShortcutTarget(const std::wstring& linkPath);
// A string of the file's version resource in its first translation, e.g. L"ProductName".
std::optional<std::wstring> VersionString(const std::wstring& file, const wchar_t* name);

} // namespace InstallerProbe
