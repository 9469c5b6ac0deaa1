#pragma once

#include <string>
#include <string_view>

// The XBRL item types the template tools understand (the "Datatyp" column
// of an element table) and how each is shown in a report table.
namespace xbrl {

// Whether `itemType` is "xbrli:stringItemType".
bool IsStringItemType(std::string_view itemType);
// Whether the tools can write an element of `itemType`; an empty type only
// for a note-table element (`isNoteTable`).
bool IsSupportedItemType(std::string_view itemType, bool isNoteTable);
// Whether a row is a text row: a string item, or any note-table element.
bool IsTextRow(std::string_view itemType, bool isNoteTable);
// The column keyword of a report table: "BELOPP" for monetary items, "TAL"
// for shares and pure numbers, "TEXT" for everything else.
std::string GetColumnKind(std::string_view itemType);

} // namespace xbrl
