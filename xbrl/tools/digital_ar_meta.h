#pragma once

#include <map>
#include <string>
#include <vector>

// The meta file of the digital annual-report templates: per row key (an
// element name) the facts the program does not compute, in tab-separated
// columns named by the header line ("Konto", "Grunduppgifter",
// "Defaultning", "NotKopplingar", ...).
namespace xbrl::tools {

class DigitalArMetaFile
{
public:
    // "Digital_AR_K2_21_Meta.txt" in K2 2021 mode, else
    // "Digital_AR_K2_Meta.txt" for K2, else "Digital_AR_K3_Meta.txt".
    static std::string FileName(bool k2, bool k2Template2021);

    // Reads the file; false with `error` naming file (and line) when it is
    // missing or a key's two rows cannot be merged. Nothing is kept then.
    bool Load(const std::string& path, std::string& error);
    bool LoadText(const std::string& text, const std::string& source, std::string& error);

    // The row's field under the column name; empty for an unknown key,
    // column or field.
    std::string GetValue(const std::string& key, const std::string& column) const;

private:
    std::vector<std::string> m_header;
    std::map<std::string, std::string> m_rows;
};

// Field by field: equal values (letter case ignored) stay, an empty value
// takes the other's, two different values leave the field empty. Lines of
// different field counts merge to an empty text.
std::string MergeTabLines(const std::string& a, const std::string& b);
std::string MergeTwoValues(const std::string& a, const std::string& b);

} // namespace xbrl::tools
