/*
 * Opens addresses and documents through one opener program, and starts other programs with an
 * argument vector. Both ways of opening end in RunOpener, which leaves the checks to its callers:
 * OpenUrlInBrowser tests IsAllowedUrl, ShellOpenFile tests that and then IsOpenableDocument.
 * OpenUrlInBrowser tells the user when the opener fails, whereas ShellOpenFile only returns a
 * code. A child that outlasts its wait is passed to ReapInBackground and counts as a timeout, or
 * as success for the opener.
 */
#include "util/file/shell.h"

#include "platform/spawn.h"
#include "util/file/message_box.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>
#include <sys/stat.h>

namespace
{
// How long the opener may take to hand the file over before we stop waiting.
constexpr unsigned kOpenerWaitMs = 10000;

// xdg-open's exit codes.
constexpr int kOpenerFileNotFound = 2;

std::string& OpenProgram()
{
    static std::string program = "xdg-open";
    return program;
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    // Only A to Z change ('P', 80, becomes 'p', 112), so the result does not depend on the locale
    // and UTF-8 sequences stay whole.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower;
}

// The prefix must be given in lower case, as only the text is folded.
bool StartsWithNoCase(const std::string& text, std::string_view prefix)
{
    return text.size() >= prefix.size() && LowerAscii(std::string_view(text).substr(0, prefix.size())) == prefix;
}

// Document kinds the program hands to the desktop: its own outputs (PDF,
// HTML, XML, text, SIE files, spreadsheets) and common office and image files.
constexpr std::array<std::string_view, 35> kDocumentKinds = {
    "pdf", "htm", "html", "xhtml", "xml", "txt", "csv", "log", "rtf", "doc", "docx", "xls", "xlsx",
    "odt", "ods", "odp", "ppt", "pptx", "png", "jpg", "jpeg", "gif", "bmp", "tif", "tiff",
    "svg", "zip", "se", "si", "sie", "eml", "json", "xsd", "xsl", "md",
};

bool LooksLikeProgram(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char head[4] = {};
    file.read(head, sizeof head);
    // gcount cuts the view to the bytes really read, so a file shorter than four bytes is compared
    // without the filler zeros.
    const std::string_view start(head, static_cast<size_t>(file.gcount()));
    return start.substr(0, 2) == "#!" || start == std::string_view("\x7F" "ELF", 4);
}

int RunOpener(const std::string& target)
{
    pid_t pid = -1;
    if (!SpawnProgram({OpenProgram(), target}, {}, pid))
        return SE_ERR_NOASSOC;
    int exitCode = 0;
    switch (WaitForProgram(pid, kOpenerWaitMs, &exitCode))
    {
    case EWaitResult::Exited:
        if (exitCode == 0)
            return kShellOpenOk;
        return exitCode == kOpenerFileNotFound ? SE_ERR_FNF : SE_ERR_NOASSOC;
    case EWaitResult::TimedOut:
        ReapInBackground(pid); // still handing over: count it as opened
        return kShellOpenOk;
    default:
        return SE_ERR_NOASSOC;
    }
}
}

void SetShellOpenProgram(const std::string& program)
{
    OpenProgram() = program.empty() ? std::string("xdg-open") : program;
}

bool IsAllowedUrl(const std::string& url)
{
    // The length 3 is needed because the text begins with a NUL, where a plain literal would end.
    // A NUL in an address would also cut it short as a program argument.
    if (url.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos)
        return false;
    return (StartsWithNoCase(url, "http://") && url.size() > 7) ||
           (StartsWithNoCase(url, "https://") && url.size() > 8) || (StartsWithNoCase(url, "mailto:"));
}

bool IsOpenableDocument(const std::string& path)
{
    if (path.empty() || path[0] == '-')
        return false;
    struct stat info{};
    if (stat(path.c_str(), &info) != 0)
        return false;
    if (S_ISDIR(info.st_mode))
        return true;
    // One execute bit, for owner, group or others, is enough to refuse a file.
    if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0)
        return false;
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot in a folder name is no extension: in "/a.b/readme" the dot is at 2 and the last slash
    // at 4.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    const std::string kind = LowerAscii(std::string_view(path).substr(dot + 1));
    if (std::find(kDocumentKinds.begin(), kDocumentKinds.end(), kind) == kDocumentKinds.end())
        return false;
    return !LooksLikeProgram(path);
}

bool OpenUrlInBrowser(const std::string& url)
{
    if (!IsAllowedUrl(url))
        return false;
    if (RunOpener(url) == kShellOpenOk)
        return true;
    PMessageBox("Sidan du sökte kunde inte öppnas.\r\nKontrollera att du har en webbläsare installerad och att den "
                "är vald som standardwebbläsare.",
                "OK", MB_OK, 1, 1, 0);
    return false;
}

bool HasHtmAssociation()
{
    static int known = -1;
    // -1 means not yet looked up. The first answer is kept, so a later SetShellOpenProgram does
    // not change it.
    if (known == -1)
        known = FindProgramOnPath(OpenProgram()).empty() ? 0 : 1;
    return known == 1;
}

int ShellOpenFile(const std::string& file, const std::string& parameters, const std::string& directory)
{
    if (!parameters.empty())
        return SE_ERR_ACCESSDENIED;
    if (IsAllowedUrl(file))
        return RunOpener(file);
    // Other schemes are refused here, before the text could be taken for a relative path.
    if (file.find("://") != std::string::npos || StartsWithNoCase(file, "file:"))
        return SE_ERR_ACCESSDENIED;
    std::string path = file;
    if (!path.empty() && path[0] != '/' && !directory.empty())
        path = directory + (directory.back() == '/' ? "" : "/") + path;
    struct stat info{};
    // A separate test, so that a missing file gives SE_ERR_FNF and not the refusal that
    // IsOpenableDocument would lead to.
    if (path.empty() || stat(path.c_str(), &info) != 0)
        return SE_ERR_FNF;
    if (!IsOpenableDocument(path))
        return SE_ERR_ACCESSDENIED;
    // A relative path must not be read as an option by the opener.
    if (path[0] != '/')
        path = "./" + path;
    return RunOpener(path);
}

uint32_t RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& directory, uint32_t timeoutMs, int* exitCode)
{
    std::vector<std::string> argv;
    argv.reserve(arguments.size() + 1);
    // By convention the first argument is the program's own name.
    argv.push_back(program);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_t pid = -1;
    if (!SpawnProgram(argv, directory, pid))
        return WAIT_ABANDONED;
    switch (WaitForProgram(pid, timeoutMs, exitCode))
    {
    case EWaitResult::Exited:
        return WAIT_OBJECT_0;
    case EWaitResult::TimedOut:
        ReapInBackground(pid);
        return WAIT_TIMEOUT;
    default:
        return WAIT_FAILED;
    }
}

std::string GetAppPathFromRegistry(const std::string& program)
{
    // A text with a slash is already a path; only bare names are looked up.
    if (program.empty() || program.find('/') != std::string::npos)
        return {};
    return FindProgramOnPath(program);
}
