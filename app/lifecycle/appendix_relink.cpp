/*
 * Moves main appendices from old balance-sheet row names and ids to new ones.
 * UpgradeAppendixRowLinks picks a table by regime and rewrites the matching appendices in place.
 * AppendixRowLinksNeedUpdate changes nothing: it looks up a few names among appendices and balance
 * rows and reports whether a link disagrees. Neither calls the other.
 */
#include "app/lifecycle/appendix_relink.h"

#include "util/value/str_search.h"

namespace relink
{
namespace
{
struct SRelink
{
    const char* oldName;
    int onlyRowId; // -1: any
    const char* newName; // null: the same
    int newRowId;
};

// The two tables differ in more than spelling, so an entry cannot simply be copied across: "Övriga
// skulder" moves here from row 111 to 110 under its old name, while kK3 renames it whatever its
// row.
constexpr SRelink kK2[] = {
    {"Koncessioner, patent och likn rättigheter", -1,
     "Koncessioner, patent, licenser, varumärken samt liknande rättigheter", 7},
    {"Maskiner och tekniska anläggningar", -1, "Maskiner och andra tekniska anläggningar", 15},
    {"Råvaror och förnödenheter", -1, nullptr, 33},
    {"Kortfristiga placeringar", -1, "Övriga kortfristiga placeringar", 47},
    {"Skulder till koncernföretag", 99, nullptr, 96},
    {"Skulder till koncernföretag", 109, nullptr, 107},
    {"Övriga skulder", 111, nullptr, 110},
    {"Övriga maskiner och inventarier", -1, "Övriga materiella anläggningstillgångar", 301},
};

constexpr SRelink kK3[] = {
    {"Koncessioner, patent och likn rättigheter", -1,
     "Koncessioner, patent, licenser, varumärken samt likn rättigheter", 7},
    {"Maskiner och tekniska anläggningar", -1, "Maskiner och andra tekniska anläggningar", 15},
    {"Råvaror och förnödenheter", -1, nullptr, 33},
    {"Skattefordringar", -1, "Aktuell skattefordran", 43},
    {"Kortfristiga placeringar", -1, "Övriga kortfristiga placeringar", 147},
    {"Skulder till koncernföretag", 99, nullptr, 96},
    {"Skulder till koncernföretag", 109, nullptr, 107},
    {"Övriga skulder", -1, "Övriga kortfristiga skulder", 110},
};

bool Contains(const std::string& text, const char* part)
{
    return FindTextPos(text, part, 0, false) >= 0;
}

// The break is removed without a space in its place, so "Varu" and "lager" on two lines become
// "Varulager", which a search for the whole name can find.
std::string WithoutLineBreaks(std::string text)
{
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 2);
    return text;
}

template <size_t N>
void Apply(std::vector<SMainAppendix>& appendices, const SRelink (&table)[N])
{
    for (SMainAppendix& appendix : appendices)
    {
        if (!appendix.hasNode)
            continue;
        // The loop does not stop at a hit, and later entries see the new name and row. "Skulder
        // till koncernföretag" at row 99 becomes 96, which the entry for 109 then passes by. A new
        // entry must not match an earlier entry's result by accident.
        for (const SRelink& entry : table)
        {
            if (CompareNoCase(appendix.linkedName, entry.oldName) != 0)
                continue;
            if (entry.onlyRowId != -1 && appendix.linkedRowId != entry.onlyRowId)
                continue;
            const std::string name = entry.newName ? entry.newName : appendix.linkedName;
            appendix.nodeText = name;
            // The links the node had are dropped; the new row goes first, where
            // AppendixRowLinksNeedUpdate reads it.
            appendix.nodeRowLinks.fill(-1);
            appendix.nodeRowLinks[0] = entry.newRowId;
            appendix.linkedName = name;
            appendix.linkedRowId = entry.newRowId;
        }
    }
}
} // namespace

bool AppendixRowLinksNeedUpdate(const std::vector<SMainAppendix>& appendices, const std::vector<SBalanceRow>& rows)
{
    for (const char* name :
         {"Varulager", "Obligationslån", "Överkursfond", "Periodiseringsfonder", "Kassa och bank", "Råvaror"})
    {
        int appendixRow = -1;
        int appendixCount = 0;
        for (const SMainAppendix& appendix : appendices)
        {
            if (!Contains(appendix.title, name))
                continue;
            ++appendixCount;
            appendixRow = -1;
            // A node without any link keeps -1 and so disagrees with a balance row of any other
            // id.
            for (int link : appendix.nodeRowLinks)
                if (link != -1)
                {
                    appendixRow = appendix.nodeRowLinks[0];
                    break;
                }
        }
        int rowId = -1;
        int rowCount = 0;
        for (const SBalanceRow& row : rows)
            if (row.kind == 1 && Contains(WithoutLineBreaks(row.text), name))
            {
                ++rowCount;
                rowId = row.id;
            }
        // A name found in several appendices or rows, or in none, decides nothing. One appendix
        // linked to row 30 and one matching row with id 33 give true.
        if (appendixCount == 1 && rowCount == 1 && appendixRow != rowId)
            return true;
    }
    return false;
}

void UpgradeAppendixRowLinks(std::vector<SMainAppendix>& appendices, int regime)
{
    // Any other regime leaves the appendices as they are.
    if (regime == 2)
        Apply(appendices, kK2);
    else if (regime == 3)
        Apply(appendices, kK3);
}
} // namespace relink
