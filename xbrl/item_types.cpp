/*
 * Looks item types up, ignoring letter case, in one small table that decides both which types are
 * supported and which column keyword each gets.
 */
#include "xbrl/item_types.h"

#include "util/value/char_case.h"

namespace xbrl {

namespace {

struct SItemType
{
    std::string_view name;
    const char* columnKind;
};

// The string type must stay first, since IsStringItemType compares with entry 0.
constexpr SItemType kItemTypes[] = {
    {"xbrli:stringItemType", "TEXT"},
    {"xbrli:monetaryItemType", "BELOPP"},
    {"xbrli:sharesItemType", "TAL"},
    {"xbrli:pureItemType", "TAL"},
    {"xbrli:decimalItemType", "TEXT"},
    {"se-gen-base:ErsattningRevisorerUppdragType", "TEXT"},
};

const SItemType* FindItemType(std::string_view itemType)
{
    for (const SItemType& type : kItemTypes)
        if (TextEqualsNoCase(type.name, itemType))
            return &type;
    return nullptr;
}

} // namespace

bool IsStringItemType(std::string_view itemType)
{
    return TextEqualsNoCase(itemType, kItemTypes[0].name);
}

bool IsSupportedItemType(std::string_view itemType, bool isNoteTable)
{
    if (itemType.empty())
        return isNoteTable;
    // An unknown, non-empty type is refused even for a note table.
    return FindItemType(itemType) != nullptr;
}

bool IsTextRow(std::string_view itemType, bool isNoteTable)
{
    return isNoteTable || IsStringItemType(itemType);
}

std::string GetColumnKind(std::string_view itemType)
{
    // An unknown type also gives "TEXT", so the keyword says nothing about support.
    const SItemType* type = FindItemType(itemType);
    return type ? type->columnKind : "TEXT";
}

} // namespace xbrl
