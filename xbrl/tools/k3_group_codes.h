#pragma once

#include <map>
#include <string>

// The group link codes of the K3 template: the code under which a row's
// value is exchanged with group reporting, from "Digital_AR_K3_Koncern.txt"
// (element TAB code a line) corrected by exceptions that depend on the
// note the row belongs to. One object per run of the tools.
namespace xbrl::tools {

class CK3GroupCodes
{
public:
    static constexpr const char* kFileName = "Digital_AR_K3_Koncern.txt";

    // False with `error` when the file cannot be read; a later line of the
    // same element replaces the code of an earlier one.
    bool Load(const std::string& path, std::string& error);
    void LoadText(const std::string& text);

    // The code of the element in document `documentId` (the exceptions
    // compare without letter case, the file's names exactly); empty for none.
    std::string GetRowCode(const std::string& documentId, const std::string& element) const;

private:
    std::map<std::string, std::string> m_codes;
};

} // namespace xbrl::tools
