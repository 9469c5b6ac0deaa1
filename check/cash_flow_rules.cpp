/*
 * Checks the signs of cash-flow amounts and of the breakdown of other provisions, and the type
 * chosen in the note on other provisions, all read through a report collector. Fixed tables pair
 * the label a finding shows with the element its value is looked up by. The row checks fetch the
 * values of years 0 and 1, reduce them to a sign through SignOf and add a warning when the sign is
 * the wrong one. The type check raises an error instead and gives its verdict as its return value.
 * The sign checks report through the list alone, so the 1 that two of them answer says nothing
 * about findings.
 */
#include "check/cash_flow_rules.h"

#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "check/document_rules.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/num_types.h"
#include "util/value/res_string.h"

namespace
{
// The one document the cash-flow rows are read from; their findings carry it as document id too.
constexpr const char kCashFlowDocument[] = "KassaflodesanalysIndirektAbstract";
// The choice that calls for a type in the user's own words. It is compared without regard to case,
// but otherwise the text must match in full.
constexpr const char kOtherProvisions[] = "Andra övriga avsättningar";

// Holds pointers to string literals, so the tables need no cleanup and the rows can be passed on
// freely.
struct SRow
{
    // Shown to the user in the finding; it need not be unique within a table.
    const char* label;
    // The lookup key for the collector, and what really identifies the row.
    const char* element;
};

// Amounts paid out, which the statement shows as negative: -500 or 0 passes, 500 gives a warning.
const SRow kK2NotPositive[] = {
    {"Förvärv av finansiella anläggningstillgångar", "InvesteringFinansiellaAnlaggningstillgangar"},
    {"Betald inkomstskatt", "BetaldSkatt"},
    {"Utbetald utdelning", "UtbetaldUtdelningKassaflode"},
    {"Amortering av skuld", "AmorteringSkuld"},
    {"Förvärv av immateriella anläggningstillgångar", "InvesteringImmateriellaAnlaggningstillgangar"},
    {"Förvärv av materiella anläggningstillgångar", "InvesteringMateriellaAnlaggningstillgangar"},
};

// "Lämnade koncernbidrag" stands twice with different elements, one for investing and one for
// financing. Both are checked, and their findings read the same because only the label goes into
// the text.
const SRow kK3NotPositive[] = {
    {"Förvärv av förvaltningsfastigheter", "ForvarvForvaltningsfastigheter"},
    {"Amortering av pensionsskuld", "AmortoringPensionsskuld"},
    {"Förvärv av andelar i intresseföretag och gemensamt styrda företag", "ForvarvIntresseforetagGemensamtStyrdaForetag"},
    {"Förvärv av andelar i koncernföretag", "ForvarvAndelarKoncernforetag"},
    {"Lämnade tillskott", "LamnadeKapitaltillskottInvesteringsverksamheten"},
    {"Förvärv av immateriella anläggningstillgångar", "InvesteringImmateriellaAnlaggningstillgangar"},
    {"Förvärv av rörelse i form av inkråm", "ForvarvRorelseInkram"},
    {"Lämnade koncernbidrag", "LamnadeKoncernbidragInvesteringsverksamheten"},
    {"Förvärv av ägarintressen i övriga företag", "ForvarvAgarintressenOvrigaForetag"},
    {"Förvärv av övriga finansiella anläggningstillgångar", "ForvarvOvrigaFinansiellaAnlaggningstillgangar"},
    {"Lämnade koncernbidrag", "ForandringKassaflodeLamnadeKoncernbidragFinansieringsverksamheten"},
    {"Förvärv av övriga materiella anläggningstillgångar", "ForvarvOvrigaMateriellaAnlaggningstillgangar"},
    {"Inlösta aktieoptioner", "InlostaAktieoptioner"},
    {"Utbetald utdelning", "UtbetaldUtdelningKassaflode"},
    {"Amortering av skuld", "AmorteringSkuld"},
    {"Lämnade lån till koncernföretag", "LamnadeLanKoncernforetag"},
    {"Emissionsutgifter", "Emissionsutgifter"},
    {"Återköp av egna aktier inklusive transaktionsutgifter", "AterkopEgnaAktier"},
    {"Amortering av leasingskuld", "AmorteringLeasingskuld"},
};

// The K2 row "Erlagd ränta" stands in this list but must not be positive.
const SRow kK2NotNegative[] = {
    {"Nyemission", "NyemissionKassaflode"},
    {"Avyttring/amortering av finansiella anläggningstillgångar", "ForsaljningFinansiellaAnlaggningstillgangar"},
    {"Avyttring av materiella anläggningstillgångar", "ForsaljningMateriellaAnlaggningstillgangar"},
    {"Erlagd ränta", "ErlagdRanta"},
    {"Erhållen utdelning", "ErhallenUtdelning"},
    {"Upptagna lån", "UpptagnaLan"},
    {"Erhållen ränta", "ErhallenRanta"},
    {"Erhållna aktieägartillskott", "ErhallnaAktieagartillskottKassaflode"},
};

// Unlike the K2 list above, this one has no exception: every row goes to CheckCashFlowRowPositive.
const SRow kK3NotNegative[] = {
    {"Avyttring av immateriella anläggningstillgångar", "ForsaljningImmateriellaAnlaggningstillgangar"},
    {"Erhållna amorteringar från koncernföretag", "ErhallnaAmorteringarKoncernforetag"},
    {"Emission av konvertibellån", "EmissionKonvertibellan"},
    {"Utställda aktieoptioner", "UtstalldaAktieoptioner"},
    {"Gottgörelse från pensionsstiftelse", "GottgorelsePensionsstiftelse"},
    {"Avyttring av andelar i koncernföretag", "ForsaljningKoncernforetag"},
    {"Överlåtelse av egna aktier", "OverlatelseEgnaAktier"},
    {"Avyttring av andelar i intresseföretag och gemensamt styrda företag", "ForsaljningIntresseforetagGemensamtStyrdaForetag"},
    {"Avyttring av rörelse i form av inkråm", "ForsaljningRorelseInkram"},
    {"Avyttring av förvaltningsfastigheter", "ForsaljningForvaltningsfastigheter"},
    {"Avyttring av övriga materiella anläggningstillgångar", "ForsaljningOvrigaMateriellaAnlaggningstillgangar"},
    {"Avyttring av ägarintressen i övriga företag", "ForsaljningAgarintressenOvrigaForetag"},
    {"Erhållna koncernbidrag", "ForandringKassaflodeErhallnaKoncernbidragFinansieringsverksamheten"},
    {"Emission av inlösningsbara preferensaktier", "EmissionInlosningsbaraPreferensaktier"},
    {"Avyttring av övriga finansiella anläggningstillgångar", "ForsaljningOvrigaFinansiellaAnlaggningstillgangar"},
    {"Nyemission", "NyemissionKassaflode"},
    {"Upptagna lån", "UpptagnaLan"},
    {"Erhållna tillskott", "ErhallnaAktieagartillskottKassaflode"},
};

// These elements are incomplete as keys: CheckProvisionRowPositive appends a colon and the table
// number. Amounts used and reversed are expected without a minus sign, just like the year's
// provisions.
const SRow kProvisionRows[] = {
    {"Årets avsättningar", "NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningarSpecifikationPeriodensAvsattningar"},
    {"Under året ianspråktagna belopp", "NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningarSpecifikationIanspraktagnaBelopp"},
    {"Under året återförda belopp", "NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningarSpecifikationAterfordaBelopp"},
};

// The sign of a value text: 1 above zero, -1 below, 0 zero, empty or not a number.
int SignOf(const std::string& text)
{
    // Empty and unreadable texts both count as 0, so neither can cause a sign warning. "-12" gives
    // -1 and "12" gives 1.
    if (text.empty())
        return 0;
    CNum2 value;
    if (!value.Parse(text, kNumSepLocale, kNumSepLocale) || !value.IsValue())
        return 0;
    return value > CNum2(0) ? 1 : value < CNum2(0) ? -1 : 0;
}

void AddSignFinding(CCheckList& list, int code, int referenceId, int textId, const std::string& label, int advice,
                    int group, const std::string& documentId)
{
    // The label is formatted into the loaded text, and the tab puts the reference into field 1.
    // The document id goes along unchanged, which is how findings with equal texts from different
    // provision tables can be told apart.
    list.AddCheck(std::make_unique<CDigitalARCheck>(kCheckWarning, code, "\t" + LoadResString(referenceId),
                                                    FormatArgs(LoadResString(textId), label), advice, group,
                                                    documentId));
}
} // namespace

bool CheckOtherProvisionRow(const IReportCollector& collector, CCheckList& list, bool digitalFiling,
                            const std::string& setId, const std::string& typeKey, const std::string& otherTypeKey)
{
    // A row the report does not have counts as right, so the caller can ask for a fixed number of
    // rows without knowing how many exist.
    if (!digitalFiling || !collector.HasDocumentId("NotOvrigaAvsattningar") || !collector.HasValueSet(setId))
        return true;
    const std::string type = collector.GetDocumentValue(setId, typeKey);
    const std::string other = collector.GetDocumentValue(setId, otherTypeKey);
    const bool otherChoice = TextEqualsNoCase(type, kOtherProvisions);
    // Exactly one way of naming the type must be used. A listed type with an empty own type is
    // right, and so is "Andra övriga avsättningar" with an own type filled in. Wrong are an own
    // type beside a listed or empty choice, "Andra övriga avsättningar" without an own type, and a
    // row where both are empty.
    const bool wrong = (!other.empty() && !otherChoice) || (other.empty() && otherChoice) || (type.empty() && other.empty());
    if (!wrong)
        return true;
    // The row's value-set id serves as the document id, so the finding points at the single row
    // and not at the whole note.
    list.AddCheck(std::make_unique<CDigitalARCheck>(kCheckError, 82, "\t" + LoadResString(check_text::kOtherProvisionsWrong),
                                                    LoadResString(check_text::kOtherProvisionsWrongText),
                                                    check_text::kAdviceOtherProvisionsWrong, 60, setId));
    return false;
}

bool CheckOtherProvisionsNote(const IReportCollector& collector, CCheckList& list, bool digitalFiling,
                              bool newestK3Template)
{
    // Both keys end in a colon because the row number is appended in the loop. The two templates
    // name the same fields differently, so the keys must be switched together.
    const std::string typeKey = newestK3Template ? "NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningarList:"
                                                 : "OvrigaAvsattningarSpecifikationAvsattningTyp:";
    const std::string otherKey =
        newestK3Template ? "NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningarSpecifikationAndraOvrigaAvsattningarTyp:"
                         : "OvrigaAvsattningarSpecifikationAndraOvrigaAvsattningarTyp:";
    bool allRight = true;
    for (int row = 0; row < 4; ++row)
    {
        const std::string n = std::to_string(row);
        // The call stands before `&& allRight` so that it runs for each row; the other way round,
        // the first wrong row would short-circuit the rest and hide their findings. Row 2 reads
        // the set "OvrigaAvsattningar_Typ_2" with keys ending in ":2".
        allRight = CheckOtherProvisionRow(collector, list, digitalFiling, "OvrigaAvsattningar_Typ_" + n, typeKey + n,
                                          otherKey + n) &&
                   allRight;
    }
    return allRight;
}

bool IsCashFlowValuePositive(const std::string& element, int year, const IReportCollector& collector)
{
    return SignOf(collector.GetDocumentValueForYear(kCashFlowDocument, element, year)) > 0;
}

bool IsCashFlowValueNegative(const std::string& documentId, const std::string& element, int year,
                             const IReportCollector& collector)
{
    // Takes the document id, unlike its positive counterpart, because the provision tables are
    // tested through it as well as the cash-flow statement.
    return SignOf(collector.GetDocumentValueForYear(documentId, element, year)) < 0;
}

void CheckCashFlowRowNegative(const IReportCollector& collector, CCheckList& list, const std::string& element,
                              const std::string& label)
{
    // Zero and empty values pass. A row that is positive in both years still gives one warning,
    // since the two years are joined in one condition.
    if (IsCashFlowValuePositive(element, 0, collector) || IsCashFlowValuePositive(element, 1, collector))
        AddSignFinding(list, 84, check_text::kNegativeExpected, check_text::kNegativeExpectedText, label,
                       check_text::kAdviceNegativeExpected, 62, kCashFlowDocument);
}

void CheckCashFlowRowPositive(const IReportCollector& collector, CCheckList& list, const std::string& element,
                              const std::string& label)
{
    // The mirror of CheckCashFlowRowNegative, with its own code and group, so the two kinds of
    // sign warning form separate chains in the list.
    if (IsCashFlowValueNegative(kCashFlowDocument, element, 0, collector) ||
        IsCashFlowValueNegative(kCashFlowDocument, element, 1, collector))
        AddSignFinding(list, 85, check_text::kPositiveExpected, check_text::kPositiveExpectedText, label,
                       check_text::kAdvicePositiveExpected, 63, kCashFlowDocument);
}

void CheckCashFlowNegativeRows(const IReportCollector& collector, CCheckList& list, int regime)
{
    if (regime == 2)
        for (const SRow& row : kK2NotPositive)
            CheckCashFlowRowNegative(collector, list, row.element, row.label);
    else if (regime == 3)
        for (const SRow& row : kK3NotPositive)
            CheckCashFlowRowNegative(collector, list, row.element, row.label);
}

void CheckCashFlowPositiveRows(const IReportCollector& collector, CCheckList& list, int regime)
{
    if (regime == 2)
        for (const SRow& row : kK2NotNegative)
        {
            // Paid interest is an outflow, so it goes to the opposite check. The element is
            // wrapped in std::string because comparing two `const char*` would compare addresses,
            // not text.
            if (std::string(row.element) == "ErlagdRanta")
                CheckCashFlowRowNegative(collector, list, row.element, row.label);
            else
                CheckCashFlowRowPositive(collector, list, row.element, row.label);
        }
    else if (regime == 3)
        for (const SRow& row : kK3NotNegative)
            CheckCashFlowRowPositive(collector, list, row.element, row.label);
}

int CheckCashFlowRows(const IReportCollector& collector, CCheckList& list, int regime)
{
    // The order decides which group of warnings comes first when the list holds neither group yet.
    CheckCashFlowNegativeRows(collector, list, regime);
    CheckCashFlowPositiveRows(collector, list, regime);
    return 1;
}

void CheckProvisionRowPositive(const IReportCollector& collector, CCheckList& list, const std::string& element,
                               const std::string& label)
{
    // Each table is judged by itself, so one row can give up to four warnings.
    for (int table = 0; table < 4; ++table)
    {
        const std::string documentId = FormatArgs("OvrigaAvsattningar_Table_%d", table);
        // For table 2 the key ends in ":2" and the document is "OvrigaAvsattningar_Table_2"; the
        // number must be the same in both.
        const std::string key = FormatArgs("%s:%d", element, table);
        // Shares code 85 and group 63 with the cash-flow rows that must not be negative, so these
        // warnings join the same chain.
        if (IsCashFlowValueNegative(documentId, key, 0, collector) || IsCashFlowValueNegative(documentId, key, 1, collector))
            AddSignFinding(list, 85, check_text::kProvisionPositiveExpected, check_text::kPositiveExpectedText, label,
                           check_text::kAdvicePositiveExpected, 63, documentId);
    }
}

int CheckProvisionSpecification(const IReportCollector& collector, CCheckList& list, int regime)
{
    if (regime != 3)
        return 1;
    for (const SRow& row : kProvisionRows)
        CheckProvisionRowPositive(collector, list, row.element, row.label);
    return 1;
}
