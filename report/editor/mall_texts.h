#pragma once

#include <map>
#include <string>

// The standard texts of the annual report's rows: the file k3malltexts.mal
// in the template folder, a UTF-8 text of lines with four TAB-separated
// fields (element key, row key, standard text, meaning of the row). Trailing
// blanks are cut and empty lines skipped; a missing field is empty, fields
// after the fourth are ignored, and a later line with the same keys wins.
inline constexpr char kMallTextsFileName[] = "k3malltexts.mal";

class CMallTexts
{
public:
    // Reads the file's bytes (`fileName` names it in messages). A damaged
    // text (a NUL byte or text that is not UTF-8) leaves the table as it was
    // and gives the message in *error.
    bool LoadText(const std::string& bytes, const std::string& fileName, std::string* error = nullptr);
    // Reads the file; a file that cannot be read gives "Kan inte läsa '%s'.".
    bool Load(const std::string& path, std::string* error = nullptr);

    bool IsEmpty() const { return m_texts.empty(); }
    // The standard text and meaning of a row; false (out-texts unchanged)
    // when the keys are not in the table.
    bool Lookup(const std::string& elementKey, const std::string& rowKey, std::string& standardText,
                std::string& meaning) const;

private:
    std::map<std::string, std::string> m_texts; // "key1\tkey2" -> "text\tmeaning"
};

// Whether `bytes` is a whole standard-text file as the program ships it,
// for a download before it replaces the program's file: text that reads
// (see LoadText), at least one line, and on every non-empty line four
// TAB-separated fields whose two keys are filled and whose element key is a
// name (no blank, no markup). False with the Swedish reason otherwise.
bool CheckMallTextsFormat(const std::string& bytes, const std::string& fileName, std::string& reason);

// The program's table, read from the template folder on the first lookup
// (and again on a later lookup while it is empty); a file that cannot be
// read is reported in a message box.
bool LookupMallText(const std::string& elementKey, const std::string& rowKey, std::string& standardText,
                    std::string& meaning);
// Tests and the start-up may point the program's table at another file.
void SetMallTextsPath(const std::string& path);
