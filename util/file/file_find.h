#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/value/clock.h"
#include "util/value/date.h"
#include "util/value/time.h"

// Attribute bits reported by CPFileFind, derived from the entry's mode.
enum : uint32_t
{
    kFileAttrReadOnly = 0x1,   // the owner may not write it
    kFileAttrHidden = 0x2,     // the name begins with '.'
    kFileAttrSystem = 0x4,     // never set here
    kFileAttrDirectory = 0x10, // a real folder (a link to a folder is not one)
    kFileAttrArchive = 0x20,   // a regular file
    kFileAttrNormal = 0x80,    // a regular file without any other bit
    kFileAttrTemporary = 0x100,
    kFileAttrCompressed = 0x800,
    kFileAttrLink = 0x400, // a symbolic link (never followed)
};

// Folder enumerator. The walk idiom:
//   CPFileFind find;
//   bool more = find.FindFile("/data/*.*");
//   while (more) { more = find.FindNextFile(); if (find.IsDots()) continue; ... }
// FindNextFile returns true for every entry it moves to, the last one included,
// so the loop above is written as `while (find.FindNextFile())` after FindFile.
// Name matching ignores case ('*' and '?' wildcards, "*.*" matches every
// name), because closings made on other systems mix the case of file names.
// "." and ".." are listed when the pattern matches them, as folder walks expect.
class CPFileFind
{
public:
    CPFileFind() = default;
    virtual ~CPFileFind() = default;

    // Starts a search; true when at least one entry matches. An empty pattern
    // means "*.*" in the current folder. When the folder part does not exist
    // as written, a folder whose components match ignoring case is used.
    virtual bool FindFile(const std::string& pattern = std::string());
    // Moves to the next entry; false when there is none.
    virtual bool FindNextFile();
    void Close();

    virtual std::string GetFileName() const;
    // Root + '/' + name.
    virtual std::string GetFilePath() const;
    // The name without its extension.
    virtual std::string GetFileTitle() const;
    virtual std::string GetFileURL() const;
    // Absolute folder of the search, without trailing '/' ("" for "/").
    virtual std::string GetRoot() const { return m_root; }

    // Local time of the entry's stamps. False, with the reading untouched, when
    // there is no found entry or the stamp lies outside the years 1900-9999 (an
    // invalid date, never an exception). Creation is the birth time where the
    // file system keeps one, else the modification time.
    virtual bool GetLastWriteTime(CClockReading& time) const;
    virtual bool GetLastAccessTime(CClockReading& time) const;
    virtual bool GetCreationTime(CClockReading& time) const;
    // The same stamps as the program's date and time values. Without a found
    // entry, or for a stamp outside the date range, both are made invalid
    // and the result is false.
    bool GetLastWriteTime(CPDate& date, CPTime& time) const;
    bool GetLastAccessTime(CPDate& date, CPTime& time) const;
    bool GetCreationTime(CPDate& date, CPTime& time) const;
    // Seconds since 1970 (UTC); false without a found entry.
    bool GetLastWriteTime(int64_t& seconds) const;

    virtual bool MatchesMask(uint32_t mask) const;
    virtual bool IsDots() const;

    uint64_t GetLength() const;
    bool IsReadOnly() const { return MatchesMask(kFileAttrReadOnly); }
    bool IsHidden() const { return MatchesMask(kFileAttrHidden); }
    bool IsSystem() const { return MatchesMask(kFileAttrSystem); }
    bool IsDirectory() const { return MatchesMask(kFileAttrDirectory); }
    bool IsArchived() const { return MatchesMask(kFileAttrArchive); }
    bool IsNormal() const { return MatchesMask(kFileAttrNormal); }
    bool IsTemporary() const { return MatchesMask(kFileAttrTemporary); }
    bool IsCompressed() const { return MatchesMask(kFileAttrCompressed); }
    bool IsLink() const { return MatchesMask(kFileAttrLink); }
    // Neither dots nor a folder (links count as files: they are never entered).
    bool IsFile() const { return Found() && !IsDots() && !IsDirectory(); }

    struct CEntry
    {
        std::string name;
        uint32_t attributes = 0;
        uint64_t size = 0;
        int64_t writeTime = 0; // seconds since 1970, UTC
        int64_t accessTime = 0;
        int64_t creationTime = 0;
    };

private:
    bool Found() const { return m_found < m_entries.size(); }
    bool LocalTime(int64_t seconds, CClockReading& time) const;

    std::vector<CEntry> m_entries;
    size_t m_found = SIZE_MAX; // index of the found entry
    size_t m_next = 0;         // index FindNextFile moves to
    std::string m_root;
};

// Case-blind wildcard match of a file name against a mask ('*', '?'; "*.*"
// matches every name), character by character.
bool MatchFileMask(const std::string& name, const std::string& mask);

// Finds an existing path whose components equal those of `path` ignoring
// case; the path itself when it exists as written. False when none exists.
bool FindPathCaseBlind(const std::string& path, std::string& found);
