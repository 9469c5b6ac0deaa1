#pragma once

#include <array>
#include <string>
#include <vector>

// The links between the main closing appendices and the balance-sheet rows
// when a new closing takes the templates of a newer year.
namespace relink
{
struct SMainAppendix
{
    std::string title;
    std::string linkedName; // the balance-sheet row it documents
    int linkedRowId = -1;
    bool hasNode = true;    // its appendix-tree node was found
    std::string nodeText;
    std::array<int, 10> nodeRowLinks;
    SMainAppendix() { nodeRowLinks.fill(-1); }
};

struct SBalanceRow
{
    int kind = 0;
    std::string text; // may hold "\r\n"
    int id = -1;
};

// True when one of "Varulager", "Obligationslån", "Överkursfond",
// "Periodiseringsfonder", "Kassa och bank", "Råvaror" has exactly one main
// appendix and exactly one balance-sheet row of kind 1 and they are linked
// to different rows.
bool AppendixRowLinksNeedUpdate(const std::vector<SMainAppendix>& appendices, const std::vector<SBalanceRow>& rows);

// Renames and relinks the main appendices by the regime's table (2 K2, 3
// K3); each entry in table order sees the names the entries before it gave.
void UpgradeAppendixRowLinks(std::vector<SMainAppendix>& appendices, int regime);
} // namespace relink
