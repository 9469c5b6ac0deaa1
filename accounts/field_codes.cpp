/*
 * Translates between the labels on the tax forms and their numeric codes by walking static row
 * tables that end at code -1. Each lookup tries the tables in an order set by the company type and
 * the first hit wins, so the same label or code can resolve differently for two company types. The
 * lookups fetch their tables through GetFieldCodeTable, which answers with the AB-2 version that
 * SelectFieldCodeTables last chose; that choice is program-wide and affects later lookups.
 */
#include "accounts/field_codes.h"

#include <cstdlib>
#include <array>
#include <string>

#include "closing/closing_rules.h"

namespace field_code_data
{
extern const CFieldCodeRow kAb1[];
extern const CFieldCodeRow kAb2V1[];
extern const CFieldCodeRow kAb2V2[];
extern const CFieldCodeRow kAb2V3[];
extern const CFieldCodeRow kHb1[];
extern const CFieldCodeRow kHb2[];
extern const CFieldCodeRow kIf1[];
extern const CFieldCodeRow kIf2[];
extern const CFieldCodeRow kEf1[];
} // namespace field_code_data

namespace
{
using E = EFieldCodeTable;

// The newest versions until a closing chooses.
const CFieldCodeRow* g_ab2 = field_code_data::kAb2V3;

// Lower case with the Swedish letters folded too.
std::string Folded(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Å Ä Ö (C3 85, C3 84, C3 96) -> å ä ö (C3 A5, C3 A4, C3 B6).
        if (c == 0xC3 && i + 1 < text.size())
        {
            const unsigned char n = static_cast<unsigned char>(text[i + 1]);
            out += static_cast<char>(c);
            // Adding 0x20 gives the lower-case letter: Ä is C3 84 and becomes C3 A4. Byte 97 is
            // the multiplication sign and 9F is ß, so both stay as they are.
            out += static_cast<char>(n >= 0x80 && n <= 0x9E && n != 0x97 ? n + 0x20 : n);
            ++i;
            continue;
        }
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return out;
}

// Each order holds all seven tables, so the company type decides only which hit comes first. The
// order is not interchangeable with CodeSearchOrder: for type 2, Ef1 comes before Ab1 here and
// after it there, and the default orders differ too.
std::array<E, 7> TextSearchOrder(int companyType)
{
    switch (companyType)
    {
    case 1: return {{E::Ab1, E::Ab2, E::If1, E::If2, E::Ef1, E::Hb1, E::Hb2}};
    case 2: return {{E::If1, E::If2, E::Ab2, E::Ef1, E::Ab1, E::Hb1, E::Hb2}};
    case 4: return {{E::Ef1, E::Ab2, E::If1, E::If2, E::Ab1, E::Hb1, E::Hb2}};
    default: return {{E::Hb1, E::Hb2, E::Ef1, E::If1, E::If2, E::Ab1, E::Ab2}};
    }
}

std::array<E, 7> CodeSearchOrder(int companyType)
{
    switch (companyType)
    {
    case 1: return {{E::Ab1, E::Ab2, E::If1, E::If2, E::Ef1, E::Hb1, E::Hb2}};
    case 2: return {{E::If1, E::If2, E::Ab2, E::Ab1, E::Ef1, E::Hb1, E::Hb2}};
    case 4: return {{E::Ef1, E::Ab2, E::If1, E::If2, E::Ab1, E::Hb1, E::Hb2}};
    default: return {{E::Hb1, E::Hb2, E::Ab1, E::Ab2, E::If1, E::If2, E::Ef1}};
    }
}
} // namespace

void SelectFieldCodeTables(const CAccountTableGenerations& generations)
{
    // The field lists of the current forms stand for every year; only the
    // field-code changes of section 4 are known for earlier years.
    switch (generations.third)
    {
    // 0 and 1 pick the two earlier versions; other values, negative ones included, pick the
    // newest.
    case 0: g_ab2 = field_code_data::kAb2V1; break;
    case 1: g_ab2 = field_code_data::kAb2V2; break;
    default: g_ab2 = field_code_data::kAb2V3; break;
    }
}

const CFieldCodeRow* GetFieldCodeTable(EFieldCodeTable table)
{
    switch (table)
    {
    case E::Ab1: return field_code_data::kAb1;
    case E::Ab2: return g_ab2;
    case E::Hb1: return field_code_data::kHb1;
    case E::Hb2: return field_code_data::kHb2;
    case E::If1: return field_code_data::kIf1;
    case E::If2: return field_code_data::kIf2;
    case E::Ef1: return field_code_data::kEf1;
    }
    return nullptr;
}

int CountFieldCodeRows(EFieldCodeTable table)
{
    int count = 0;
    // Starts one past the empty row and stops at the end row, so rows with the codes 0, 7264, 7353
    // and -1 count as 2.
    for (const CFieldCodeRow* row = GetFieldCodeTable(table) + 1; row->code != -1; ++row)
        ++count;
    return count;
}

// The lenient lookup: without a matching label, atoi takes the leading digits, so "7264 x" gives
// 7264 and a text with no leading number gives 0. A caller that must tell a typing error from code
// 0 needs ReadFieldCode.
int GetSruFromFieldCode(const std::string& text, int companyType)
{
    const std::string wanted = Folded(text);
    for (E table : TextSearchOrder(companyType))
    {
        for (const CFieldCodeRow* row = GetFieldCodeTable(table); row->code != -1; ++row)
        {
            if (Folded(row->label) == wanted)
                return row->code;
        }
    }
    return std::atoi(text.c_str());
}

// When the result is false, code is left as the caller had it.
bool ReadFieldCode(const std::string& text, int companyType, int& code)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
    {
        code = 0;
        return true;
    }
    const std::string typed = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    const std::string wanted = Folded(typed);
    const bool digitsOnly = typed.find_first_not_of("0123456789") == std::string::npos;
    // At most eight digits are converted, which keeps the value within an int. Other text leaves
    // 0, which cannot match in the second pass because rows with code 0 are skipped.
    const int number = digitsOnly && typed.size() < 9 ? std::atoi(typed.c_str()) : 0;
    // Labels first, as the lookup by label does; then the SRU codes.
    for (int byNumber = 0; byNumber < 2; ++byNumber)
    {
        // The tables are walked inside the pass, so a label in the last table still wins over an
        // SRU code in the first.
        for (E table : TextSearchOrder(companyType))
        {
            for (const CFieldCodeRow* row = GetFieldCodeTable(table); row->code != -1; ++row)
            {
                if (row->code != 0 && (byNumber ? row->code == number : Folded(row->label) == wanted))
                {
                    code = row->code;
                    return true;
                }
            }
        }
    }
    return false;
}

std::string GetSruFieldCodeText(int code, int companyType, bool* found)
{
    for (E table : CodeSearchOrder(companyType))
    {
        for (const CFieldCodeRow* row = GetFieldCodeTable(table); row->code != -1; ++row)
        {
            // A code may occur in several rows or tables; the first one in the search order
            // supplies the label.
            if (row->code == code)
            {
                if (found)
                    *found = true;
                return row->label;
            }
        }
    }
    if (found)
        *found = false;
    return std::to_string(code);
}

const CFieldCodeRow* GetFieldCodeChoiceTable(int companyType, int column)
{
    if (column == 1)
    {
        switch (companyType)
        {
        case 1: return GetFieldCodeTable(E::Ab1);
        case 2: return GetFieldCodeTable(E::If1);
        case 3: return GetFieldCodeTable(E::Hb1);
        case 4: return GetFieldCodeTable(E::Ef1);
        default: return nullptr;
        }
    }
    // A column other than 1 is treated as column 2. Types 1 and 4 share the Ab2 table, so the
    // version chosen for it applies to both.
    switch (companyType)
    {
    case 1:
    case 4: return GetFieldCodeTable(E::Ab2);
    case 2: return GetFieldCodeTable(E::If2);
    case 3: return GetFieldCodeTable(E::Hb2);
    default: return nullptr;
    }
}
