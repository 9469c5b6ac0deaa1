#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Which operating system the program runs on, for the system-information
// dialog and for code that must choose between platform code paths.
//
// The record keeps the Windows family flags that callers test; on Linux every
// one of them is false (they describe Windows releases only). What Linux can
// answer is filled in from /etc/os-release and uname(2):
//   Edition       the distribution's PRETTY_NAME, then ", 64-bit " or
//                 ", 32-bit " by the machine type
//   Major/Minor/BuildNumber  the kernel release's first three numbers
//   ServicePack   "<kernel name> <kernel release>", e.g. "Linux 6.1.0-18-amd64"
//   Is64Bit       a 64-bit machine type
// DescribeWindowsVersion then gives, for example,
//   "Debian GNU/Linux 12 (bookworm), 64-bit (Build: 0, Linux 6.1.0-18-amd64)".
struct WindowsVersionInfo
{
    // Texts are bounded as the fixed fields they replace: the edition holds
    // at most 63 bytes, the service-pack text at most 127.
    static constexpr size_t kMaxEditionLength = 63;
    static constexpr size_t kMaxServicePackLength = 127;
    static constexpr size_t kMaxDescriptionLength = 255;

    bool IsWin32s = false;
    bool IsWindows95 = false;
    bool IsWindows98 = false;
    bool IsWindowsMe = false;
    bool IsWindowsNt = false;
    bool IsWindows2000 = false;
    bool IsWindowsXp = false;
    bool IsWindowsServer2003 = false;
    bool IsWindowsVista = false;
    bool IsWindowsServer2008 = false;
    bool IsWindows7 = false;
    bool IsWindowsServer2008R2 = false;
    bool IsWindows8 = false;
    bool IsWindowsServer2012 = false;
    bool IsWindows81 = false;
    bool IsWindowsServer2012R2 = false;
    bool IsWindows10 = false;
    bool IsWindows11 = false;
    bool IsWindowsServer2022 = false;
    bool IsWindowsServer2019 = false;
    bool IsWindowsServer2016 = false;
    bool IsServer = false;
    bool IsTerminalServices = false;
    bool Is64Bit = false;

    uint32_t MajorVersion = 0;
    int32_t MinorVersion = 0;
    uint32_t BuildNumber = 0; // low 16 bits only
    std::string ServicePack;
    std::string Edition;

    // None of the pre-2000 family flags is set (true for a cleared record).
    bool IsWindows2000OrLater() const;
    // Nor 2000, XP or Server 2003.
    bool IsVistaOrLater() const;
};

// Fills the record afresh; never fails (what cannot be read stays cleared).
WindowsVersionInfo& QueryWindowsVersion(WindowsVersionInfo& info);

// The one-line description: the release name of the first set family flag,
// the edition, then "(Build: N" with ", <service pack>" when there is one
// and ")". At most kMaxDescriptionLength bytes.
std::string DescribeWindowsVersion(const WindowsVersionInfo& info);

// What the query reads from the system, kept apart so that it can be tested.
struct COsFacts
{
    std::string osRelease;     // the text of the os-release file ("" if none)
    std::string kernelName;    // uname sysname
    std::string kernelRelease; // uname release
    std::string machine;       // uname machine
};

// Reads /etc/os-release (or /usr/lib/os-release) and uname.
COsFacts ReadOsFacts();
// The record the query gives for these facts.
void FillVersionInfo(WindowsVersionInfo& info, const COsFacts& facts);
// The distribution's display name from an os-release text: PRETTY_NAME, else
// NAME and VERSION, else "Linux".
std::string OsReleaseName(std::string_view osReleaseText);
