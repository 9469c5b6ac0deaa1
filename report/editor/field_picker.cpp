/*
 * Builds the list of fields in three stages: the manager's own fields, two fixed officers, then
 * the board members numbered within their roles. The officer and board names double as the keys
 * their values are looked up by, so a changed label also changes the lookup. The other functions
 * judge a picked field or value and spell its placeholder.
 */
#include "report/editor/field_picker.h"

#include <cctype>

#include "report/fields/ar_field_man.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
bool IsLogo(const std::string& name)
{
    return TextEqualsNoCase(name, "Företagslogotyp") || TextEqualsNoCase(name, "Företagslogotyp bakgrund");
}

std::string OneLine(const std::string& text)
{
    std::string line;
    for (char c : text)
    {
        // Line breaks are dropped, not replaced by a blank: "Ab\r\nCd" becomes "AbCd".
        if (c != '\r' && c != '\n')
            line += c;
    }
    return line;
}
} // namespace

std::vector<CFieldPickerLine> BuildFieldPickerLines(const CArFieldMan& fields, bool digitalFiling)
{
    std::vector<CFieldPickerLine> lines;
    for (int i = 0; i < fields.GetCount(); ++i)
    {
        const std::string name = fields.GetNameAt(i);
        if (name.empty() || (digitalFiling && IsLogo(name)))
            continue;
        lines.push_back({name, OneLine(fields.GetValueAt(i))});
    }
    for (const char* officer : {"VD", "Styrelseordf."})
        lines.push_back({officer, OneLine(fields.GetBoardMemberField(officer))});
    IReportFieldSource* source = GetReportFieldSource();
    // Without a source there is no board to number, and the list ends with the two officers.
    if (!source)
        return lines;
    const std::vector<IReportFieldSource::CBoardMember> board = source->GetBoardMembers();
    static const struct
    {
        int role;
        const char* name;
    } kRoles[] = {{5, "Aukt. rev"},       {6, "Godk. rev"},        {2, "Styrelseledamot"},
                  {3, "Styrelsesuppleant"}, {4, "Arbetstagarrepr."}, {7, "Revisorsuppleant"}};
    for (const auto& role : kRoles)
    {
        // The number restarts for each role and counts only its own members: roles 5, 2, 5 give
        // "Aukt. rev 1", "Aukt. rev 2", "Styrelseledamot 1".
        int n = 0;
        for (const auto& member : board)
        {
            if (member.reportRole != role.role)
                continue;
            const std::string name = std::string(role.name) + " " + std::to_string(++n);
            lines.push_back({name, OneLine(fields.GetBoardMemberField(name))});
        }
    }
    return lines;
}

bool IsWholeNumberValue(const std::string& value)
{
    const std::string text = TrimWhite(value);
    if (text.empty())
        return true;
    // One leading sign is skipped and blanks may group the digits, so "-1 000" passes; "12,5"
    // fails on the comma and a lone "-" for want of a digit.
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    bool digits = false;
    for (; i < text.size(); ++i)
    {
        // std::isdigit is undefined for negative values, which the bytes of a letter such as "ö"
        // can be as plain char.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c))
            digits = true;
        else if (c != ' ')
            return false;
    }
    return digits;
}

std::string FieldTransferRefusal(const std::string& name, bool textTarget)
{
    return textTarget && IsLogo(name) ? LoadResString(27270) : std::string();
}

std::string FieldPlaceholder(const std::string& name, bool asAmount)
{
    return "#" + name + (asAmount ? ".Belopp" : "") + "#";
}
