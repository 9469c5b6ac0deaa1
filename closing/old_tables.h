#pragma once

#include <map>
#include <string>
#include <vector>

// The dBASE tables in which early versions kept accounts, transactions and
// actions beside the record file, in the closing folder itself. They are read
// once, when such a closing is converted; their owners take the records.

// One table: its records as field name (upper case) -> trimmed text. Memo
// fields carry the text of their memo file.
struct COldTable
{
    std::vector<std::map<std::string, std::string>> records;
};

// Reads `name` (compared without regard to case) from the closing folder.
// A missing table is empty and not `present`; a table that exists but cannot
// be read gives false after a warning naming it.
bool ReadOldTable(const std::string& closingFolder, const std::string& name, COldTable& table, bool& present);

// An owner of some of the tables: the accounts, the transactions, the actions.
class IOldTableOwner
{
public:
    virtual ~IOldTableOwner() = default;
    // Record files older than this keep the owner's data in the tables.
    virtual int GetOlderThan() const = 0;
    virtual std::vector<std::string> GetTableNames() const = 0;
    // The tables by name as GetTableNames gave them (missing ones empty).
    virtual bool LoadOldTables(const std::map<std::string, COldTable>& tables) = 0;
};

// Reads every owner's tables for a record file of `fileVersion`; false when
// a table is damaged or an owner refuses its records.
bool ReadOldTables(const std::string& closingFolder, int fileVersion, const std::vector<IOldTableOwner*>& owners);

// The files of the old tables, with their index and memo files.
extern const char* const kOldTableFiles[13];
// Deletes the old tables of the closing folder. Only to be called once the
// converted closing has been saved: until then they are the only copy of the
// data they hold. False when one could not be deleted.
bool DeleteOldTableFiles(const std::string& closingFolder);
