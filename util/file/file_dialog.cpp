/*
 * Prepares what file and folder choosers start from and finds a writable place when a file cannot
 * be created. MakeFileDialogRequest combines the cleaned name, the created folder and the result
 * of FindFilterIndex into one request. ResolveInitialFolder and CreateFileWithFallback both turn
 * to the default data folder and ask the user through message boxes. The presenter pointer is the
 * state they share with the window layer; without it CreateFileWithFallback gives up once the
 * first attempt has failed.
 */
#include "util/file/file_dialog.h"

#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/app_support.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

#include <algorithm>

namespace
{
IFileDialogPresenter* g_presenter = nullptr;

constexpr int kTextCannotCreate = 881;
constexpr unsigned kTextSaveElsewhere = 882;
constexpr int kTextSaveButtons = 883;
constexpr int kTextSelectFolder = 758;

// Empty while no application support is installed; callers take that as having no fallback folder.
std::string DefaultDataFolder()
{
    const CAppSupport* support = GetAppSupport();
    return support ? support->GetDefaultDataFolder() : std::string();
}

std::string WithoutTrailingSlash(std::string path)
{
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
}

IFileDialogPresenter* GetFileDialogPresenter()
{
    return g_presenter;
}

void SetFileDialogPresenter(IFileDialogPresenter* presenter)
{
    g_presenter = presenter;
}

// "PDF|*.pdf|All|*||" gives (PDF, *.pdf) and (All, *): the second scan starts at position 10, the
// third at 16, where a bar without a description ends the list. A last pattern without a closing
// bar runs to the end of the text, and a description without any bar is dropped.
CFilterEntries SplitFilter(const std::string& filter)
{
    CFilterEntries entries;
    size_t start = 0;
    while (start < filter.size())
    {
        const size_t bar = filter.find('|', start);
        if (bar == std::string::npos || bar == start)
            break;
        const size_t next = filter.find('|', bar + 1);
        std::string pattern = filter.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
        entries.emplace_back(filter.substr(start, bar - start), std::move(pattern));
        if (next == std::string::npos)
            break;
        start = next + 1;
    }
    return entries;
}

int FindFilterIndex(const std::string& defaultExtension, const std::string& filter)
{
    if (defaultExtension.empty() || filter.empty())
        return -1;
    const int field = FindFieldIndex(CTextOrId(filter), defaultExtension, '|', false, 0);
    // Descriptions and patterns alternate, so two fields make one entry: in "PDF|*.pdf|All|*" the
    // pattern "*" is field 3 and belongs to entry 1.
    return field < 0 ? -1 : field / 2;
}

std::vector<std::string> CaseBlindPatterns(const std::string& patterns)
{
    std::vector<std::string> result;
    size_t start = 0;
    while (start < patterns.size())
    {
        // The last pattern has no semicolon; clamping npos to the size ends it at the end of the
        // text, and start then passes the size and stops the loop.
        const size_t end = std::min(patterns.find(';', start), patterns.size());
        std::string blind;
        // Inside "[...]" the pattern already names its characters; a ']'
        // right after the opening '[' (or "[!") is one of them.
        size_t bracketStart = std::string::npos;
        for (size_t i = start; i < end; ++i)
        {
            const char c = patterns[i];
            if (bracketStart != std::string::npos)
            {
                // In "[!]x]Y" the first ']' follows "[!" and is kept as a member, the second
                // closes the bracket, and the result is "[!]x][yY]".
                const bool first = i == bracketStart + 1 || (i == bracketStart + 2 && patterns[i - 1] == '!');
                if (c == ']' && !first)
                    bracketStart = std::string::npos;
                blind += c;
            }
            else if (c == '[')
            {
                bracketStart = i;
                blind += c;
            }
            else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            {
                // Bit 0x20 separates ASCII cases: 'S' (0x53) becomes 's' (0x73). Bytes of other
                // UTF-8 characters are copied unchanged, so those letters match in the case given.
                const char lower = static_cast<char>(c | 0x20);
                blind += {'[', lower, static_cast<char>(lower - 'a' + 'A'), ']'};
            }
            else
            {
                blind += c;
            }
        }
        // Doubled or trailing semicolons produce empty patterns, which are left out.
        if (!blind.empty())
            result.push_back(std::move(blind));
        start = end + 1;
    }
    return result;
}

CFileDialogRequest MakeFileDialogRequest(bool open, const std::string& defaultExtension, const CTextOrId& fileName,
                                         const std::string& filter, const std::string& initialFolder)
{
    CFileDialogRequest request;
    request.open = open;
    request.defaultExtension = defaultExtension;
    const std::string name = fileName.Resolve();
    // An empty name stays empty, so the chooser proposes nothing.
    if (!name.empty())
        request.fileName = MakeValidFileName(name);
    request.filter = filter;
    request.initialFolder = initialFolder;
    if (!initialFolder.empty())
        CreateFolderTree(initialFolder);
    request.filterIndex = FindFilterIndex(defaultExtension, filter);
    return request;
}

// False just when the user declines to create a missing folder. A relative folder brings a warning
// but still answers true.
bool ResolveInitialFolder(const std::string& folder, std::string& initialFolder)
{
    const std::string fallback = DefaultDataFolder();
    bool result = true;
    if (folder.empty())
    {
        initialFolder = fallback;
    }
    else if (folder[0] != '/')
    {
        // Absolute means starting with '/', so a Windows path such as "C:\Data" lands here too.
        // Without a fallback the warning would have no folder to name, and initialFolder becomes
        // empty.
        if (!fallback.empty())
        {
            ShowWarningBox(FormatArgs("'%s' är en ogiltig sökväg.\r\n\r\nProgrammet kommer att välja in '%s' istället.",
                                      folder, ToPersonalDisplayPath(fallback)));
        }
        initialFolder = fallback;
    }
    else if (GetPathState(folder) != kPathFolder)
    {
        // Without the final slash the last name can be split off: "/data/bok/" is asked about as
        // 'bok'.
        const std::string missing = WithoutTrailingSlash(folder);
        const std::string question =
            FormatArgs("Katalogen '%s' finns inte.\r\n\r\nSka katalogen '%s' skapas under '%s'?", missing,
                       GetFileNamePart(missing), GetParentFolder(missing));
        // 1 is the first button; any other answer counts as a refusal.
        if (PMessageBoxQuestion(question, std::string("&Skapa katalogen;Avbryt")) == 1)
        {
            initialFolder = missing;
        }
        else
        {
            initialFolder = fallback;
            result = false;
        }
    }
    else
    {
        initialFolder = folder;
    }
    // Shared by all branches: creates the folder just agreed to, and the default folder if it is
    // not there yet. The return value reflects the user's answer, not whether this succeeded.
    if (!initialFolder.empty())
        CreateFolderTree(initialFolder);
    return result;
}

// The file name stays the same through all attempts; just the folder changes. `open` may be called
// several times and has to report failure by returning false. resultPath is left alone when the
// result is false.
bool CreateFileWithFallback(const std::string& path, const std::function<bool(const std::string&)>& open,
                            const std::string& message, std::string* resultPath)
{
    const std::string fileName = GetFileNamePart(path);
    std::string tryPath = path;
    CreateFolderTree(GetFolderPart(tryPath));
    while (true)
    {
        if (open(tryPath))
        {
            if (resultPath)
                *resultPath = tryPath;
            return true;
        }
        const std::string fallback = DefaultDataFolder();
        std::string text = FormatArgs(message.empty() ? LoadResString(kTextCannotCreate) : message, tryPath);
        text += FormatResArgs(kTextSaveElsewhere, ToPersonalDisplayPath(fallback));
        const int answer = PMessageBoxQuestion(text, LoadResString(kTextSaveButtons));

        // Both answers lead to the folder chooser and differ in where it starts: 1 in the default
        // data folder, 2 in the folder that just failed. Anything else gives up.
        std::string start;
        if (answer == 1)
            start = fallback;
        else if (answer == 2)
            start = GetFolderPart(tryPath);
        else
            return false;
        if (!start.empty())
            CreateFolderTree(start);

        std::string chosen;
        if (!g_presenter || !g_presenter->ChooseFolder(start, LoadResString(kTextSelectFolder), chosen))
            return false;
        // "/data" chosen for "a.txt" becomes "/data/a.txt". If that fails too, the next question
        // names this path and answer 2 starts from "/data".
        tryPath = chosen;
        AddTrailingSlash(tryPath);
        tryPath += fileName;
    }
}
