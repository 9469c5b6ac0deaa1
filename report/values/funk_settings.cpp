/*
 * Holds the standard rows of the income statement by function and maintains the stored settings
 * that refer to them by index. CRRFunkSettings works directly on a CFunctionStatementTable, so a
 * change made through it is a change in that table. After a closing has been read, AfterRead fills
 * empty texts and then brings older default texts up to date in a fixed order.
 */
#include "report/values/funk_settings.h"

#include "closing/bokf_data.h"
#include "util/value/char_case.h"

namespace
{
// The position in the table is the storage index, while the type identifies the kind of row, and
// the two do not run in step: index 11 has type 21 and index 22 has type 20. Moving an entry would
// attach stored settings to another row.
struct CStandardRow
{
    const char* swedish;
    const char* english;
    int type;
};

// The 24 standard rows in the order of the stored settings.
const CStandardRow kStandardRows[CRRFunkSettings::kRows] = {
    {"Nettoomsättning", "Net sales", 1},
    {"Kostnad för sålda varor", "Costs of goods sold", 2},
    {"Bruttoresultat", "Gross profit", 3},
    {"Försäljningskostnader", "Selling expenses", 4},
    {"Administrationskostnader", "Administrative expenses", 5},
    {"Forsknings- och utvecklingskostnader", "Research and development costs", 6},
    {"Jämförelsestörande poster", "Items affecting comparability", 7},
    {"Övriga rörelseintäkter", "Other operating income", 8},
    {"Övriga rörelsekostnader", "Other operating expenses", 9},
    {"Rörelseresultat", "Operating profit ", 10},
    {"Resultat från finansiella poster", "Profit from financial items", 11},
    {"Resultat från andelar i koncernföretag", "Profit from participations in group companies", 21},
    {"Resultat från andelar i intresseföretag och gemensamt styrda företag",
     "Income from participations in associated companies and jointly controlled entities", 22},
    {"Resultat från övriga värdepapper och fordringar som är anläggningstillgångar",
     "Profit from other securities and receivables accounted for as non-current assets", 23},
    {"Övriga ränteintäkter och liknande resultatposter", "Other interest income and similar profit items", 13},
    {"Räntekostnader och liknande resultatposter", "Interest expense and similar profit items", 14},
    {"Resultat efter finansiella poster", "Profit after financial items", 15},
    {"Extraordinära intäkter och kostnader", "Extraordinary income and expenses ", 16},
    {"Tamrellsdispositioner", "Appropriations", 17},
    {"Resultat före skatt", "Profit before tax", 18},
    {"Skatt på årets resultat", "Tax on profit for the year", 19},
    {"Övriga skatter", "Other taxes", 24},
    {"Årets resultat", "Net profit for the year", 20},
    {"Resultat från övriga företag som det finns ägarintresse i",
     "Results from other companies with participating interest", 25},
};

// Has to match the joined default text of index 14 apart from case, or FixInterestIncomeText finds
// nothing to replace.
constexpr const char* kOtherInterest =
    "Övriga ränteintäkter och liknande resultatposter^^Other interest income and similar profit items";
constexpr const char* kInterestK3 = "Ränteintäkter och liknande resultatposter^^Interest income and similar profit items";
// The two limits are tested differently, the first inclusive and the second exclusive. A file of
// version 133 skips UpgradeTexts but still gets the interest wording.
constexpr int kUpgradeTextsUpTo = 132;
constexpr int kInterestFixBefore = 135;
} // namespace

std::string FunkDefaultText(int index)
{
    if (index < 0 || index >= CRRFunkSettings::kRows)
        return std::string();
    return std::string(kStandardRows[index].swedish) + "^^" + kStandardRows[index].english;
}

int FunkStandardType(int index)
{
    return index < 0 || index >= CRRFunkSettings::kRows ? -1 : kStandardRows[index].type;
}

std::string GetStandardRowList()
{
    std::string list;
    for (int i = 0; i < CRRFunkSettings::kRows; ++i)
    {
        if (i > 0)
            list += '\t';
        // The first entry reads "Nettoomsättning^^Net sales;1".
        list += FunkDefaultText(i) + ";" + std::to_string(kStandardRows[i].type);
    }
    return list;
}

CRRFunkSettings::CRRFunkSettings(CFunctionStatementTable* table)
    : m_table(table ? table : &GetClosing().m_functionStatement)
{
}

void CRRFunkSettings::Reset()
{
    for (int i = 0; i < kRows; ++i)
    {
        CurrentAllocation(i).SetEmpty();
        PreviousAllocation(i).SetEmpty();
        ShowZero(i) = false;
    }
    SetDefaultTexts();
}

void CRRFunkSettings::SetDefaultTexts()
{
    for (int i = 0; i < kRows; ++i)
        Text(i) = FunkDefaultText(i);
}

void CRRFunkSettings::FixInterestIncomeText(bool k3)
{
    if (!k3)
        return;
    for (int i = 0; i < kRows; ++i)
    {
        // Only a text equal to the whole default is replaced, so wording the user has changed
        // stays.
        if (TextEqualsNoCase(Text(i), kOtherInterest))
            Text(i) = kInterestK3;
    }
}

void CRRFunkSettings::UpgradeTexts()
{
    for (int i = 0; i < kRows; ++i)
    {
        // A text is compared with the Swedish name of its own index only. One that has been
        // edited, or already holds the English part, is left alone.
        if (TextEqualsNoCase(Text(i), kStandardRows[i].swedish))
            Text(i) = FunkDefaultText(i);
    }
}

void CRRFunkSettings::AfterRead(int fileVersion, bool k3)
{
    for (int i = 0; i < kRows; ++i)
    {
        if (Text(i).empty())
            Text(i) = FunkDefaultText(i);
    }
    // The upgrade comes first because the interest fix recognises only the full text with "^^". In
    // a K3 file of version 120, a bare "Övriga ränteintäkter och liknande resultatposter" is first
    // completed and then replaced by the K3 wording.
    if (fileVersion <= kUpgradeTextsUpTo)
        UpgradeTexts();
    if (fileVersion < kInterestFixBefore)
        FixInterestIncomeText(k3);
}
