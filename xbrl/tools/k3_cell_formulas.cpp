/*
 * Picks the standard content of K2 and K3 template cells by comparing element, row or column ids
 * with fixed name lists. One group of functions produces text: a placeholder between # signs, a
 * formula over account ranges, the name of a note, a cell type or a ready Swedish note text. The
 * other group answers yes or no about rows, columns and elements. Nothing is kept between calls,
 * so results depend on the arguments alone. GetSumFormula and GetCashFlowFormula edit the caller's
 * string and leave it alone when nothing matches, while the functions returning a string signal no
 * match with an empty one or with the type passed in.
 */
#include "xbrl/tools/k3_cell_formulas.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "util/value/char_case.h"
#include "util/value/str_search.h"

namespace xbrl::tools {
namespace {

// Compares whole names, so an element that merely begins with a listed name does not match. Many
// ids here are prefixes of others, such as ForslagDisposition and
// ForslagDispositionBalanserasINyRakning, and rely on this.
bool InList(const std::string& name, std::initializer_list<const char*> list, bool exactCase)
{
    return std::any_of(list.begin(), list.end(), [&](const char* item) {
        return exactCase ? name == item : TextEqualsNoCase(name, item);
    });
}

// Lines joined by CR LF, with a final line end when asked.
std::string JoinLines(std::initializer_list<const char*> lines, bool endLast)
{
    std::string text;
    // A flag is used rather than a test for empty text, because an empty first line would
    // otherwise lose its line end. An empty string in the middle of the list gives a blank line:
    // "A", "", "B" becomes A, CR LF, CR LF, B.
    bool first = true;
    for (const char* line : lines) {
        if (!first)
            text += "\r\n";
        text += line;
        first = false;
    }
    if (endLast)
        text += "\r\n";
    return text;
}

} // namespace

// Sets the subtotal or total marker of an element. Names are compared with exact case, and
// cellText is both input and output: an unlisted element keeps the text it came with, so the
// caller can pass a cell that is already filled. The row for the balance carried forward is the
// one case that is actively emptied.
void GetSumFormula(const std::string& element, std::string& cellText)
{
    if (InList(element,
               {"OvrigaRanteintakterLiknandeResultatposterRanteintakt",
                "ResultatOvrigaFinansiellaAnlaggningstillgangarRanteintakt",
                "PagaendeArbetenAnnansRakningOmsattningstillgangar", "PagaendeArbetenAnnansRakningKortfristigaSkulder",
                "Pensionskostnader", "Rantekostnader", "KassaflodeInvesteringsverksamheten",
                "KassaflodeFinansieringsverksamheten", "ForandringErsattningsfond", "OvrigaTamrellsdispositioner"},
               true))
        cellText = "#DELSUM#";
    else if (InList(element,
                    {"OvrigaRanteintakterLiknandeResultatposterInklNedskrivning",
                     "ResultatOvrigaFinansiellaAnlaggningstillgangarInklNedskrivning", "MedelantaletAnstallda",
                     "AntalStyrelseledamoter", "AntalLedandeBefattningshavare", "LonerAndraErsattningar",
                     "SocialaKostnaderInklPensionskostnader", "RantekostnaderLiknandeResultatposter", "AretsKassaflode",
                     "LikvidaMedel_Utgaende", "Tamrellsdispositioner", "StalldaSakerheter", "ForslagDisposition"},
                    true))
        cellText = "#SUM#";
    else if (element == "ForslagDispositionBalanserasINyRakning")
        cellText.clear();
}

// Fills one cell of the cash-flow table, addressed by element and column. Column 0 is never
// touched. In the other columns a row without a rule keeps its text, whereas some rows with a rule
// write a single blank where they have no formula, which replaces whatever stood there.
void GetCashFlowFormula(const CTemplateRunContext& run, const std::string& element, int column, std::string& cellText)
{
    if (column == 0)
        return;
    const bool k2 = run.k2Template2021;
    // The two layouts are reduced to two column numbers. In the K2 mode column 1 is the current
    // year and column 2 the previous one; otherwise column 1 holds the note reference, 2 the
    // current year and 3 the previous one. The value 100 makes the tests for the note column fail
    // for ordinary K2 columns, so the branches below need no separate mode check.
    const int current = k2 ? 1 : 2;
    const int note = k2 ? 100 : 1; // no table of the K2 mode has a note column
    auto is = [&](const char* name) { return TextEqualsNoCase(element, name); };

    if (k2 && is("Rorelseresultat")) {
        cellText = column == current ? "#Rörelseresultat#" : "#Rörelseresultat fg år#";
    } else if (is("ResultatEfterFinansiellaPoster") && column > note) {
        // Outside the K2 mode, column 2 gets the current-year placeholder and column 3 the one
        // ending in "fg år", while the note column 1 is left as it was.
        cellText = column == current ? "#Resultat efter finansiella poster#"
                                     : "#Resultat efter finansiella poster fg år#";
    } else if (is("BetaldSkatt")) {
        // The previous-year column matches neither test and keeps its text.
        if (column == note)
            cellText = "NotTotalaSkattebetalningar";
        else if (column == current)
            cellText = "#BF1640,2510..2518# - #B1640,2510..2518,8910#";
    } else if (is("LikvidaMedel_Utgaende")) {
        // Only the note reference is set. The amount columns stay as they are, so a #SUM# that
        // GetSumFormula has put in the same string survives.
        if (column == note)
            cellText = "NotSammansattningLikvidaMedel";
    } else if (is("JusteringPosterSomInteIngarIKassaflodet")) {
        // The blank is written first and then replaced in the note and current-year columns, so in
        // effect it remains in the previous-year column and wipes any earlier text there.
        cellText = " ";
        if (column == note)
            cellText = "NotJusteringPosterInteIngarKassaflode";
        else if (column == current)
            cellText = "#B!3794,3960..3973,7700..7790,7800..7839,7960..7974,8020..8100,8120..8200,8220..8223,"
                       "8270..8283,8370,8380# + (#BF!2195,2200..2290#) + (#B2195,2200..2290#)+#BF1760#-#B1760#"
                       "-#BF2960#+#B2960#";
    } else {
        // The order of the operands carries the sign. The stock and receivable rows take BF minus
        // B, and the two liability rows take B minus BF over the same accounts on both sides. When
        // an account range is changed, both halves of the formula must be changed alike.
        static const std::pair<const char*, const char*> workingCapital[] = {
            {"ForandringKassaflodeVarulagerPagaendeArbeten", "#BF1410..1493#-#B1410..1493#"},
            {"ForandringKassaflodeKundfordringar", "#BF1510..1580#-#B1510..1580#"},
            {"ForandringKassaflodeOvrigaKortfristigaFordringar",
             "#BF1610..1630,1650..1750,1770..1790#-#B1610..1630,1650..1750,1770..1790#"},
            {"ForandringKassaflodeLeverantorsskulder", "#B2440..2448#-#BF2440..2448#"},
            {"ForandringKassaflodeOvrigaKortfristigaSkulder",
             "#B2410..2439,2450..2491,2610..2873,2890..2959,2970..2999#-#BF2410..2439,2450..2491,2610..2873,2890..2959,"
             "2970..2999#"},
        };
        for (const auto& [name, formula] : workingCapital)
            if (is(name)) {
                // Every column but the current year gets a blank, the note column of the K3 layout
                // included.
                cellText = column == current ? formula : " ";
                return;
            }
        // In the K3 layout column 2 gives the B formula and column 3 the BF formula; the lower
        // bound keeps the note column out.
        if (is("LikvidaMedelKursdifferens") && column >= 2)
            cellText = column == current ? "#B-3960,7960#" : "#BF-3960,7960#";
    }
}

// Returns the placeholder or percentage formula for an employee row, or an empty string for other
// elements. Column 1 means the current year and any other number, 0 included, gives the "fg år"
// variant, so the caller has to keep other columns away.
std::string GetEmployeeCountFormula(const std::string& element, int column)
{
    // Each row holds the element, the text for column 1 and the text for the remaining columns.
    // The share rows divide by the total headcount: 3 women of 12 employees gives 3/12*100 = 25.
    static const char* const rows[][3] = {
        {"MedelantaletAnstalldaKvinnor", "#Antal kvinnor#", "#Antal kvinnor fg år#"},
        {"MedelantaletAnstalldaAndelKvinnor", "#Antal kvinnor#/#Antal anst#*100",
         "#Antal kvinnor fg år#/#Antal anst fg år#*100"},
        {"MedelantaletAnstalldaMan", "#Antal män#", "#Antal män fg år#"},
        {"MedelantaletAnstalldaAndelMan", "#Antal män#/#Antal anst#*100", "#Antal män fg år#/#Antal anst fg år#*100"},
        {"MedelantaletAnstallda", "#Antal anst#", "#Antal anst fg år#"},
    };
    for (const auto& row : rows)
        if (TextEqualsNoCase(element, row[0]))
            return column == 1 ? row[1] : row[2];
    return {};
}

// Builds the placeholder of a key ratio, with the year suffix inside the closing # sign: Soliditet
// gives "#Soliditet#" in column 1 and "#Soliditet fg år#" in any other column. An unknown element
// gives an empty string.
std::string GetKeyRatioPlaceholder(const std::string& element, int column)
{
    // The placeholder names cannot be derived from the element names. Tillgangar shares the name
    // of Balansomslutning, MedelantaletAnstallda uses the same "Antal anst" as
    // GetEmployeeCountFormula, and of the three return ratios only the one on equity contains
    // "på".
    static const std::pair<const char*, const char*> ratios[] = {
        {"Nettoomsattning", "Nettoomsättning"},
        {"Rorelseresultat", "Rörelseresultat"},
        {"ResultatEfterFinansiellaPoster", "Resultat efter finansiella poster"},
        {"Rorelsemarginal", "Rörelsemarginal"},
        {"AvkastningTotaltKapital", "Avkastning totalt kapital"},
        {"AvkastningSysselsattKapital", "Avkastning sysselsatt kapital"},
        {"AvkastningEgetKapital", "Avkastning på eget kapital"},
        {"Balansomslutning", "Balansomslutning"},
        {"Tillgangar", "Balansomslutning"},
        {"Kassalikviditet", "Kassalikviditet"},
        {"Soliditet", "Soliditet"},
        {"MedelantaletAnstallda", "Antal anst"},
    };
    for (const auto& [name, ratio] : ratios)
        if (TextEqualsNoCase(element, name))
            return column == 1 ? "#" + std::string(ratio) + "#" : "#" + std::string(ratio) + " fg år#";
    return {};
}

// Gives the cell type of a table column. For the listed parts a fixed type overrides the one
// passed in, for all columns except 0; every other part gets columnCellType back unchanged.
std::string GetTableColumnCellType(int column, const std::string& partId, const std::string& columnCellType)
{
    if (column == 0)
        return columnCellType;
    if (InList(partId, {"UpplysningAktiekapitalTuple", "AktierelateradErsattningAnstalldaAntalPersonaloptionerAbstract"},
               false))
        return "TAL";
    if (InList(partId,
               {"ForandringEgetKapitalAbstract", "ForandringEgetKapital", "NotUppskjutenSkatt",
                "Table_UppskjutenSkattefordran", "Table_UppskjutenSkatteskuld"},
               false))
        return "BELOPP";
    if (InList(partId,
               {"InnehavAndelarKoncernforetagInklusiveUppgiftForetagTuple",
                "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple",
                "InnehavAndelarAgarintressenOvrigaForetagInklusiveUppgiftForetagTuple"},
               false))
        return "TAL";
    return columnCellType;
}

// Returns the standard wording of a note, or an empty string when the element has none. The run
// mode matters only for the key-ratio definitions. Whether a text ends with a line end is chosen
// text by text through the last argument of JoinLines.
std::string GetDefaultNoteText(const CTemplateRunContext& run, const std::string& element)
{
    auto is = [&](const char* name) { return TextEqualsNoCase(element, name); };
    // This test must stay ahead of the next one, which accepts the same element without looking at
    // the mode. The K2 wording defines three ratios that differ in part from the longer list
    // below.
    if (is("Nyckeltalsdefinitioner") && run.k2Template2021)
        return JoinLines({"Nettoomsättning",
                          "Rörelsens huvudintäkter, fakturerade kostnader, sidointäkter samt intäktskorrigeringar.", "",
                          "Resultat efter finansiella poster",
                          "Resultat efter finansiella intäkter och kostnader, men före skatter.", "", "Soliditet",
                          "(Totalt eget kapital + (100 % - aktuell bolagsskattesats) * obeskattade reserver) / Totala "
                          "tillgångar."},
                         true);
    if (is("Nyckeltalsdefinitioner"))
        return JoinLines({"Rörelsemarginal", "Rörelseresultat / Nettoomsättning.", "", "Avkastning på totalt kapital",
                          "(Rörelseresultat + finansiella intäkter) / Totala tillgångar.", "",
                          "Avkastning på sysselsatt kapital",
                          "(Rörelseresultat + finansiella intäkter) / Sysselsatt kapital.", "",
                          "Avkastning på eget kapital", "Resultat efter finansiella poster / Justerat eget kapital.", "",
                          "Balansomslutning", "Totala tillgångar.", "", "Kassalikviditet",
                          "(Omsättningstillgångar - Varulager) / Kortfristiga skulder.", "", "Soliditet",
                          "(Totalt eget kapital + (100 % - aktuell bolagsskattesats) * obeskattade reserver) / Totala "
                          "tillgångar."},
                         true);
    // The name and firm line is literal text that is returned as it stands; nothing here fills it
    // in.
    if (is("_NotRapportOmArsredovisningen"))
        return JoinLines({"Rapport om årsredovisningen enligt Rex-Svensk standard för redovisningsuppdrag har upprättats "
                          "av Srf Auktoriserad Redovisningskonsult:",
                          "", "NAMN, BYRÅ"},
                         false);
    if (is("StyrelsensYttrandeVinstutdelning"))
        return JoinLines(
            {"Bolagets egna kapital har beräknats i enlighet med svensk lag och Bokföringsnämndens uttalande.",
             "Styrelsen finner att full täckning finns för bolagets bundna egna kapital efter den föreslagna "
             "vinstutdelningen.",
             "Styrelsen finner även att den föreslagna utdelningen till aktieägarna är försvarbar med hänsyn till de "
             "parametrar (verksamhetens art, omfattning och risker samt konsolideringsbehov, likviditet och ställning i "
             "övrigt) som anges i 17 kap 3 §, andra och tredje stycket, i aktiebolagslagen."},
            false);
    if (is("RedovisningsVarderingsprinciper"))
        return "Årsredovisningen har upprättats i enlighet med årsredovisningslagen och Bokföringsnämndens allmänna råd "
               "BFNAR 2012:1 Årsredovisning och koncernredovisning (K3).";
    // The closing empty string together with the final line end makes the text finish with two CR
    // LF, that is, with a blank line.
    if (is("RedovisningsprinciperLeasing"))
        return JoinLines({"Leasetagare", "Alla leasingavtal redovisas som operationella leasingavtal.", "",
                          "Operationellt leasingavtal",
                          "Leasingavgifterna enligt operationella leasingavtal, inklusive första förhöjd hyra men "
                          "exklusive utgifter för tjänster som försäkring och underhåll, redovisas som kostnad linjärt "
                          "över leasingperioden.",
                          "", "Leasegivare", "Alla leasingavtal redovisas som operationella leasingavtal.", "",
                          "Operationellt leasingavtal",
                          "Leasingavgifterna enligt operationella leasingavtal, inklusive första förhöjd hyra men "
                          "exklusive utgifter för tjänster som försäkring och underhåll, redovisas som intäkt linjärt "
                          "över leasingperioden.",
                          ""},
                         true);
    // The text stops at a colon without a line end, since it introduces the useful lives, which
    // are not part of the returned string. The same holds for the tangible assets below.
    if (is("RedovisningsprinciperAvskrivningImmateriellaAnlaggningstillgangar"))
        return JoinLines({"Immateriella anläggningstillgångar tas upp till deras anskaffningsvärde minskat med "
                          "ackumulerade avskrivningar enligt plan och eventuella nedskrivningar.",
                          "",
                          "Avskrivning sker linjärt över tillgångens beräknade nyttjandeperiod. Följande "
                          "nyttjandeperioder används:"},
                         false);
    if (is("RedovisningsprinciperAvskrivningMateriellaAnlaggningstillgangar"))
        return JoinLines({"Materiella anläggningstillgångar redovisas till anskaffningsvärde minskat med ackumulerade "
                          "avskrivningar enligt plan och eventuella nedskrivningar.",
                          "",
                          "Avskrivning sker linjärt över tillgångens beräknade nyttjandeperiod med hänsyn till "
                          "väsentligt restvärde. Följande nyttjandeperioder används:"},
                         false);
    // The bracketed alternative in the second paragraph is returned with its brackets.
    if (is("RedovisningsprinciperVarulager"))
        return JoinLines(
            {"Varulagret är upptaget till det lägsta av anskaffningsvärdet och nettoförsäljningsvärdet, varmed hänsyn "
             "tagits till inkurans. Anskaffningsvärdet beräknas enligt först in- först ut- principen. I "
             "anskaffningsvärdet ingår förutom utgifter för inköp även utgifter för att föra fram varorna till deras "
             "aktuella plats och skick.",
             "I egentillverkade halv- och helfabrikat består anskaffningsvärdet av direkta tillverkningskostnader och "
             "de indirekta kostnader som utgör mer än en oväsentlig del av den sammanlagda utgiften för tillverkningen "
             "[eller uppgår till mer än ett oväsentligt belopp]. Vid värdering har hänsyn tagits till normalt "
             "kapacitetsutnyttjande."},
            false);
    return {};
}

// Recognises an "of which" or percentage row, either by one fixed row id or by the text of its
// first cell. "(Varav till koncernföretag)" matches by its beginning and "Andel (%)" by its end,
// where the blank before the bracket is required.
bool IsVaravRow(const K3PartRow& row)
{
    // The first cell is read further down, so a row without cells has to leave here.
    if (row.cells.empty())
        return false;
    if (row.GetRowId() ==
        "LonerAndraErsattningarStyrelseledamoterVerkstallandeDirektorMotsvarandeBefattningshavareVaravTantiemLiknande")
        return true;
    const std::string& text = row.cells[0].text;
    return TextStartsWith(text, "(Varav till", false) || TextEndsWith(text, " (%)", false);
}

// Matches on the row id alone and, besides pay, pension and social-cost rows, also accepts the two
// rows for changes in the tax allocation reserve. As whole ids are compared, the longer id ending
// in VaravTantiemLiknande, which IsVaravRow handles, is not taken here.
bool IsPersonnelCostRow(const K3PartRow& row)
{
    const std::string id = row.GetRowId();
    return !id.empty() &&
           InList(id,
                  {"LonerAndraErsattningarStyrelseledamoterVerkstallandeDirektorMotsvarandeBefattningshavare",
                   "LonerAndraErsattningarOvrigaAnstallda", "PensionskostnaderOvrigaAnstallda",
                   "OvrigaSocialaAvgifterEnligtLagAvtal", "ForandringPeriodiseringsfondAvsattning",
                   "ForandringPeriodiseringsfondAterforing"},
                  false);
}

// Accepts the heading rows that split planned depreciation, write-downs and reversed write-downs
// by asset or by function. Unlike IsPersonnelCostRow it requires exact case.
bool IsDepreciationBreakdownRow(const K3PartRow& row)
{
    const std::string id = row.GetRowId();
    return !id.empty() &&
           InList(id,
                  {"AvskrivningarEnligtPlanTillgangAbstract", "AvskrivningarEnligtPlanFordeladFunktionAbstract",
                   "NedskrivningarFordeladTillgangAbstract", "NedskrivningarFordeladFunktionAbstract",
                   "AterfordaNedskrivningarFordeladTillgangAbstract",
                   "AterfordaNedskrivningarFordeladFunktionAbstract"},
                  true);
}

// Tells whether a column with one of the listed ids stands at the position that the flag selects.
// Each id is listed both bare and with its tuple name and a # in front, so both spellings give the
// same answer. Other ids give false whatever the flag is.
bool IsDeferredTaxOrCountryColumn(int column, bool flag, const std::string& columnId)
{
    // With the flag set only column 1 qualifies, without it only column 3: column 3 gives true for
    // a false flag and false for a true one.
    if (InList(columnId,
               {"UppskjutenSkattSkillnaderSkattefordranTemporarSkillnad",
                "UppskjutenSkattSkillnaderSkatteskuldTemporarSkillnad",
                "UppskjutenSkattSkillnaderSkattefordranTuple#UppskjutenSkattSkillnaderSkattefordranTemporarSkillnad",
                "UppskjutenSkattSkillnaderSkatteskuldTuple#UppskjutenSkattSkillnaderSkatteskuldTemporarSkillnad"},
               false))
        return column == 1 ? flag : (column == 3 && !flag);
    // The same choice one step to the right: column 2 with the flag, column 4 without it.
    if (InList(columnId,
               {"LanderfordelningMedelantaletAnstalldaMan",
                "LanderfordelningMedelantaletAnstalldaTuple#LanderfordelningMedelantaletAnstalldaMan"},
               false))
        return column == 2 ? flag : (column == 4 && !flag);
    return false;
}

// Besides its result, a match sets both flags to true. Without a match they are not written, so
// they keep the caller's values and must be initialised before the call.
bool IsFinancialOrAppropriationElement(const std::string& element, bool& flagA, bool& flagB)
{
    if (!InList(element,
                {"RantekostnaderLiknandeResultatposterSkulderKoncernforetag",
                 "RantekostnaderLiknandeResultatposterSkulderOvrigaForetag", "KursdifferenserFinansiellaSkulder",
                 "OrealiseradVardeforandringSkulder", "ErhallnaKoncernbidrag", "LamnadeKoncernbidrag",
                 "ForandringPeriodiseringsfondAvsattning", "ForandringPeriodiseringsfondAterforing",
                 "ForandringOveravskrivningar", "AvsattningErsattningsfond", "AndraTamrellsdispositioner",
                 "ResultatForeSkatt", "IanspraktagetBeloppErsattningsfondAvskrivningar", "AterforingErsattningsfond"},
                false))
        return false;
    flagA = flagB = true;
    return true;
}

// Both names are compared with exact case, so a differently cased spelling gives false, unlike in
// IsFinancialOrAppropriationElement.
bool IsRevaluationOrWipElement(const std::string& element)
{
    return element == "Uppskrivningsfond_Utgaende" || element == "UpparbetadEjFaktureradIntakt";
}

} // namespace xbrl::tools
