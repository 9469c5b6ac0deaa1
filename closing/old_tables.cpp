/*
 * Brings the dBASE tables of older closings into memory and can remove their files. ReadOldTables
 * asks each owner which tables it needs, reads them with ReadOldTable into maps from field name to
 * text, and hands the set over in one call. File names are matched without case, because the
 * folder may be on a case-sensitive file system. DeleteOldTableFiles belongs after a successful
 * read, since the tables and their memo files are then gone.
 */
#include "closing/old_tables.h"

#include <dirent.h>
#include <strings.h>

#include <cstdlib>

#include "closing/closing_texts.h"
#include "util/file/dbf_file.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/format.h"

namespace
{
// The entry of `folder` whose name equals `name` without regard to case.
std::string FindNoCase(const std::string& folder, const std::string& name)
{
    DIR* dir = opendir(folder.c_str());
    // A folder that cannot be opened gives an empty path, which ReadOldTable treats as a table
    // that is not there.
    if (!dir)
        return std::string();
    std::string found;
    while (const dirent* entry = readdir(dir))
    {
        if (strcasecmp(entry->d_name, name.c_str()) == 0)
        {
            // The path is built while the folder is open, because the entry belongs to the open
            // directory stream.
            found = CombinePath(folder, entry->d_name);
            break;
        }
    }
    closedir(dir);
    return found;
}

std::string MemoFileOf(const std::string& closingFolder, const std::string& tableName)
{
    // "VERIF.DBF" gives "VERIF.DBT". A name without a dot is kept whole and gets the ending added.
    const size_t dot = tableName.rfind('.');
    return FindNoCase(closingFolder, tableName.substr(0, dot) + ".DBT");
}
} // namespace

const char* const kOldTableFiles[13] = {"KONTO.DBF",   "KONTO.MDX",   "VERIF.DBF",   "VERIF.DBT",  "VERIF.MDX",
                                        "VERRAD.DBF",  "VERRAD.MDX",  "BILATGE.DBF", "BILATGE.DBT", "BILATGE.MDX",
                                        "RRKOMME.DBF", "RRKOMME.DBT", "RRKOMME.MDX"};

bool ReadOldTable(const std::string& closingFolder, const std::string& name, COldTable& table, bool& present)
{
    table.records.clear();
    const std::string path = FindNoCase(closingFolder, name);
    present = !path.empty();
    // A missing table is no error: the result is true with no records, and only `present` tells it
    // from an empty table.
    if (!present)
        return true;
    CDbfFile file;
    if (!file.Open(path))
    {
        ShowWarningBox(FormatResArgs(kStrDamagedDataFile, path));
        return false;
    }
    const std::string memoFile = MemoFileOf(closingFolder, name);
    const uint32_t count = file.GetRecordCount();
    int index = 0;
    while (static_cast<uint32_t>(index) < count && file.ReadRecord(index))
    {
        std::map<std::string, std::string> record;
        for (const CDbfFile::CField& field : file.GetFields())
        {
            std::string value;
            char type = 0;
            uint8_t decimals = 0;
            int current = -1; // the record in the buffer
            if (!file.GetFieldValue(current, field.name, value, type, decimals))
            {
                ShowWarningBox(FormatResArgs(kStrDamagedDataFile, path));
                // Drops the records read so far, so a damaged table is not left half filled.
                table.records.clear();
                return false;
            }
            // A memo field holds only the number of its block in the memo file, written as text.
            // Without a memo file or a number the value becomes empty.
            if (type == 'M')
                value = memoFile.empty() || value.empty() ? std::string()
                                                          : CDbfFile::ReadMemo(memoFile, std::atoi(value.c_str()));
            record[field.name] = value;
        }
        table.records.push_back(std::move(record));
        ++index;
    }
    return true;
}

bool ReadOldTables(const std::string& closingFolder, int fileVersion, const std::vector<IOldTableOwner*>& owners)
{
    for (IOldTableOwner* owner : owners)
    {
        // The limit itself is excluded: an owner that returns 150 gets its tables for file version
        // 149 but not for 150.
        if (!owner || fileVersion >= owner->GetOlderThan())
            continue;
        std::map<std::string, COldTable> tables;
        for (const std::string& name : owner->GetTableNames())
        {
            bool present = false;
            // The index operator creates the entry, so the owner finds every name it asked for in
            // the map, with no records if the file is missing.
            if (!ReadOldTable(closingFolder, name, tables[name], present))
                return false;
        }
        // Stops at the first failure; owners earlier in the list have already loaded their tables
        // by then.
        if (!owner->LoadOldTables(tables))
            return false;
    }
    return true;
}

bool DeleteOldTableFiles(const std::string& closingFolder)
{
    bool all = true;
    for (const char* name : kOldTableFiles)
    {
        const std::string path = FindNoCase(closingFolder, name);
        // A failed deletion does not stop the loop, so the other files are still tried. A file
        // that is not there does not count as a failure.
        if (!path.empty() && !DeleteFileNotify(path, true))
            all = false;
    }
    return all;
}
