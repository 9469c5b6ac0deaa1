#pragma once

#include <vector>

#include "tests/app/reach/field_round_trip.h"

namespace roundtrip
{
// The fields whose value is not kept as it was left, by their window's rule:
// derived from other values or a view's choice of the moment, by window
// and field, with the reason.
inline const std::vector<SDerived> kDerived = {
    {"14002", "wxCheckBox:8076", "a filter of the findings shown; a new window shows every kind"},
    {"14002", "wxCheckBox:8077", "a filter of the findings shown; a new window shows every kind"},
    {"14002", "wxCheckBox:8078", "a filter of the findings shown; a new window shows every kind"},
    {"12006", "wxCheckBox:8151",
     "the account summary's columns of the moment: the page remembers the box while it lives, and a page "
     "opened anew (after its close box) starts with the debit and credit columns shown"},
    // The walk moves each field-code box to its first line, "no field code".
    {"account dialog", "wxComboBox:1766",
     "an empty field code of an account with a base account is proposed from the base account when the dialog opens"},
    {"account dialog", "wxComboBox:1772",
     "an empty field code of an account with a base account is proposed from the base account when the dialog opens"},
    {"account dialog", "wxComboBox:1767",
     "an empty field code of an account with a base account is proposed from the base account when the dialog opens"},
    {"account dialog", "wxComboBox:1773",
     "an empty field code of an account with a base account is proposed from the base account when the dialog opens"},
};

// The fields that take a value of their own kind (%d: the round's
// number), or that the walk leaves as they are, by window and field.
inline const std::vector<SFieldRule> kFieldRules = {
    {"11002", "wxTextCtrl:1787", nullptr,
     "a second number series asks for its start number as soon as it is given, before the start number "
     "beside it can be typed; the first series and both start numbers are walked"},
    {"11002", "wxTextCtrl:2670", "4%d", "a start number is a number"},
    {"11002", "wxTextCtrl:2671", "5%d", "a start number is a number"},
    {"11002", "wxTextCtrl:1264", "556123-4567",
     "an organisation number (the field is a plain text field that refuses any other text when it is left)", true},
    {"ProgramSettings dialog", "CPEdit:1758", "1%d", "a margin in millimetres, at most 80"},
    {"ProgramSettings dialog", "CPEdit:1770", "1%d", "a margin in millimetres, at most 80"},
    {"ProgramSettings dialog", "CPEdit:1775", "1%d", "a margin in millimetres, at most 80"},
    {"ProgramSettings dialog", "CPEdit:1780", "1%d", "a margin in millimetres, at most 80"},
    {"guide page 121", "wxTextCtrl:1972", "2024-01-0%d", "the previous fiscal year's start, a date"},
    {"guide page 121", "wxTextCtrl:1304", "2024-12-2%d", "the previous fiscal year's end, a date"},
    {"Margins", "CPEdit:9721", "%d", "a shift of the appendix printout in whole millimetres"},
    {"Margins", "CPEdit:9722", "-%d", "a shift of the appendix printout in whole millimetres, upwards"},
    {"ProgramSettings dialog", "CPEdit:2881", "https://sign%d.example", "an address of a service"},
    {"ProgramSettings dialog", "CPEdit:2883", "https://home%d.example", "an address of a service"},
    {"ProgramSettings dialog", "CPEdit:2884", "https://dir%d.example", "an address of a service"},
    {"ProgramSettings dialog", "CPEdit:2885", "https://min%d.example", "an address of a service"},
    {"account dialog", "CPEdit:1820", "12%d9",
     "an account number: four digits of the class of the account it renumbers, one the chart does not have"},
};
} // namespace roundtrip
