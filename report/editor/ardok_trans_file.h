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

private:
    std::string m_bytes;
    std::size_t m_pos = 0;
    bool m_open = false;
};

// Adds the pairs of the file's bytes to the map: blank lines skipped,
// fields trimmed, the later line for a key wins, a pair with both fields
// empty is passed over. `lowerKeys` lower-cases the Swedish key.
void ReadTranslationPairs(CArdokTransFile& file, CTranslationMap& map, bool lowerKeys);

// Reads the file into the map. When it cannot be opened the warning
// "Kan inte läsa '<path>'." is shown, the map is left as it was and the
// answer is false.
bool LoadTranslationFile(const std::string& path, CTranslationMap& map, bool lowerKeys);
// The lower-cased variant used by the element tools.
void ReadTranslationFile(const std::string& path, CTranslationMap& map);
