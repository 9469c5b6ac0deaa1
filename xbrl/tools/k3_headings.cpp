/*
 * Produces the headings, labels and layout keywords of the template's tables from part ids,
 * periods and column numbers. Most functions look a text or id up in a fixed list and pass
 * unlisted input through unchanged or return a neutral result. Line breaks are written into the
 * texts as @NyRad, and keywords such as \ARINFO and \KKOLUMNBREDD are added as plain text. Part
 * ids steer much of this, so SetDefaultPartHeading, which can fill in a missing id, has to run
 * before the id is used to choose column headings. No state is kept between calls; the two
 * functions that take a part by non-const reference change it in place.
 */
#include "xbrl/tools/k3_headings.h"

#include <algorithm>
#include <array>
#include <utility>

#include "util/value/char_case.h"
#include "util/value/str_search.h"

namespace xbrl::tools {
namespace {

using Pair = std::pair<const char*, const char*>;

// Matches whole names, never parts of them. With exactCase the letter case must agree too, so a
// list moved from one mode to the other can start or stop matching ids that differ only in case.
bool InList(const std::string& name, std::initializer_list<const char*> list, bool exactCase)
{
    return std::any_of(list.begin(), list.end(), [&](const char* item) {
        return exactCase ? name == item : TextEqualsNoCase(name, item);
    });
}

// Each row is compared with the text as the earlier rows left it.
template <std::size_t N> std::string ApplyRows(std::string text, const std::array<Pair, N>& rows)
{
    // Only a whole-text match replaces anything, so a longer text that merely begins with a row's
    // text is left alone: "Temporär skillnad/avdrag" is not touched by the row "Temporär
    // skillnad".
    for (const auto& [from, to] : rows)
        if (TextEqualsNoCase(text, from))
            text = to;
    return text;
}

// Gives the number of years back, 0 to 3, which indexes kArInfo and the placeholder arrays of
// GetPeriodColumnHeading. Those arrays must keep the same order and length. Unknown names give -1,
// which has to be ruled out before indexing.
int PeriodIndex(const std::string& period)
{
    static const char* const periods[] = {"YearZero", "YearMinusOne", "YearMinusTwo", "YearMinusThree"};
    for (int i = 0; i < 4; ++i)
        if (TextEqualsNoCase(period, periods[i]))
            return i;
    return -1;
}

// Indexed by PeriodIndex: "A" belongs to YearZero and each further F is one year back.
const char* const kArInfo[] = {"A", "F", "FF", "FFF"};

} // namespace

// The flag in the state overrides the list, so while it is set every element counts as a balance
// date table. Otherwise the id must match in exact letter case, unlike in IsPeriodOnlyTable.
bool IsBalanceDateTable(const K3GenerationState& state, const std::string& element)
{
    return state.balanceDatePeriod ||
           InList(element,
                  {"Table_Kassaflodesanalys", "NotAvsattningOvrigSkatt", "NotByggnadskreditiv",
                   "NotFaktureradEjUpparbetadIntakt", "UpplupnaKostnaderForutbetaldaIntakterAbstract",
                   "OvrigaUpplupnaKostnaderForutbetaldaIntakterTuple", "Table_SummaStalldaSakerheter",
                   "BalanseradeUtgifterUtvecklingsarbetenLiknadeArbetenAnskaffningsvardenAbstract",
                   "KoncessionerPatentLicenserVarumarkenLiknandeRattigheterForandringAnskaffningsvardenAbstract"},
                  true);
}

// These tables get the \ARINFO keyword without any year placeholder. Table_SummaStalldaSakerheter
// is also in IsBalanceDateTable's list, but GetPeriodColumnHeading asks here first, so this list
// wins.
bool IsPeriodOnlyTable(const std::string& element)
{
    return InList(element,
                  {"AvstamningEffktivSkattAbstract", "RedovisadEffektivSkattAbstract", "Table_SummaStalldaSakerheter",
                   "_ForutbetaldaKostnaderUpplupnaIntakter_Table", "Table_SummaObeskattadeReserver",
                   "_UpplupnaKostnaderForutbetaldaIntakter_Table", "_JusteringPosterSomInteIngarIKassaflodet_Table",
                   "_JusteringPosterSomInteIngarIKassaflodetAbstract", "Table_UppskjutenSkatteskuld",
                   "Table_UppskjutenSkattefordran", "MedelDisponeraAbstract",
                   "UtdelningBeslutadExtraBolagsstammaAbstract", "ForslagDispositionAbstract"},
                  false);
}

// All three ids are in IsPeriodOnlyTable's list as well, so their period columns show no year
// text. An id added here does not get that treatment by itself.
bool IsDispositionTable(const std::string& element)
{
    return InList(element,
                  {"MedelDisponeraAbstract", "UtdelningBeslutadExtraBolagsstammaAbstract", "ForslagDispositionAbstract"},
                  false);
}

// An empty period or NoPeriod gives a pair of quotes and the suffix, without \ARINFO; an unknown
// period gives an empty text. For YearMinusOne, an empty suffix and an id in none of the lists the
// result is "#FGÅRRR#" \ARINFO "F", provided the balance date flag is off. The suffix is joined
// directly to \ARINFO, so a non-empty one must bring its own trailing space.
std::string GetPeriodColumnHeading(const K3GenerationState& state, const std::string& period,
                                   const std::string& suffix, const std::string& partId)
{
    if (period.empty() || TextEqualsNoCase(period, "NoPeriod"))
        return "\"\"" + suffix;
    const int p = PeriodIndex(period);
    if (p < 0)
        return {};
    const std::string arInfo = std::string("\\ARINFO \"") + kArInfo[p] + "\"";
    // The empty quoted heading is put in front for the first three periods but not for the oldest:
    // with an empty suffix YearZero gives "" \ARINFO "A" and YearMinusThree gives just \ARINFO
    // "FFF".
    if (IsPeriodOnlyTable(partId))
        return (p == 3 ? std::string() : std::string("\"\" ")) + suffix + arInfo;
    static const char* const balance[] = {"#AktÅrBR#", "#FgÅrBR#", "#FFgÅrBR#", "#FFFgÅrBR#"};
    static const char* const fiscal[] = {"#Räkår#", "#FgRäkår#", "#FFgRäkår#", "#FFFgRäkår#"};
    static const char* const income[] = {"#AKTÅRRR#", "#FGÅRRR#", "#FFGÅRRR#", "#FFFGÅRRR#"};
    // The balance date test goes first, so the state's flag also takes Flerarsoversikt2 away from
    // the fiscal year placeholders. That id is compared in exact letter case.
    const char* placeholder = IsBalanceDateTable(state, partId) ? balance[p]
                              : partId == "Flerarsoversikt2"    ? fiscal[p]
                                                                : income[p];
    return std::string("\"") + placeholder + "\" " + suffix + arInfo;
}

// Returns true only when it has written the heading. On false the heading is left as it was, and
// the caller has to get the column's heading another way.
bool GetSpecialColumnHeading(const CTemplateRunContext& run, const CK3DokumentPart& part, const std::string& suffix,
                             int column, std::string& heading)
{
    if (TextEqualsNoCase(part.id, "Table_Kassaflodesanalys")) {
        if (column == 0) {
            heading = "\"Belopp i #ENHETKR#\" " + suffix;
            return true;
        }
        // In the K2 2021 mode column 1 holds the current year, not the note reference, so it falls
        // through to false like the later columns.
        if (column == 1 && !run.k2Template2021) {
            heading = "\"Not\" " + suffix;
            return true;
        }
        return false;
    }
    if (TextEqualsNoCase(part.id, "ForandringEgetKapitalAbstract") || TextEqualsNoCase(part.id, "ForandringEgetKapital")) {
        // The texts come from the part's first row, and only if that row is a header. Tests for an
        // empty part and for a column outside the row come before the cell is read.
        if (part.rows.empty() || !TextEqualsNoCase(part.rows[0].rowType, "Header") || column < 0 ||
            column >= static_cast<int>(part.rows[0].cells.size()))
            return false;
        const std::string& text = part.rows[0].cells[static_cast<std::size_t>(column)].text;
        // A '#' marks a placeholder such as #AKTÅRRR#. Such a cell is refused here, so its text is
        // not written out as a fixed heading.
        if (text.find('#') != std::string::npos)
            return false;
        heading = "\"" + WrapEquityColumnHeading(part.id, text) + "\"";
        return true;
    }
    return false;
}

std::string GetTupleColumnHeading(const std::string& partId, int column, bool periodRow, const std::string& cellText)
{
    // Works in three steps: a default text for an empty cell, then the period placeholders, then
    // the line breaks. Wrapping comes last because its rows are compared with the finished text.
    std::string r = cellText;
    // A default is used only for an empty cell outside the period row. An existing text is kept,
    // and an empty cell in a period row stays empty.
    if (!periodRow && r.empty()) {
        if (TextEqualsNoCase(partId, "LangfristigaSkulderForfallerTuple")) {
            if (column == 0)
                r = "Skulder som förfaller senare än 5 år från balansdagen";
        } else if (InList(partId,
                          {"AvskrivningsprincipImmateriellaAnlaggningstillgangarBalanseradeUtgifterUtvecklingsarbetenLiknandeArbetenTuple",
                           "AvskrivningsprincipImmateriellaAnlaggningstillgangarKoncessionerPatentLicenserVarumarkenLiknandeRattigheterTuple",
                           "AvskrivningsprincipImmateriellaAnlaggningstillgangarHyresratterLiknandeRattigheterTuple",
                           "AvskrivningsprincipImmateriellaAnlaggningstillgangarGoodwillTuple",
                           "AvskrivningsprincipImmateriellaAnlaggningstillgangarBalanseradeUtgifterUtvecklingsarbetenLiknandeArbetenProcent",
                           "AvskrivningsprincipMateriellaAnlaggningstillgangarInventarierVerktygInstallationerTuple",
                           "AvskrivningsprincipMateriellaAnlaggningstillgangarForbattringsutgifterAnnansFastighetTuple",
                           "AvskrivningsprincipMateriellaAnlaggningstillgangarOvrigaMateriellaAnlaggningstillgangarTuple",
                           "AvskrivningsprincipMateriellaAnlaggningstillgangarMaskinerAndraTekniskaAnlaggningarTuple"},
                          false)) {
            // The depreciation principle tables get defaults in columns 1 and 2 only; column 0 and
            // those from 3 on stay empty.
            if (column == 1)
                r = "Procent";
            else if (column == 2)
                r = "År";
        }
    }
    // The template XML's period placeholders in the report's form.
    r = ReplaceText(r, "#YEAR_LONG_END-1#", "#FgÅrBR#", false);
    // The closing '#' keeps this from matching inside #YEAR_LONG_END-1#, so the order of these
    // replacements does not affect the result.
    r = ReplaceText(r, "#YEAR_LONG_END#", "#AktÅrBR#", false);
    r = ReplaceText(r, "#YEAR_PERIOD-1#", "#FGÅRRR#", false);
    r = ReplaceText(r, "#YEAR_PERIOD#", "#AKTÅRRR#", false);
    return WrapTupleColumnHeading(partId, r);
}

// Takes the income statement placeholders for the current and previous year out of the two accrual
// tables and leaves the rest of the text. #FFGÅRRR# is not touched, since its second character is
// F where #FGÅRRR# would need a '#' before it. Text of other parts is returned as it came.
std::string ReplaceAccrualPeriodPlaceholders(const std::string& partId, const std::string& text)
{
    if (!InList(partId, {"_ForutbetaldaKostnaderUpplupnaIntakter_Table", "_UpplupnaKostnaderForutbetaldaIntakter_Table"},
                false))
        return text;
    return ReplaceText(ReplaceText(text, "#AKTÅRRR#", "", false), "#FGÅRRR#", "", false);
}

// In these rows @NyRad takes the place of the space at the break, so "styrda företag" becomes
// "styrda@NyRadföretag". A heading that differs in wording from its row, even by one word, is
// returned without a break.
std::string WrapNoteHeading(const std::string& heading)
{
    static const std::array<Pair, 5> rows = {{
        {"Specifikation innehav av andelar i intresseföretag och gemensamt styrda företag inklusive uppgifter om företag",
         "Specifikation innehav av andelar i intresseföretag och gemensamt styrda@NyRadföretag inklusive uppgifter om företag"},
        {"Andelar i koncernföretag, intresseföretag, gemensamt styrda företag och företag som det finns ägarintresse i",
         "Andelar i koncernföretag, intresseföretag, gemensamt styrda företag och företag@NyRadsom det finns ägarintresse i"},
        {"Not Pågående nyanläggningar och förskott avseende materiella anläggningstillgångar",
         "Not Pågående nyanläggningar och förskott avseende materiella@NyRadanläggningstillgångar"},
        {"Ställda säkerheter till förmån för koncernföretag, intresseföretag och gemensamt styrda företag",
         "Ställda säkerheter till förmån för koncernföretag, intresseföretag och gemensamt@NyRadstyrda företag"},
        {"Not Pågående utvecklingsarbeten och förskott avseende immateriella anläggningstillgångar",
         "Not Pågående utvecklingsarbeten och förskott avseende immateriella@NyRadanläggningstillgångar"},
    }};
    return ApplyRows(heading, rows);
}

// The first parameter is unused, so the same breaks apply whichever element is passed. Where a
// word itself is split, a hyphen is usually added before the break: "Reservfond" becomes
// "Reserv-@NyRadfond".
std::string WrapEquityColumnHeading(const std::string& /*element*/, const std::string& heading)
{
    // The two Medelantalet rows contain '#', so they cannot match in a call from
    // GetSpecialColumnHeading, which turns such texts away beforehand.
    static const std::array<Pair, 28> rows = {{
        {"Aktiekapital", "Aktie-@NyRadkapital"},
        {"Ej registrerat aktiekapital", "Ej registrerat@NyRadaktiekapital"},
        {"Pågående ny- och fondemission", "Pågående ny-@NyRadoch fond-@NyRademission"},
        {"Uppskrivningsfond", "Uppskrivnings-@NyRadfond"},
        {"Reservfond", "Reserv-@NyRadfond"},
        {"Kapitalandelsfond", "Kapital-@NyRadandels@NyRadfond"},
        {"Fond för utvecklingsutgifter", "Fond för@NyRadutvecklings-@NyRadutgifter"},
        {"Överkursfond", "Överkurs-@NyRadfond"},
        {"Bunden överkursfond", "Bunden@NyRadöverkurs-@NyRadfond"},
        {"Fri överkursfond", "Fri överkurs-@NyRadfond"},
        {"Fond för verkligt värde", "Fond för@NyRadverkligt@NyRadvärde"},
        {"Balanserat resultat", "Balanserat@NyRadresultat"},
        {"Temporär skillnad", "Temporär@NyRadskillnad"},
        {"Temporär skillnad/avdrag", "Temporär@NyRadskillnad/avdrag"},
        {"Medelantalet anställda #AKTÅRRR#", "Medelantalet@NyRadanställda@NyRad#AKTÅRRR#"},
        {"Medelantalet anställda #FGÅRRR#", "Medelantalet@NyRadanställda@NyRad#FGÅRRR#"},
        {"Kvotvärde per aktieslag", "Kvotvärde per@NyRadaktieslag"},
        {"Rättelsebelopp resultaträkning", "Rättelsebelopp@NyRadresultaträkning"},
        {"Rättelsebelopp balansräkning", "Rättelsebelopp@NyRadbalansräkning"},
        {"Rättelsebelopp ingående balans", "Rättelsebelopp@NyRadingående balans"},
        {"Nettoomsättn. som ingår", "Nettoomsättn.@NyRadsom ingår"},
        {"Rörelseres. som ingår", "Rörelseres.@NyRadsom ingår"},
        {"Nettoomsättn. som inte ingår", "Nettoomsättn.@NyRadsom inte ingår"},
        {"Rörelseres. som inte ingår", "Rörelseres.@NyRadsom inte ingår"},
        {"Redovisad effektiv skatt", "Redovisad@NyRadeffektiv@NyRadskatt"},
        {"Redovisad effektiv skatt i procent", "Redovisad@NyRadeffektiv skatt@NyRadi procent"},
        {"Typ av balanspost", "Typ av@NyRadbalanspost"},
        {"Typ av tillgångar, avsättningar och skulder som avser flera poster",
         "Typ av tillgångar, avsättningar och@NyRadskulder som avser flera poster"},
    }};
    // Cleaning comes before the lookup because rows match only the whole text. It also means that
    // a heading without a row comes back cleaned, not exactly as passed in.
    std::string text = heading;
    CleanTemplateText(text);
    return ApplyRows(text, rows);
}

// The label is compared as given, without the cleaning that WrapEquityColumnHeading does, so stray
// characters in it prevent a match. The element has no influence.
std::string WrapRowLabel(const std::string& /*element*/, const std::string& label)
{
    static const std::array<Pair, 13> rows = {{
        {"Effekt av byte av redovisningsprincip", "Effekt av byte@NyRadav redovisningsprincip"},
        {"Säkring av nettoinvesteringar i utlandsverksamhet", "Säkring av nettoinvesteringar i@NyRadutlandsverksamhet"},
        {"Uppskrivning av anläggningstillgång", "Uppskrivning av@NyRadanläggningstillgång"},
        {"Upplösning av fond för utvecklingsutgifter", "Upplösning av fond@NyRadför utvecklingsutgifter"},
        {"Konvertibla skuldebrev eget kapitalandel", "Konvertibla skuldebrev@NyRadeget kapitalandel"},
        {"Kassaflöde från den löpande verksamheten före förändringar av rörelsekapital",
         "Kassaflöde från den löpande verksamheten före@NyRadförändringar av rörelsekapital"},
        {"Antalet personer som omfattas av förpliktelser och kostnader avseende pensioner i publikt aktiebolag",
         "Antalet personer som omfattas av förpliktelser och kostnader@NyRadavseende pensioner i publikt aktiebolag"},
        {"Summa specifikation uppskjuten skattefordran", "Summa specifikation uppskjuten@NyRadskattefordran"},
        {"Belopp som kvittas mot uppskjutna skatteskulder", "Belopp som kvittas mot uppskjutna@NyRadskatteskulder"},
        {"Ränteintäkter och liknande resultatposter från övriga värdepapper och fordringar som är anläggningstillgångar avseende koncernföretag",
         "Ränteintäkter och liknande resultatposter från övriga värdepapper@NyRadoch fordringar som är anläggningstillgångar avseende koncernföretag"},
        {"Ränteintäkter och liknande resultatposter som avser kortfristiga fordringar på och andelar i koncernföretag som är omsättningstillgång",
         "Ränteintäkter och liknande resultatposter som avser kortfristiga fordringar@NyRadpå och andelar i koncernföretag som är omsättningstillgång"},
        {"Räntekostnader och liknande resultatposter som avser skulder till koncernföretag",
         "Räntekostnader och liknande resultatposter som avser@NyRadskulder till koncernföretag"},
        {"Belopp på skuldpost som förfaller till betalning senare än fem år efter balansdagen",
         "Belopp på skuldpost som förfaller till betalning@NyRadsenare än fem år efter balansdagen"},
    }};
    return ApplyRows(label, rows);
}

// Applies two tables with a special case between them, then turns soft hyphens into breaks.
// GetTupleColumnHeading calls this last, after placeholders have been replaced. The element is
// unused.
std::string WrapTupleColumnHeading(const std::string& /*element*/, const std::string& heading)
{
    static const std::array<Pair, 5> first = {{
        {"Varav tantiem och liknande", "Varav tantiem@NyRadoch liknande"},
        // The break falls between lines; "betalning" and "av" stay two words.
        {"Tidpunkt för betalning av utdelning", "Tidpunkt för@NyRadbetalning av@NyRadutdelning"},
        {"Typ av tillgång vid utdelning av annat än pengar", "Typ av tillgång@NyRadvid utdelning av@NyRadannat än pengar"},
        {"Lön och andra ersättningar", "Lön och andra@NyRadersättningar"},
        {"Redovisat värde", "Redovisat@NyRadvärde"},
    }};
    static const std::array<Pair, 6> second = {{
        {"Antal andelar", "Antal@NyRadandelar"},
        {"Eget kapital", "Eget@NyRadkapital"},
        {"Årets resultat", "Årets@NyRadresultat"},
        {"Verkligt värde", "Verkligt@NyRadvärde"},
        {"Övrigt företag som det finns ägarintresse i", "Övrigt företag@NyRadsom det finns@NyRadägarintresse i"},
        {"Temporär skillnad", "Temporär@NyRadskillnad"},
    }};
    std::string text = ApplyRows(heading, first);
    // Only the start and the end are tested, so whatever separates the two names is dropped and
    // one fixed heading replaces the whole text.
    if (TextStartsWith(text, "Intresseföretag", false) && TextEndsWith(text, "Gemensamt styrt företag", false))
        text = "Intresseföretag/@NyRadGemensamt styrt företag";
    text = ApplyRows(text, second);
    // The two bytes are the UTF-8 form of the soft hyphen, U+00AD. The step follows both tables,
    // so it also reaches headings that no row changed.
    return ReplaceText(text, "\xC2\xAD", "@NyRad", true);
}

// Adds a width keyword to the end of the heading, or nothing when the element has no width. Widths
// come either from the three slots, where the last one serves column 2 and all later ones, or
// directly from the column number for the wide shareholding tables in the 2021 mode.
void AppendTupleColumnWidth(const CTemplateRunContext& run, const std::string& element, int column,
                            std::string& heading)
{
    const bool y2021 = run.Template2021();
    int widths[3] = {0, 0, 0}; // columns 0, 1 and the others; 0 for none
    // Fills the slots for columns 0, 1 and the rest. An element that never gets here keeps zeros,
    // and so no keyword: UppgiftModerforetagTuple outside the 2021 mode is such a case.
    auto set = [&](int a, int b, int c) { widths[0] = a, widths[1] = b, widths[2] = c; };
    int width = 0;
    if (TextEqualsNoCase(element, "UppgiftModerforetagTuple")) {
        if (y2021)
            set(47, 27, 13);
    } else if (TextEqualsNoCase(element, "StalldaSakerheterEgnaSkulderAvsattningarTuple")) {
        y2021 ? set(33, 33, 17) : set(35, 35, 15);
    } else if (TextEqualsNoCase(element, "UpplysningModerforetagTuple")) {
        set(45, 25, 15);
    } else if (TextEqualsNoCase(element, "TillgangarAvsattningarSkulderTuple")) {
        set(55, 15, 15);
    } else if (TextEqualsNoCase(element, "ErsattningRevisorerTuple")) {
        y2021 ? set(30, 40, 15) : set(45, 25, 15);
    } else if (y2021 && InList(element,
                               {"InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple",
                                "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagK2Tuple"},
                               false)) {
        // This branch has to stand before the next one, which lists the same two ids with 20, 10
        // and 10 for the other modes. Here columns 5, 8 and 9 get 6 while 3, 4, 6 and 7 get 8.
        width = column == 0 ? 13 : column == 1 ? 15 : column == 2 ? 14 : (column == 5 || column == 8 || column == 9) ? 6 : 8;
    } else if (InList(element,
                      {"InnehavAndelarKoncernforetagInklusiveUppgiftForetagTuple",
                       "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple",
                       "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagK2Tuple",
                       "InnehavAndelarAgarintressenOvrigaForetagInklusiveUppgiftForetagTuple"},
                      false)) {
        set(20, 10, 10);
    }
    // Column 7 of UpplysningModerforetagTuple is limited to slot 2 and gets 15. A negative column
    // must not index the array, so it keeps the width already set.
    if (width == 0 && column >= 0)
        width = widths[std::min(column, 2)];
    if (width > 0)
        heading += " \\KKOLUMNBREDD \"" + std::to_string(width) + "\"";
}

// The deferred tax asset label carries its own @NyRad, at the same place as the matching row in
// WrapRowLabel, so it needs no further wrapping. Unlisted elements get the plain "Summa".
std::string GetTupleSumLabel(const std::string& element)
{
    if (TextEqualsNoCase(element, "UppskjutenSkattSkillnaderSkattefordranTuple"))
        return "Summa specifikation uppskjuten@NyRadskattefordran";
    if (TextEqualsNoCase(element, "UppskjutenSkattSkillnaderSkatteskuldTuple"))
        return "Summa specifikation uppskjuten skatteskuld";
    if (TextEqualsNoCase(element, "EventualForpliktelserTuple"))
        return "Summa eventualförpliktelser";
    return "Summa";
}

// Replaces the header even if the part already has one, in contrast to the id table in
// SetDefaultPartHeading. It covers the ids of IsDispositionTable and also
// RevisorspateckningAbstract. On false the part is unchanged.
bool GetDispositionHeading(CK3DokumentPart& part)
{
    static const std::array<Pair, 4> rows = {{
        {"UtdelningBeslutadExtraBolagsstammaAbstract", "Utdelning beslutad på extra bolagsstämma"},
        {"MedelDisponeraAbstract", "Till årsstämmans förfogande står följande medel"},
        {"ForslagDispositionAbstract", "Styrelsen föreslår att medlen disponeras enligt följande"},
        {"RevisorspateckningAbstract", "Revisorspåteckning"},
    }};
    for (const auto& [id, header] : rows)
        if (TextEqualsNoCase(part.id, id)) {
            part.header = header;
            return true;
        }
    return false;
}

// Completes a part from what it has: an id without a header gets a header, a header without an id
// may get an id, and a part with neither is filled in only for the tax note. Unlisted ids and
// headers leave the part as it is.
void SetDefaultPartHeading(const CK3Dokument& document, CK3DokumentPart& part)
{
    // Stands before the test for an existing header, so in this document the sum table's header is
    // replaced in any case.
    if (TextEqualsNoCase(document.id, "NotJusteringPosterInteIngarKassaflode") &&
        TextEqualsNoCase(part.id, "_JusteringPosterSomInteIngarIKassaflodet_Table"))
        part.header = "Summa justering för poster som inte ingår i kassaflödet m.m.";
    // From here a part with an id is finished within this block; its id is never changed.
    if (!part.id.empty()) {
        if (!part.header.empty())
            return;
        static const std::array<Pair, 18> byId = {{
            {"AvskrivningsprincipImmateriellaAnlaggningstillgangarBalanseradeUtgifterUtvecklingsarbetenLiknandeArbetenTuple",
             "Balanserade utgifter för utvecklingsarbeten och liknande arbeten"},
            {"AvskrivningsprincipImmateriellaAnlaggningstillgangarKoncessionerPatentLicenserVarumarkenLiknandeRattigheterTuple",
             "Koncessioner, patent, licenser, varumärken samt liknande rättigheter"},
            {"AvskrivningsprincipImmateriellaAnlaggningstillgangarHyresratterLiknandeRattigheterTuple",
             "Hyresrätter och liknande rättigheter"},
            {"AvskrivningsprincipImmateriellaAnlaggningstillgangarGoodwillTuple", "Goodwill"},
            {"AvskrivningsprincipMateriellaAnlaggningstillgangarByggnaderTuple", "Byggnader"},
            {"AvskrivningsprincipMateriellaAnlaggningstillgangarMaskinerAndraTekniskaAnlaggningarTuple",
             "Maskiner och andra tekniska anläggningar"},
            {"AvskrivningsprincipMateriellaAnlaggningstillgangarInventarierVerktygInstallationerTuple",
             "Inventarier, verktyg och installationer"},
            {"AvskrivningsprincipMateriellaAnlaggningstillgangarForbattringsutgifterAnnansFastighetTuple",
             "Förbättringsutgifter på annans fastighet"},
            {"AvskrivningsprincipMateriellaAnlaggningstillgangarOvrigaMateriellaAnlaggningstillgangarTuple",
             "Övriga materiella anläggningstillgångar"},
            {"Table_VD", "VD och övriga ledande befattningshavare"},
            {"Table_AntalPersEtc", "Antalet personer i bolagets ledning för publikt aktiebolag"},
            {"Table_AccOveravskr", "Ackumulerade överavskrivningar"},
            {"Table_SummaObeskattadeReserver", "Summa obeskattade reserver"},
            {"Table_UppskjutenSkattefordran", "Summa specifikation uppskjuten skattefordran"},
            {"Table_UppskjutenSkatteskuld", "Summa specifikation uppskjuten skatteskuld"},
            {"OvrigaAvsattningar_Table", "Övrig avsättning"},
            {"OvrigaAvsattningar_Summa", "Summa"},
            {"Table_SummaStalldaSakerheter", "Summa ställda säkerheter"},
        }};
        for (const auto& [id, header] : byId)
            if (TextEqualsNoCase(part.id, id)) {
                part.header = header;
                break;
            }
        // Reached with an empty header only when the table above had no match. These two ids are
        // compared in exact letter case, unlike the table's.
        if (part.header.empty() &&
            (part.id == "_ForutbetaldaKostnaderUpplupnaIntakter_Table" ||
             part.id == "_UpplupnaKostnaderForutbetaldaIntakter_Table"))
            part.header = "Summa";
        return;
    }
    // Here the id is known to be empty. A header not listed below leaves it empty.
    if (!part.header.empty()) {
        if (TextEqualsNoCase(part.header, "Övriga rörelseintäkter")) {
            // Both fields change, so the part moves from the general heading to the one for public
            // grants. A second call finds the id set and returns without touching it.
            part.id = "OvrigaRorelseintakterOffentligaBidrag";
            part.header = "Offentliga bidrag";
        } else if (TextEqualsNoCase(part.header, "Förutbetalda kostnader och upplupna intäkter")) {
            part.id = "ForutbetaldaKostnaderUpplupnaIntakterAbstract";
        } else if (TextEqualsNoCase(part.header, "Upplupna kostnader och förutbetalda intäkter")) {
            // This id is in IsBalanceDateTable's list, so period headings made from it afterwards
            // use balance date placeholders such as #AktÅrBR#. With the id still empty they would
            // get #AKTÅRRR# unless the state's flag is set.
            part.id = "UpplupnaKostnaderForutbetaldaIntakterAbstract";
        } else if (TextEqualsNoCase(part.header, "Justering för poster som inte ingår i kassaflödet m.m.")) {
            part.id = "JusteringPosterInteIngarKassaflodeAbstract";
        }
        return;
    }
    // Reached only when both id and header are empty. The id given here is in IsPeriodOnlyTable's
    // list, so the part's period columns will have no year placeholder.
    if (document.id == "NotSkattPeriodensResultat") {
        part.id = "RedovisadEffektivSkattAbstract";
        part.header = "Redovisad effektiv skatt i procent";
    }
}

// The keyword ends in a space so that it can stand directly before other text. Other elements give
// an empty text, which lets a caller add the result without a test.
std::string GetPageBreakKeyword(const std::string& element)
{
    return InList(element,
                  {"ForvaltningsberattelseAbstract", "KassaflodesanalysAbstract", "KassaflodesanalysIndirektAbstract",
                   "NoterAbstract"},
                  false)
               ? "\\FF "
               : "";
}

// Only the management report element gives a keyword. It is also in GetPageBreakKeyword's list, so
// that element gets both a page break and the start of page numbering.
std::string GetPageNumberStartKeyword(const std::string& element)
{
    return TextEqualsNoCase(element, "ForvaltningsberattelseAbstract") ? "\\PÅBÖRJASIDNUM \"Ja\" " : "";
}

// A column outside the list, negative ones included, simply does not match, so callers may ask
// about columns that have no period entry.
static bool ColumnPeriodIs(const std::vector<std::string>& columnPeriods, int column, const char* period)
{
    return column >= 0 && column < static_cast<int>(columnPeriods.size()) &&
           TextEqualsNoCase(columnPeriods[static_cast<std::size_t>(column)], period);
}

// Goes by the column's period and not its number, so it holds both with and without a note column,
// as long as columnPeriods has one entry per table column.
bool IsCurrentYearColumn(const std::vector<std::string>& columnPeriods, int column)
{
    return ColumnPeriodIs(columnPeriods, column, "YearZero");
}

bool IsPreviousYearColumn(const std::vector<std::string>& columnPeriods, int column)
{
    return ColumnPeriodIs(columnPeriods, column, "YearMinusOne");
}

// Three spaces a level, so level 2 gives six. Zero and negative levels are caught before the cast,
// which would turn a negative number into a huge length.
std::string MakeIndent(int level)
{
    return level < 1 ? std::string() : std::string(static_cast<std::size_t>(level) * 3, ' ');
}

// The suffix must match in exact letter case, so a name ending in "_header" is returned unchanged.
std::string StripHeaderSuffix(const std::string& name)
{
    return TextEndsWith(name, "_Header", true) ? ReplaceText(name, "_Header", "", true) : name;
}

} // namespace xbrl::tools
