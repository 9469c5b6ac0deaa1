/*
 * Lists a folder by file mask and finds paths whose letter case differs from the disk. FindFile
 * does the disk work: it resolves the folder through FindPathCaseBlind, filters the names with
 * MatchFileMask and stores what ReadEntry reports. The getters read from that stored list, so
 * later changes on disk do not show. FindFile selects no entry; FindNextFile has to be called
 * before the first getter and once more for each further entry.
 */
#include "util/file/file_find.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "util/file/path.h"
#include "util/value/char_case.h"
#include "util/value/utf8.h"

namespace fs = std::filesystem;

namespace
{
// Works on code points rather than bytes, so that '?' in a mask stands for one character even when
// UTF-8 needs several bytes for it. The loop relies on DecodeNext moving pos forward on failure
// too.
std::vector<uint32_t> Folded(const std::string& text)
{
    // Upper case as the program's case-blind comparisons fold; a malformed
    // byte is kept apart from every real character.
    std::vector<uint32_t> result;
    size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
    {
        const size_t start = pos;
        if (utf8::DecodeNext(text, pos, cp))
            result.push_back(UpperChar(cp));
        else
            result.push_back(0x80000000u | static_cast<unsigned char>(text[start]));
    }
    return result;
}

// A '*' first matches nothing; each later mismatch returns to it and lets it take one more
// character. Name "AAB" with mask "*AB": the first A matches, B fails against the second A, the
// star takes one A, and "AB" then fits. Remembering the last star is enough, as earlier ones need
// not grow again.
bool MatchFrom(const std::vector<uint32_t>& name, size_t n, const std::vector<uint32_t>& mask,
               size_t m)
{
    // Iterative '*' matching with one backtrack point: linear in practice.
    size_t starMask = SIZE_MAX, starName = 0;
    while (n < name.size())
    {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n]))
        {
            ++n;
            ++m;
        }
        else if (m < mask.size() && mask[m] == '*')
        {
            starMask = m++;
            starName = n;
        }
        else if (starMask != SIZE_MAX)
        {
            m = starMask + 1;
            n = ++starName;
        }
        else
            return false;
    }
    // The name is used up. Remaining stars may match nothing, so "AB*" accepts "AB"; other
    // characters left in the mask mean no match.
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

int64_t Seconds(const struct statx_timestamp& stamp)
{
    return stamp.tv_sec;
}

bool ReadEntry(const std::string& folder, const std::string& name, CPFileFind::CEntry& entry)
{
    struct statx info{};
    const std::string path = CombinePath(folder.empty() ? std::string("/") : folder, name);
    // Links are not followed: a dangling link is still listed, and a link to a folder is marked as
    // a link, not as a directory.
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW,
              STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return false;
    entry.name = name;
    entry.size = info.stx_size;
    entry.writeTime = Seconds(info.stx_mtime);
    entry.accessTime = Seconds(info.stx_atime);
    // Not every file system records a creation time. The mask tells whether it was filled in; if
    // not, the write time stands in.
    entry.creationTime =
        (info.stx_mask & STATX_BTIME) ? Seconds(info.stx_btime) : entry.writeTime;
    uint32_t attributes = 0;
    const mode_t mode = info.stx_mode;
    if (S_ISDIR(mode))
        attributes |= kFileAttrDirectory;
    else if (S_ISLNK(mode))
        attributes |= kFileAttrLink;
    else if (S_ISREG(mode))
        attributes |= kFileAttrArchive;
    // Looks at the owner's write bit, which is not the same as whether this process may write.
    if (!(mode & S_IWUSR))
        attributes |= kFileAttrReadOnly;
    if (!name.empty() && name[0] == '.' && name != "." && name != "..")
        attributes |= kFileAttrHidden;
    // Normal is added just for a regular file that is neither read-only nor hidden, so test
    // Archive to find regular files in general.
    if (attributes == kFileAttrArchive)
        attributes |= kFileAttrNormal;
    entry.attributes = attributes;
    return true;
}
} // namespace

bool MatchFileMask(const std::string& name, const std::string& mask)
{
    // "*.*" has to accept names without a dot, such as "README", which the general matching would
    // reject.
    if (mask == "*.*" || mask == "*")
        return true;
    return MatchFrom(Folded(name), 0, Folded(mask), 0);
}

// Answers with the spelling on disk: "/Data/bok.txt" gives "/data/BOK.TXT" if that is what exists.
// An exact match is taken first, and `found` is left alone on failure.
bool FindPathCaseBlind(const std::string& path, std::string& found)
{
    std::error_code error;
    if (path.empty())
        return false;
    if (fs::symlink_status(path, error).type() != fs::file_type::not_found && !error)
    {
        found = path;
        return true;
    }
    // Walk the components from the root (or the current folder).
    std::string current = path.front() == '/' ? "/" : ".";
    size_t start = path.front() == '/' ? 1 : 0;
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        // Doubled and trailing slashes give empty parts.
        if (part.empty())
            continue;
        std::string next = CombinePath(current, part);
        // The folder is read just when the exact name is missing. If several names differ in case
        // alone, the first one the directory delivers wins, and that order is not defined.
        if (fs::symlink_status(next, error).type() == fs::file_type::not_found)
        {
            const std::vector<uint32_t> wanted = Folded(part);
            bool matched = false;
            for (fs::directory_iterator it(current, error), last; !error && it != last;
                 it.increment(error))
            {
                const std::string candidate = it->path().filename().string();
                if (Folded(candidate) == wanted)
                {
                    next = CombinePath(current, candidate);
                    matched = true;
                    break;
                }
            }
            // Also reached when the folder cannot be read, since an error ends the loop without a
            // match.
            if (!matched)
                return false;
        }
        current = next;
    }
    // A relative path was walked from "."; the prefix is removed so that the result is relative in
    // the same form as the request.
    if (path.front() != '/' && current.compare(0, 2, "./") == 0)
        current = current.substr(2);
    if (path.back() == '/')
        AddTrailingSlash(current);
    found = current;
    return true;
}

bool CPFileFind::FindFile(const std::string& pattern)
{
    Close();
    std::string folder, mask;
    SplitPath(pattern.empty() ? std::string("*.*") : pattern, &folder, &mask, nullptr);
    if (mask.empty())
        mask = "*.*";

    // The search runs on an absolute folder, so the stored paths stay valid if the current folder
    // changes later.
    std::string absolute = folder.empty() ? GetCurrentFolder() : folder;
    if (!absolute.empty() && absolute.front() != '/')
        absolute = CombinePath(GetCurrentFolder(), absolute);
    std::string actual;
    if (absolute.empty() || !FindPathCaseBlind(absolute, actual))
        return false;
    m_root = actual;
    while (m_root.size() > 1 && m_root.back() == '/')
        m_root.pop_back();
    // Kept empty for the root because GetFilePath adds the slash: "" + "/" + "etc" gives "/etc"
    // instead of "//etc".
    if (m_root == "/")
        m_root.clear();

    const std::string listed = m_root.empty() ? std::string("/") : m_root;
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(listed, error), last; !error && it != last;
         it.increment(error))
        names.push_back(it->path().filename().string());
    // An error halfway discards the names read so far instead of presenting a partial list as
    // complete.
    if (error)
        return false;
    // The directory's own order is undefined; sorting by bytes makes it repeatable.
    std::sort(names.begin(), names.end());
    // directory_iterator leaves these two out. With "*.*" they match, so even an empty folder
    // gives a true result; callers skip them with IsDots.
    names.insert(names.begin(), {".", ".."});
    for (const std::string& name : names)
    {
        if (!MatchFileMask(name, mask))
            continue;
        CEntry entry;
        if (ReadEntry(listed, name, entry)) // an entry removed meanwhile is skipped
            m_entries.push_back(std::move(entry));
    }
    return !m_entries.empty();
}

// When the list is exhausted m_found stays put, so the getters keep answering for the last entry.
bool CPFileFind::FindNextFile()
{
    if (m_next >= m_entries.size())
        return false;
    m_found = m_next++;
    return true;
}

void CPFileFind::Close()
{
    m_entries.clear();
    // SIZE_MAX stands for no entry selected.
    m_found = SIZE_MAX;
    m_next = 0;
}

std::string CPFileFind::GetFileName() const
{
    return Found() ? m_entries[m_found].name : std::string();
}

std::string CPFileFind::GetFilePath() const
{
    return m_root + "/" + GetFileName();
}

std::string CPFileFind::GetFileTitle() const
{
    return GetFileTitlePart(GetFileName());
}

std::string CPFileFind::GetFileURL() const
{
    return "file://" + GetFilePath();
}

// Converts to the local time zone. `time` is unchanged on failure.
bool CPFileFind::LocalTime(int64_t seconds, CClockReading& time) const
{
    const time_t stamp = static_cast<time_t>(seconds);
    struct tm local{};
    if (!localtime_r(&stamp, &local))
        return false;
    const int year = local.tm_year + 1900;
    if (year < 1900 || year > 9999)
        return false;
    // tm_mon counts from 0, so December arrives as 11 and leaves as 12.
    time = CClockReading{year, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec, 0};
    return true;
}

bool CPFileFind::GetLastWriteTime(CClockReading& time) const
{
    return Found() && LocalTime(m_entries[m_found].writeTime, time);
}

bool CPFileFind::GetLastAccessTime(CClockReading& time) const
{
    return Found() && LocalTime(m_entries[m_found].accessTime, time);
}

bool CPFileFind::GetCreationTime(CClockReading& time) const
{
    return Found() && LocalTime(m_entries[m_found].creationTime, time);
}

namespace
{
bool ToDateAndTime(bool found, const CClockReading& reading, CPDate& date, CPTime& time)
{
    // Both outputs are made invalid so that the caller does not go on with values from an earlier
    // entry.
    if (!found)
    {
        date.SetInvalid();
        time.SetInvalid();
        return false;
    }
    // Both setters run before the results are combined, so the time is set even when the date is
    // refused.
    const bool dateOk = date.SetDate(reading.year, reading.month, reading.day, kDateRangeFull);
    const bool timeOk = time.SetTime(reading.hour, reading.minute, reading.second);
    return dateOk && timeOk;
}
} // namespace

// `reading` is passed by reference and filled before ToDateAndTime starts, whatever order the
// arguments are evaluated in.
bool CPFileFind::GetLastWriteTime(CPDate& date, CPTime& time) const
{
    CClockReading reading;
    return ToDateAndTime(GetLastWriteTime(reading), reading, date, time);
}

bool CPFileFind::GetLastAccessTime(CPDate& date, CPTime& time) const
{
    CClockReading reading;
    return ToDateAndTime(GetLastAccessTime(reading), reading, date, time);
}

bool CPFileFind::GetCreationTime(CPDate& date, CPTime& time) const
{
    CClockReading reading;
    return ToDateAndTime(GetCreationTime(reading), reading, date, time);
}

// Seconds since 1970 in UTC, without the year limits of LocalTime. 0 is also a valid time, so
// check the result.
bool CPFileFind::GetLastWriteTime(int64_t& seconds) const
{
    seconds = Found() ? m_entries[m_found].writeTime : 0;
    return Found();
}

// One shared bit is enough; a mask of several attributes does not require all of them.
bool CPFileFind::MatchesMask(uint32_t mask) const
{
    return Found() && (m_entries[m_found].attributes & mask) != 0;
}

bool CPFileFind::IsDots() const
{
    return Found() && (m_entries[m_found].name == "." || m_entries[m_found].name == "..");
}

// 0 can mean an empty file or no selected entry. For a folder it is the size of the directory
// itself, not of its contents.
uint64_t CPFileFind::GetLength() const
{
    return Found() ? m_entries[m_found].size : 0;
}
