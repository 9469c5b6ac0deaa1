#pragma once

#include <string>
#include <vector>

class CArFieldMan;

// One line of "Hämta grunduppgifter": a field and its current value.
struct CFieldPickerLine
{
    std::string name;
    std::string value; // on one line
    bool operator==(const CFieldPickerLine&) const = default;
};

// The standard and company fields in the manager's order (unnamed ones left
// out, the logos too with digital filing), then the officers: "VD",
// "Styrelseordf." and one numbered line per board member of each role.
std::vector<CFieldPickerLine> BuildFieldPickerLines(const CArFieldMan& fields, bool digitalFiling);

// Whether a value may be inserted as an amount: empty or a whole number.
bool IsWholeNumberValue(const std::string& value);

// Why the field may not go into the target (empty: it may): the logos only
// go into tables.
std::string FieldTransferRefusal(const std::string& name, bool textTarget);

// The placeholder inserted for a picked field.
std::string FieldPlaceholder(const std::string& name, bool asAmount);
