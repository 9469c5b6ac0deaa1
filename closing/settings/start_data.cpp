/*
 * Tells whether a board member carries one of the flags 9-15 and which role number an assignment
 * text stands for.
 */
#include "closing/settings/start_data.h"

#include "util/value/char_case.h"

bool CStartBoardMember::HasAnyFlag() const
{
    for (bool flag : flags)
    {
        if (flag)
            return true;
    }
    return false;
}

int GetBoardRoleFromText(const std::string& text)
{
    // The whole text must match, so "Rev. supp." and "Rev. supp" both need an entry to give 7.
    static const struct
    {
        const char* text;
        int role;
    } kRoles[] = {
        {"Styrelseordf.", 1},        {"Styrelseled.", 2},    {"Styrelsesuppleant", 3},
        {"Arbetstagarerepr", 4},     {"Aukt. rev.", 5},      {"Aukt. rev", 5},
        {"Godk. rev.", 6},           {"Rev. supp.", 7},      {"Rev. supp", 7},
        {"Redovisningskonsult", 8},  {"Likvidator", 9},      {"Likvidatorssuppleant", 10},
    };
    for (const auto& entry : kRoles)
    {
        if (TextEqualsNoCase(text, entry.text))
            return entry.role;
    }
    return 0;
}
