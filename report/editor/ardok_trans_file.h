#pragma once

#include <map>
#include <string>

// The English text file of the annual report: one "Swedish TAB English"
// pair a line in Windows-1252, CR LF or LF line ends, "@NyRad" for a line
// break inside a text. A third field and anything after it is ignored.
using CTranslationMap = std::map<std::string, std::string>;

// File name inside the template folder.
inline constexpr const char* kArdokTextsFileName = "ardoctexts.mal";

// Line reader of the file; lines come back as UTF-8 without their line end.
class CArdokTransFile
{
public:
    CArdokTransFile() = default;
    CArdokTransFile(const CArdokTransFile&) = delete;
    CArdokTransFile& operator=(const CArdokTransFile&) = delete;

    bool OpenForReading(const std::string& path);
    // Reads lines from bytes already in memory (Windows-1252).
    void OpenFromBytes(std::string bytes);
    bool IsOpen() const { return m_open; }
    // The next line (without CR LF); false at end of file.
    bool ReadString(std::string& line);
    // Reads on until a line that is not blank; it comes back right-trimmed.
    bool ReadNonBlankLine(std::string& line);
    // The 1-based number of the line read last (0 before the first).
    int LineNumber() const { return m_lineNumber; }

private:
    std::string m_bytes;
    std::size_t m_pos = 0;
    int m_lineNumber = 0;
    bool m_open = false;
};

// Adds the pairs of the file's bytes to the map: blank lines skipped,
// fields trimmed, the later line for a key wins, a pair with both fields
// empty is passed over. `lowerKeys` lower-cases the Swedish key. A line
// whose Swedish text has no English one (no TAB, or nothing after it) is
// damaged: it still adds its key with an empty English text, which the
// translation treats as not found.
struct CTranslationReadResult
{
    int damagedLines = 0;
    int firstDamagedLine = 0; // 1-based; 0 when none
    std::string firstDamagedText;
};
CTranslationReadResult ReadTranslationPairs(CArdokTransFile& file, CTranslationMap& map, bool lowerKeys);

// Reads the file into the map. When it cannot be opened the warning
// "Kan inte läsa '<path>'." is shown, the map is left as it was and the
// answer is false. Damaged lines are reported in one warning naming the
// file and the first of them; the rest of the file is still read.
bool LoadTranslationFile(const std::string& path, CTranslationMap& map, bool lowerKeys);
// The lower-cased variant used by the element tools.
void ReadTranslationFile(const std::string& path, CTranslationMap& map);
