#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Read-only access to dBASE III tables (.DBF) and the texts of their memo
// files (.DBT), as older program versions and the accounting program left
// them. Field values come out as trimmed UTF-8 text (the files hold
// Windows-1252) with the field's type letter and decimal count; turning them
// into numbers or dates is the caller's business.
//
// Reading never throws and never trusts the file: a header, descriptor or
// record that does not fit the file makes Open or the read return false.
//
// Typical use:
//   CDbfFile table;
//   if (!table.Open(path)) ... // no old table
//   for (int i = 0; table.GetFieldValue(i, "KONTO", value, type, decimals); ++i) ...
// GetFieldValue skips deleted records and moves the index to the record it read.
class CDbfFile
{
public:
    struct CField
    {
        std::string name; // upper case, at most 10 characters
        char type = 0;    // C N D L M ... as the writer chose
        uint8_t length = 0;
        uint8_t decimals = 0;
        uint32_t offset = 0; // in the record, behind the deletion mark
    };

    // Field outputs of a failed lookup.
    static constexpr char kNoType = 0;
    static constexpr uint8_t kNoDecimals = 255;
    // Memo block sizes.
    static constexpr uint32_t kMemoBlockSize = 512;
    static constexpr uint32_t kLargeMemoBlockSize = 1024;

    CDbfFile() = default;
    ~CDbfFile();
    CDbfFile(const CDbfFile&) = delete;
    CDbfFile& operator=(const CDbfFile&) = delete;

    // Opens the table read-only, loads header and field descriptors and, when
    // the table is not empty, record 0. False (and closed) on any failure.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }
    // Closes the file and forgets the table.
    void CloseTable();

    // Reads one field of a record. recordIndex -1 means the record already in
    // the buffer. Deleted records are skipped and recordIndex (unless -1) is
    // moved to the record actually read. False past the last record, on a
    // read failure or for a field the table does not have (then value is
    // empty, type kNoType and decimals kNoDecimals). Names compare without case.
    bool GetFieldValue(int& recordIndex, std::string_view fieldName, std::string& value, char& type,
                       uint8_t& decimals);
    // Reads a record into the buffer only, skipping deleted ones like
    // GetFieldValue; false for a negative index or past the last record.
    bool ReadRecord(int& recordIndex);

    // The header's record count (deleted records included).
    uint32_t GetRecordCount() const { return m_recordCount; }
    const std::vector<CField>& GetFields() const { return m_fields; }

    // Memo text of block `block` of a .DBT file; the empty text when the file
    // cannot be opened or the block is not there. The text ends at its first
    // NUL. ReadMemo and ReadMemoBlock1024 trim white space at both ends,
    // ReadMemoKeepIndent only at the end.
    static std::string ReadMemo(const std::string& dbtPath, int block);
    static std::string ReadMemoKeepIndent(const std::string& dbtPath, int block);
    static std::string ReadMemoBlock1024(const std::string& dbtPath, int block);

private:
    // Loads record `index` into the buffer; false on a short read.
    bool LoadRecord(int64_t index);
    // Moves past deleted records from the one in the buffer.
    bool SkipDeleted(int& recordIndex);
    const CField* FindField(std::string_view name) const;

    int m_fd = -1;
    uint32_t m_recordCount = 0;
    uint16_t m_headerLength = 0;
    uint16_t m_recordLength = 0;
    std::vector<CField> m_fields;
    std::vector<char> m_record;   // record length + 1, NUL-terminated
    int64_t m_bufferRecord = -1;  // index of the record in the buffer; -1 none
};
