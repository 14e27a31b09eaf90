#pragma once

// What another process holds, read from outside as a soak or a leak check needs it: its
// handles, its private memory, and its window once it shows. Under Wine some of the system's
// answers for another process are zeros; each reader says what it falls back on.

#include <windows.h>

// The handles `process` holds, 0 when they cannot be counted.
DWORD ProcessHandleCount(HANDLE process);

// The private memory of `process` in megabytes, -1 when it cannot be read. Under Wine the
// figure of the Linux process whose command line contains `programName`.
double ProcessPrivateMegabytes(HANDLE process, const char* programName);

// The anonymous memory of `process` in megabytes (what the program itself wrote to, without
// pages of files it maps, such as its own image, which Wine maps from the file when it can),
// -1 when it cannot be read. On Windows the same as its private memory.
double ProcessAnonymousMegabytes(HANDLE process, const char* programName);

// The threads `process` runs now, 0 when they cannot be counted.
DWORD ProcessThreadCount(HANDLE process);

// The processor time `process` has used so far, in seconds. Under Wine (which answers zeros
// for another process) the time of the Linux process whose command line contains `programName`:
// the scheduler's exact time of its running threads where the system keeps it, else the
// clock-tick samples of the whole process.
double ProcessCpuSeconds(HANDLE process, const char* programName);

// The visible top-level window of `className` once it shows; none when it does not come within
// `timeoutMs` or `process` ends first.
HWND WaitForVisibleWindow(const wchar_t* className, HANDLE process, DWORD timeoutMs);
