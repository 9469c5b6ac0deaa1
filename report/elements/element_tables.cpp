/*
 * Applies two fixed tables: Swedish choice texts paired with taxonomy member names, and rules that
 * bring the rows of balance sheet and income statement templates up to date. The list functions
 * find a table by element name and hand it out as text joined with line feeds, where a choice and
 * its member share the same position. Template updates go from UpdateTemplatesForTaxonomy over
 * each row to UpdateTemplateRow, which tries the rules in table order. ElementTableNames collects
 * the names both tables use.
 */
#include "report/elements/element_tables.h"

#include <vector>

#include "util/value/char_case.h"

namespace
{
// Neither pointer may be null. A choice without a member has an empty string, which keeps its
// place in the joined list.
struct CChoice
{
    const char* text;
    const char* member;
};

struct CList
{
    // Written without any part up to '#', because FindList cuts that from the name before it
    // compares.
    const char* key;
    bool prefixKey; // the key is compared with the beginning of the name
    std::vector<CChoice> choices;
};

// The table is built on the first call and lives until the program ends, so the pointers FindList
// returns stay valid.
const std::vector<CList>& Lists()
{
    static const std::vector<CList> lists = {
        {"RevisorerRevisionsforetagUppdragList",
         false,
         {{"Revisionsuppdrag", "RevisorerRevisionsforetagUppdragRevisionsuppdragMember"},
          {"Revisionsverksamhet utöver revisionsuppdraget",
           "RevisorerRevisionsforetagUppdragRevisionsverksamhetUtoverRevisionsuppdragetMember"},
          {"Skatterådgivning", "RevisorerRevisionsforetagUppdragSkatteradgivningMember"},
          {"Övriga tjänster", "RevisorerRevisionsforetagOvrigaTjansterMember"}}},
        {"IntresseforetagGemensamtStyrdaForetagList",
         false,
         {{"Intresseföretag", "ForetagTypIntresseforetagMember"},
          {"Gemensamt styrt företag", "ForetagTypGemensamtStyrtForetagMember"}}},
        {"IntresseforetagGemensamtStyrdaForetagAgandeformList",
         false,
         {{"Direkt ägandeform", "ForetagAgandeformDirektMember"},
          {"Indirekt ägandeform", "ForetagAgandeformIndirektMember"}}},
        {"OvrigaAvsattningarList:",
         true,
         {{"Garantiåtaganden", "AvsattningarGarantiatagandenMember"},
          {"Ersättning till anställda", "AvsattningarErsattningAnstalldaMember"},
          {"Förlustkontrakt", "AvsattningarForlustkontraktMember"},
          {"Omstruktureringsåtgärder", "AvsattningarOmstruktureringsatgarderMember"},
          {"Tvister", "AvsattningarTvisterMember"},
          // The other provisions have no member of their own.
          {"Andra övriga avsättningar", ""}}},
        {"SkulderAvsattningarList",
         false,
         {{"Obligationslån", "SkulderAvsattningarObligationslanMember"},
          {"Checkräkningskredit", "SkulderAvsattningarCheckrakningskreditMember"},
          {"Övriga skulder till kreditinstitut", "SkulderAvsattningarOvrigaSkulderKreditinstitutMember"},
          {"Skulder till koncernföretag", "SkulderAvsattningarSkuldKoncernforetagMember"},
          {"Skulder till intresseföretag och gemensamt styrda företag",
           "SkulderAvsattningarIntresseGemensamtStyrdaForetagMember"},
          {"Skulder till övriga företag som det finns ett ägarintresse i",
           "SkulderAvsattningarOvrigaForetagAgarintresseMember"},
          {"Övriga skulder", "SkulderAvsattningarOvrigaSkulderMember"},
          {"Avsättning för pensioner", "SkulderAvsattningarAvsattningPensionerMember"},
          {"Övriga avsättningar", "SkulderAvsattningarOvrigaAvsattningarMember"}}},
        {"StalldaSakerheterList",
         false,
         {{"Företagsinteckningar", "StalldaSakerheterForetagsinteckningarMember"},
          {"Fastighetsinteckningar", "StalldaSakerheterFastighetsinteckningarMember"},
          {"Tomträttsinteckningar", "StalldaSakerheterTomtrattsinteckningarMember"},
          {"Skeppsinteckningar", "StalldaSakerheterSkeppsinteckningarMember"},
          {"Luftfartygsinteckningar", "StalldaSakerheterLuftfartygsinteckningarMember"},
          {"Andra inteckningar", "StalldaSakerheterAndraInteckningarMember"},
          {"Transportfordon med äganderättsförbehåll", "StalldaSakerheterTransportfordonAganderattsforbehallMember"},
          {"Maskiner och inventarier med äganderättsförbehåll",
           "StalldaSakerheterMaskinerInventarierAganderattsforbehallMember"},
          {"Andra tillgångar med äganderättsförbehåll",
           "StalldaSakerheterAktierAndraTillgangarAganderattsforbehallMember"},
          {"Aktier i dotterföretag", "StalldaSakerheterAktierDotterbolagMember"},
          {"Aktier i annat än dotterföretag", "StalldaSakerheterAktierAnnatAnDotterbolagMember"},
          {"Obligationer", "StalldaSakerheterObligationerMember"},
          {"Andra värdepapper", "StalldaSakerheterAndraVardepapperAnAktierObligationerMember"},
          {"Belånade fordringar", "StalldaSakerheterBelanadeFordringarMember"},
          {"Kundfordringar", "StalldaSakerheterKundfordringarMember"},
          {"Spärrade bankmedel", "StalldaSakerheterSparradeBankmedelMember"},
          {"Bankräkningar", "StalldaSakerheterBankrakningarMember"},
          {"Varulager", "StalldaSakerheterVarulagerMember"},
          {"Andra ställda säkerheter", "StalldaSakerheterAndraStalldaSakerheterMember"}}},
        {"ModerforetagTypList",
         false,
         {{"Moderföretag i den största koncernen", "ForetagTypModerforetagIStorstaKoncernenMember"},
          {"Närmaste moderföretag som upprättar koncernredovisning",
           "ForetagTypModerforetagNarmasteUpprattarKoncernredovisningMember"},
          {"Moderföretag", "ForetagTypModerforetagMember"}}},
    };
    return lists;
}

// Returns the first list that matches, or null. With the prefix key,
// "x#OvrigaAvsattningarList:abc" is cut to "OvrigaAvsattningarList:abc" and matches; the same name
// without the colon does not. The other keys must equal the whole name, apart from case.
const CList* FindList(const std::string& listElementName)
{
    std::string name = listElementName;
    StripElementPrefix(name);
    for (const CList& list : Lists())
    {
        const bool match = list.prefixKey ? MatchPrefixNoCase(name, list.key) != std::string::npos
                                          : TextEqualsNoCase(name, list.key);
        if (match)
            return &list;
    }
    return nullptr;
}

// Empty lines are kept, also at the start and the end, because positions carry the meaning:
// "\nA\n" gives three parts, of which the first and the last are empty. An empty text gives one
// empty part.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;)
    {
        const size_t end = text.find('\n', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// ---- Taxonomy row updates ---------------------------------------------------

enum class EChange
{
    // Replaces the texts the rule gives and, if the rule asks for it, empties the account
    // interval.
    kTexts,
    // Does the same, then gives the row its new element name. The rule must have newElementName,
    // which is assigned without a test.
    kRename,
    // Adds a row after the matching one, whose own content the rule leaves alone.
    kInsertReserve,
    // Replaces the English text only while it still equals englishBefore, so any other wording in
    // the template survives.
    kEnglishIfEquals,
};

// A rule applies when the statement, the regime and the element name all fit; the name is compared
// without regard to case.
struct CRule
{
    bool balanceSheet;
    int regime; // 0 any
    const char* elementName;
    EChange change;
    const char* swedish; // null: unchanged
    const char* english; // null: unchanged
    const char* newElementName = nullptr;
    bool clearInterval = false;
    const char* englishBefore = nullptr;
};

// An element may have several rules, one for each regime or statement, as
// EjRegistreratAktiekapital has for 3 and 2. Line breaks in the texts are written as a lone CR,
// which NormaliseBreaks can widen to CR LF.
const std::vector<CRule>& Rules()
{
    static const std::vector<CRule> rules = {
        {true, 0, "AndelarIntresseforetagGemensamtStyrdaForetag", EChange::kEnglishIfEquals, nullptr,
         "Participations in associated companies and \rjointly controlled entities", nullptr, false,
         "Participations in associated companies and jointly controlled entities"},
        {true, 3, "ForskottImmateriellaAnlaggningstillgangar", EChange::kRename,
         "Pågående utvecklingsarbeten och förskott avseende \rimmateriella anläggningstillgångar",
         "Ongoing development work and advance payments \rfor intangible assets",
         "PagaendeUtvecklingsarbetenForskottImmateriellaAnlaggningstillgangar"},
        {true, 3, "Kapitalandelsfond", EChange::kTexts, "Kapitalandelsfond", "Equity method reserve", nullptr, true},
        {true, 3, "EjRegistreratAktiekapital", EChange::kInsertReserve, nullptr, nullptr},
        {true, 2, "EjRegistreratAktiekapital", EChange::kInsertReserve, nullptr, nullptr},
        {true, 2, "Overkursfond", EChange::kTexts, "Fri överkursfond", nullptr},
        {true, 2, "AvsattningarPensionerLiknandeForpliktelserEnligtLag", EChange::kTexts,
         "Avsättningar för pensioner och liknande förpliktelser enligt \rlagen om tryggande av pensionsutfästelse m.m.",
         nullptr},
        {true, 2, "OvrigaAvsattningarPensionerLiknandeForpliktelser", EChange::kTexts,
         "Övriga avsättningar för pensioner och liknande\rförpliktelser exklusive avsättningar enligt tryggandelagen",
         "Other provisions for pensions and similar\rliabilities excl. provisions according to\rthe act on respecting "
         "retirement pensions"},
        {false, 3, "ForandringLagerProdukterIArbeteFardigaVarorPagaendeArbetenAnnansRakning", EChange::kTexts,
         "Förändring av lager av färdiga varor, av varor under\rtillverkning och pågående arbeten för annans räkning",
         nullptr},
        {false, 2, "ForandringLagerProdukterIArbeteFardigaVarorPagaendeArbetenAnnansRakning", EChange::kTexts,
         "Förändringar av lager av produkter i arbete, färdiga \rvaror och pågående arbeten för annans räkning",
         nullptr},
        {false, 2, "OvrigaSkatter", EChange::kTexts, "Övriga skattekostnader", "Other tax costs"},
    };
    return rules;
}

bool HasRowWithElement(ITaxonomyTemplate& rows, const char* elementName)
{
    for (int i = 0; i < rows.GetRowCount(); ++i)
    {
        const CTaxonomyRow* row = rows.GetRow(i);
        if (row && TextEqualsNoCase(row->elementName, elementName))
            return true;
    }
    return false;
}

// "a\rb" becomes "a\r\nb". A text that already has a CR LF somewhere is left as it is, even if it
// also has lone CRs, so a second run does not double the line feeds.
void NormaliseBreaks(std::string& text)
{
    if (text.find("\r\n") != std::string::npos || text.find('\r') == std::string::npos)
        return;
    std::string out;
    for (char c : text)
    {
        out += c;
        if (c == '\r')
            out += '\n';
    }
    text = out;
}
} // namespace

// Cuts up to and including the first '#': "a#b" becomes "b". A name without '#' is unchanged.
void StripElementPrefix(std::string& elementName)
{
    const size_t hash = elementName.find('#');
    if (hash != std::string::npos)
        elementName = elementName.substr(hash + 1);
}

// The texts and the members are joined in the same order, so line n of one belongs to line n of
// the other. An unknown list gives an empty string.
std::string GetListChoices(const std::string& listElementName, bool texts)
{
    const CList* list = FindList(listElementName);
    if (!list)
        return std::string();
    std::string joined;
    for (size_t i = 0; i < list->choices.size(); ++i)
    {
        if (i)
            joined += '\n';
        joined += texts ? list->choices[i].text : list->choices[i].member;
    }
    return joined;
}

// The leading line feed makes an empty first line, the choice of nothing. An unknown list gives
// just that line feed.
std::string GetListChoicesWithEmpty(const std::string& listElementName, bool texts)
{
    return "\n" + GetListChoices(listElementName, texts);
}

std::string GetListChoiceTexts(const std::string& listElementName)
{
    return GetListChoicesWithEmpty(listElementName, true);
}

std::string GetListMemberOfChoice(const std::string& choice, const std::string& listElementName)
{
    const std::vector<std::string> texts = SplitLines(GetListChoicesWithEmpty(listElementName, true));
    for (size_t i = 0; i < texts.size(); ++i)
    {
        if (TextEqualsNoCase(texts[i], choice))
        {
            const std::vector<std::string> members = SplitLines(GetListChoicesWithEmpty(listElementName, false));
            return i < members.size() ? members[i] : std::string();
        }
    }
    return std::string();
}

// Applies the rules that fit the row at `index`, then widens its line breaks if asked. A null row
// is skipped altogether.
void UpdateTemplateRow(ITaxonomyTemplate& rows, int index, bool balanceSheet, bool normalise, int regime)
{
    CTaxonomyRow* row = rows.GetRow(index);
    if (!row)
        return;
    for (const CRule& rule : Rules())
    {
        if (rule.balanceSheet != balanceSheet || (rule.regime != 0 && rule.regime != regime))
            continue;
        if (!TextEqualsNoCase(row->elementName, rule.elementName))
            continue;
        // Handled before the general assignments below, which would set the new English text
        // without comparing the old one.
        if (rule.change == EChange::kEnglishIfEquals)
        {
            if (TextEqualsNoCase(row->english, rule.englishBefore))
                row->english = rule.english;
            continue;
        }
        if (rule.change == EChange::kInsertReserve)
        {
            // The reserve row is added once: a template that has it is up to date.
            if (HasRowWithElement(rows, kRestrictedPremiumReserve))
                continue;
            CTaxonomyRow reserve;
            // The new row takes the kind and level of its neighbour, so it stands beside it in the
            // template's structure.
            reserve.kind = row->kind;
            reserve.level = row->level;
            // The id and the reference carry the same number and must change together. Only the
            // rules for regimes 3 and 2 come here, so 400 is the number for regime 2.
            reserve.id = regime == 3 ? 911 : 400;
            reserve.accountInterval = "2087";
            reserve.reference = regime == 3 ? "@911" : "@400";
            reserve.elementName = kRestrictedPremiumReserve;
            reserve.swedish = "Bunden överkursfond";
            reserve.english = "Restricted share premium reserve";
            reserve.added = 1;
            reserve.shownInList = 0;
            reserve.expanded = 1;
            rows.InsertRowAfter(index, reserve);
            // The insertion may move the rows in memory, so the pointer is fetched again before
            // the code below uses it. The index still fits, as the new row comes after it.
            row = rows.GetRow(index);
            continue;
        }
        // Null keeps what the template has: Overkursfond in regime 2 becomes "Fri överkursfond"
        // and keeps its English text.
        if (rule.swedish)
            row->swedish = rule.swedish;
        if (rule.english)
            row->english = rule.english;
        if (rule.clearInterval)
            row->accountInterval.clear();
        if (rule.change == EChange::kRename)
        {
            row->elementName = rule.newElementName;
            // Further rules would be compared with the new element name. Leaving the loop ends the
            // rules for this row, but the line breaks below are still handled.
            break;
        }
    }
    // This comes after the rules because their texts may bring in lone CRs. It also runs for rows
    // that no rule touched.
    if (normalise)
    {
        NormaliseBreaks(row->swedish);
        NormaliseBreaks(row->english);
    }
}

void UpdateTemplateRows(ITaxonomyTemplate& rows, bool balanceSheet, bool normalise, int regime)
{
    // The row count is read anew on each turn, so a reserve row inserted at i + 1 is visited next
    // and the old last row is still reached.
    for (int i = 0; i < rows.GetRowCount(); ++i)
        UpdateTemplateRow(rows, i, balanceSheet, normalise, regime);
}

// Without digital templates nothing is changed, not even the line breaks when `normalise` is set.
// The balance sheet and the income statement get separate passes, as each rule belongs to one of
// them.
void UpdateTemplatesForTaxonomy(ITaxonomyTemplate& balanceSheet, ITaxonomyTemplate& incomeStatement,
                                bool digitalTemplates, bool normalise, int regime)
{
    if (!digitalTemplates)
        return;
    UpdateTemplateRows(balanceSheet, true, normalise, regime);
    UpdateTemplateRows(incomeStatement, false, normalise, regime);
}

// Names may occur more than once, since an element with rules for two regimes is added for each of
// them. English and Swedish texts are not included.
std::vector<std::string> ElementTableNames()
{
    std::vector<std::string> names;
    for (const CList& list : Lists())
    {
        std::string key = list.key;
        // The colon only serves the prefix comparison: "OvrigaAvsattningarList:" is listed as
        // "OvrigaAvsattningarList".
        if (!key.empty() && key.back() == ':')
            key.pop_back();
        names.push_back(key);
        for (const CChoice& choice : list.choices)
        {
            // Leaves out the empty member of "Andra övriga avsättningar", which names no element.
            if (*choice.member)
                names.push_back(choice.member);
        }
    }
    for (const CRule& rule : Rules())
    {
        names.push_back(rule.elementName);
        if (rule.newElementName)
            names.push_back(rule.newElementName);
    }
    names.push_back(kRestrictedPremiumReserve);
    return names;
}
