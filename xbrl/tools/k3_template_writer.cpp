/*
 * Builds the text of the K3 digital template from the documents of the template XML, or the list
 * of described elements instead. BuildK3DigitalTemplate prepares a K3TemplateContext and walks the
 * documents in file order: some are replaced by ready-made sections, the others go through
 * WriteK3Document, which writes headings and text blocks itself and passes tables to WriteK3Table.
 * The context carries the remembered title, the current heading, the sub-heading state and the
 * first section error from one step to the next, so the order of documents, parts and rows affects
 * the output. Init must have loaded the plan, the meta file and the group codes before any
 * document is written.
 */
#include "xbrl/tools/k3_template_writer.h"

#include <algorithm>
#include <initializer_list>

#include "util/value/char_case.h"
#include "util/value/str_search.h"
#include "xbrl/tools/k3_cell_formulas.h"

namespace xbrl::tools {
namespace {

bool Is(const std::string& a, const char* b)
{
    return TextEqualsNoCase(a, b);
}

bool InList(const std::string& name, std::initializer_list<const char*> list)
{
    return std::any_of(list.begin(), list.end(), [&](const char* item) { return TextEqualsNoCase(name, item); });
}

bool Contains(const std::string& text, const char* part)
{
    return FindNoCase(text, part) != std::string::npos;
}

bool EndsWith(const std::string& text, const char* suffix)
{
    return TextEndsWith(text, suffix, false);
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The fixed alternative blocks of the two revenue-recognition principles.
struct SAlternative
{
    const char* name;
    std::vector<const char*> lines;
};

// Writes a complete block for each alternative: name, body lines and the element name, which is
// the same for all blocks. A block without lines, such as "Ej aktuellt", still gets its empty
// body.
std::string FixedAlternatives(const std::string& id, const std::vector<SAlternative>& blocks)
{
    std::string text;
    for (const SAlternative& block : blocks) {
        text += "\\ALT " + Quoted(block.name) + "\r\n\\BRÖDTEXT\r\n";
        for (const char* line : block.lines)
            text += std::string(line) + "\r\n";
        text += "\\TEXTSLUT\r\n\\ELEMENTNAMN " + Quoted(id) + "\r\n\r\n";
    }
    return text;
}

// A result that is not empty also tells WriteK3Heading that the body text is already there.
// WriteK3Document then leaves out the body of the next text block, so an id added here must have
// its whole text in the blocks.
std::string FixedAlternativesOf(const std::string& id)
{
    if (Is(id, "RedovisningsprinciperForsaljningVaror"))
        return FixedAlternatives(
            id, {{"Ej aktuellt", {}},
                 {"Varuförsäljning 1", {"Vid försäljning av varor redovisas intäkten vid leverans."}},
                 {"Varuförsäljning 2",
                  {"Vid försäljning av varor redovisas en intäkt när följande kriterier är uppfyllda:",
                   "-De ekonomiska fördelarna som är förknippade med transaktionen sannolikt kommer att tillfalla "
                   "företaget,",
                   "-Inkomsten kan beräknas på ett tillförlitligt sätt,",
                   "-Företaget har överfört de väsentliga riskerna och fördelarna som är förknippade med varornas "
                   "ägande till köparen,",
                   "-Företaget har inte längre ett sådant engagemang i den löpande förvaltningen som vanligtvis "
                   "förknippas med ägande och utövar inte heller någon reell kontroll över de sålda varorna, samt",
                   "- de utgifter som uppkommit och de utgifter som återstår för att slutföra uppdraget kan mätas på "
                   "ett tillförlitligt sätt."}}});
    if (Is(id, "RedovisningsprinciperIntakterTjansteEntreprenaduppdrag")) {
        const std::vector<const char*> fixedPrice = {
            "Uppdragsinkomster och uppdragsutgifter för uppdrag till fast pris redovisas som intäkt och kostnad med "
            "utgångspunkt från färdigställandegraden på balansdagen(successiv vinstavräkning).",
            "Färdigställandegraden beräknas som nedlagda uppdragsutgifter för utfört arbete på balansdagen i "
            "förhållande till beräknade totala uppdragsutgifter.",
            "Intäkt redovisas endast med det belopp som motsvarar de uppkomna uppdragsutgifterna som sannolikt kommer "
            "att ersättas av beställaren eftersom det ekonomiska utfallet inte kan beräknas på tillförlitligt sätt."};
        // The completion method has the same three sentences as the
        // percentage-of-completion alternative, without stray quote marks.
        return FixedAlternatives(
            id, {{"Ej aktuellt", {}},
                 {"Löpande räkning",
                  {"Inkomst från uppdrag på löpande räkning redovisas som intäkt i takt med att arbete utförs och "
                   "material levereras eller förbrukas."}},
                 {"Fast pris - successiv vinstavräkning", fixedPrice},
                 {"Fast pris - färdigställandemetoden", fixedPrice}});
    }
    return {};
}

// For these ids the second quoted text of the \RUB line is written as "", while the first one
// keeps the heading.
bool HasEmptySecondText(const std::string& id)
{
    return InList(id,
                  {"UpplysningarResultatrakningenAbstract", "UpplysningarBalansrakningenAbstract",
                   "ForutbetaldaKostnaderUpplupnaIntakterAbstract", "UpplupnaKostnaderForutbetaldaIntakterAbstract",
                   "_ForutbetaldaKostnaderUpplupnaIntakter_Table", "_UpplupnaKostnaderForutbetaldaIntakter_Table",
                   "OvrigaRorelseintakterOffentligaBidrag", "Table_VD", "Table_AntalPersEtc",
                   "AktierelateradErsattningAnstalldaAntalPersonaloptionerAbstract",
                   "AktierelateradErsattningAnstalldaLosenprisPersonaloptionAbstract",
                   "AktierelateradErsattningAnstalldaRedovisadKostnadSkuldAbstract", "AktuellSkattAbstract",
                   "RedovisadEffektivSkattAbstract", "JusteringPosterInteIngarKassaflodeAbstract",
                   "_JusteringPosterSomInteIngarIKassaflodetAbstract", "_JusteringPosterSomInteIngarIKassaflodet_Table",
                   "Table_UppskjutenSkattefordran", "Table_SummaObeskattadeReserver", "Table_SummaStalldaSakerheter",
                   "AndelarIntresseforetagGemensamtStyrdaForetagAnskaffningsvardenAbstract",
                   "AgarintressenOvrigaForetagAnskaffningsvardenAbstract", "FordelningVarulagerAbstract",
                   "SkillnadsbeloppVarulagerAbstract", "Table_AccOveravskr",
                   "AvsattningarPensionerLiknandeForpliktelserForandringAbstract",
                   "SpecifikationFormansbestamdaPlanerRedovisadeEnligtIAS", "Table_UppskjutenSkatteskuld",
                   "AndelarKoncernforetagForandringAnskaffningsvardenAbstract", "Flerarsoversikt2",
                   "PensionsavsattningarnaTryggandelagenAbstract"});
}

// Documents whose own texts and sections replace the generated document.
bool IsSkippedDocument(const std::string& id)
{
    return InList(id, {"Faststallelseintyg", "_ForvaltningsberattelseInledning", "FaststallelseintygAbstract",
                       "_EgenNot1", "_EgenNot2", "_EgenNot3"});
}

// Merged intervals as "from..to" and single accounts, joined by ",".
std::string CanonicalAccounts(const CAccountRanges& ranges)
{
    std::string text;
    for (const auto& [low, high] : MergeRanges(ranges)) {
        if (!text.empty())
            text += ',';
        text += low == high ? std::to_string(low) : std::to_string(low) + ".." + std::to_string(high);
    }
    return text;
}

// Brings a list into the merged form. The parser is given "-" instead of "..", so "3000..3010" is
// read as 3000-3010 and written back with dots. A list that cannot be parsed is returned
// unchanged.
std::string CanonicalAccounts(const std::string& list)
{
    CAccountRanges ranges;
    return ParseAccountRanges(ReplaceText(list, "..", "-", true), ranges) ? CanonicalAccounts(ranges) : list;
}

} // namespace

// The file names depend on the version flags in `run`, so folder and flags must be set first.
// Loading stops at the first file that fails, with the reason in `message`, and whatever was
// loaded before it stays in the context.
bool K3TemplateContext::Init(std::string& message)
{
    state = K3GenerationState{};
    if (!ReadK3ReferenceAccountPlan(run.PathOf(K3ReferencePlanFileName(run.Template2021())), plan, message))
        return false;
    if (!meta.Load(run.PathOf(DigitalArMetaFile::FileName(run.k2Template2021, run.k2Template2021)), message))
        return false;
    return groupCodes.Load(run.PathOf(CK3GroupCodes::kFileName), message);
}

void K3TemplateContext::AddElementListEntry(const std::string& parent, const std::string& element,
                                            const std::string& heading, const std::string& description)
{
    const std::string key = parent + "\t" + element;
    // Parent and element together form the key. The first heading and description given for a pair
    // are kept and later ones are dropped, so the list follows the order in which the document is
    // written.
    if (elementListKeys.insert(key).second)
        elementList.push_back(key + "\t" + heading + "\t" + description);
}

// A failed read does not stop the generation. The first message is kept in `error`, and
// BuildK3DigitalTemplate checks it once all sections have been asked for; later failures do not
// overwrite it.
std::string K3TemplateContext::Section(const std::string& name)
{
    std::string text, message;
    if (!ReadVersionTemplateSection(run, name, text, message) && error.empty())
        error = message;
    return text;
}

std::string K3TemplateXmlFileName(bool k3Version2021, bool k2Version2021)
{
    // The K2 flag wins when both flags are set.
    if (k2Version2021)
        return "Template-K2(2021-10-31)-1.0.xml";
    return k3Version2021 ? "Template-K3(2021-10-31)-2.0.xml" : "Template-K3.xml";
}

// Gives the \DEFAULT command of a heading with a blank on both sides, since WriteK3Heading joins
// it to the next keyword without adding one. A criterion with the single range 5000 to 5099 gives
// \DEFAULT "ÅR 5000..5099", and the three notes listed below get "STORT" in place of "ÅR". An id
// without accounts gives an empty text.
std::string GetK3DefaultCommand(const K3TemplateContext& context, const std::string& id)
{
    if (context.run.k2Template2021 && Is(id, "NotUpplupnaKostnaderForutbetaldaIntakter"))
        return {};
    if (Is(id, "Resultatdisposition_Not") || Is(id, "KassaflodesanalysIndirektAbstract"))
        return " \\DEFAULT \"STORT\" ";
    // The map is ordered with letter case, but ids are compared without it, so the entries are
    // searched one by one instead of with find().
    for (const auto& [element, ranges] : context.plan.noteCriterionAccounts) {
        if (!Is(element, id.c_str()))
            continue;
        const std::string accounts = CanonicalAccounts(ranges);
        if (accounts.empty())
            return {};
        const bool large = InList(id, {"NotUpplupnaKostnaderForutbetaldaIntakter",
                                       "NotForutbetaldaKostnaderUpplupnaIntakter", "NotUppskjutenSkatt"});
        return std::string(" \\DEFAULT \"") + (large ? "STORT " : "ÅR ") + accounts + "\" ";
    }
    return {};
}

// Replaces `text` with the \RUB line and its \ALT lines, and returns true when the alternatives
// already contain the body text. A note titled "Skulder" gets the heading "Not Skulder", while its
// \ALT line keeps the bare title. A title that already starts with "Not " is not prefixed again.
bool WriteK3Heading(K3TemplateContext& context, std::string& text, const std::string& id, const std::string& title,
                    int level, const std::string& kind, const std::string& description)
{
    const bool note = Is(kind, "Note");
    const std::string heading = note && !TextStartsWith(title, "Not ", false) ? "Not " + title : title;
    // Descriptions of table cells are filed under this id later, so the heading has to be written
    // before the rows that belong to it.
    context.currentHeadingId = id;
    if (!description.empty())
        context.AddElementListEntry(id, id, heading, description);
    const std::string second = WrapNoteHeading(HasEmptySecondText(id) ? std::string() : heading);
    std::string noteFragment;
    if (note) {
        // Links from the meta file follow \NOTDEF as a quoted argument. Without links the keyword
        // stands alone.
        const std::string links = context.meta.GetValue(id, "NotKopplingar");
        noteFragment = links.empty() ? "\\NOTDEF" : "\\NOTDEF " + Quoted(links);
    }
    text = "\r\n\\RUB" + std::to_string(level) + " " + Quoted(heading) + " " + Quoted(second) + " " +
           GetPageBreakKeyword(id) + noteFragment + " " + GetK3DefaultCommand(context, id) +
           GetPageNumberStartKeyword(id) + "\\DOCID " + Quoted(id);
    std::string alternatives = FixedAlternativesOf(id);
    const bool fixed = !alternatives.empty();
    if (!fixed) {
        if (Is(id, "ForvaltningsberattelseAbstract"))
            alternatives = "\\ALT \"Förvaltningsberättelse - Styrelsen\"\r\n"
                           "\\ALT \"Förvaltningsberättelse - Styrelsen och verkställande direktören\"\r\n"
                           "\\ALT \"Förvaltningsberättelse - Likvidatorn\"";
        else
            alternatives = "\\ALT " + Quoted(title);
    }
    text += "\r\n" + alternatives;
    return fixed;
}

// Writes the document's heading and then its parts in order. The parts are changed on the way: ids
// and titles are filled in or replaced, and later steps for the same part rely on the new values.
std::string WriteK3Document(K3TemplateContext& context, CK3Dokument& document)
{
    std::string text;
    // The flag stays on for each document from the first of these notes until the second is
    // reached, so it depends on the order of the documents in the XML.
    if (Is(document.id, "NotKoncessionerPatentLicenserVarumarkenLiknandeRattigheter"))
        context.state.balanceDatePeriod = true;
    else if (Is(document.id, "NotUpplysningModerforetag"))
        context.state.balanceDatePeriod = false;
    std::string heading;
    bool fixedAlternatives = WriteK3Heading(context, heading, document.id, document.header, document.level,
                                            document.documentType, document.description);
    AppendLine(text, heading);

    auto& parts = document.parts;
    // Decides whether the parts get headings of their own or the document's heading is enough. A
    // single part never has one, two parts have them only if both are tables, and three parts go
    // without when a text block is followed by a table. With four or more parts the headings are
    // written.
    bool suppress = false;
    if (parts.size() == 1)
        suppress = true;
    else if (parts.size() == 2)
        suppress = !(parts[0].isTable && parts[1].isTable);
    else if (parts.size() == 3)
        suppress = parts[0].isTextBlock && parts[1].isTable;
    if (Is(document.id, "NotLangfristigaSkulder"))
        suppress = true;
    // Only the heading is written for this note; its parts are ignored.
    if (Is(document.id, "Resultatdisposition_Not")) {
        AppendLine(text, "");
        return text;
    }

    std::string groupId;
    int groupOffset = 0;
    int depreciationOffset = 0;
    bool documentTitleTaken = false;
    context.afterTable = false;
    for (CK3DokumentPart& part : parts) {
        // The id must be in place before the tests below, because headings, element names and the
        // choice of table all read it.
        if (part.id.empty() && InList(document.id, {"NotAvsattningOvrigSkatt", "NotByggnadskreditiv",
                                                    "NotFaktureradEjUpparbetadIntakt"}))
            part.id = document.id;
        if (Is(part.id, "Flerarsoversikt"))
            part.id = "Flerarsoversikt2";
        // This comes before the parts that are replaced or skipped below, so their descriptions
        // still reach the element list.
        if (!part.description.empty()) {
            const std::string id = StripHeaderSuffix(part.id);
            context.AddElementListEntry(id, id, part.header, part.description);
        }
        // A ready-made section takes the place of this part. Leaving the loop here also keeps the
        // part from using up the remembered title or ending the current group.
        if (Is(part.id, "RedovisningsprinciperAvskrivningImmateriellaAnlaggningstillgangar")) {
            AppendLine(text, context.Section("Redovisningsprinciper Immateriella anläggningstillgångar Avskrivning"));
            continue;
        }
        if (Is(part.id, "RedovisningsprinciperAvskrivningMateriellaAnlaggningstillgangar")) {
            AppendLine(text, context.Section("Redovisningsprinciper Materiella anläggningstillgångar Avskrivning"));
            continue;
        }
        if (InList(part.id,
                   {"AvskrivningsprincipImmateriellaAnlaggningstillgangarBalanseradeUtgifterUtvecklingsarbetenLiknandeArbetenTuple",
                    "AvskrivningsprincipImmateriellaAnlaggningstillgangarKoncessionerPatentLicenserVarumarkenLiknandeRattigheterTuple",
                    "AvskrivningsprincipImmateriellaAnlaggningstillgangarHyresratterLiknandeRattigheterTuple",
                    "AvskrivningsprincipImmateriellaAnlaggningstillgangarGoodwillTuple",
                    "AvskrivningarImmateriellaAnlaggningstillgangarKommentar",
                    "AvskrivningsprincipMateriellaAnlaggningstillgangarByggnaderTuple",
                    "_AvskrivningsprincipMateriellaAnlaggningstillgangarMarkanlaggningarTuple",
                    "AvskrivningsprincipMateriellaAnlaggningstillgangarMaskinerAndraTekniskaAnlaggningarTuple",
                    "AvskrivningsprincipMateriellaAnlaggningstillgangarInventarierVerktygInstallationerTuple",
                    "AvskrivningsprincipMateriellaAnlaggningstillgangarForbattringsutgifterAnnansFastighetTuple",
                    "AvskrivningsprincipMateriellaAnlaggningstillgangarOvrigaMateriellaAnlaggningstillgangarTuple",
                    "AvskrivningarMateriellaAnlaggningstillgangarKommentar"}))
            continue;

        // The part's title.
        if (Is(part.documentPartType, "Header")) {
            // A Header part lends its title to the part after it. That part uses it only if it has
            // none of its own, but the title is cleared either way and reaches no further.
            context.rememberedHeader = part.header;
        } else if (!context.rememberedHeader.empty()) {
            if (part.header.empty())
                part.header = context.rememberedHeader;
            // GetDispositionHeading stands first in the condition because it sets the part's
            // heading as a side effect, and it must run even when the document's title is taken.
            // Otherwise the first part without a title gets the document's header, once per
            // document.
            context.rememberedHeader.clear();
        } else if (!GetDispositionHeading(part) && !documentTitleTaken && part.header.empty()) {
            part.header = document.header;
            documentTitleTaken = true;
        }

        // A group lasts as long as the parts name it as their parent. The check runs before a new
        // group is opened, so the offsets of the old one do not leak into parts outside it.
        if (!groupId.empty() && groupId != part.parentPartId) {
            groupId.clear();
            groupOffset = depreciationOffset = 0;
        }
        // A part that is neither text nor table opens a group: it writes a heading one level below
        // the document, and its children move down one more.
        if (!part.isTextBlock && !part.isTable && !EndsWith(part.id, "_Header") && !Is(document.id, "NotPersonal")) {
            std::string group;
            WriteK3Heading(context, group, part.id, part.header, document.level + 1, "Rubrik", "");
            AppendLine(text, group);
            groupOffset = 1;
            groupId = part.id;
        }
        // With document level 1, a part outside a group gets level 2 and a child of a group level
        // 3. After a part titled "Avskrivning" in that group, the following children get level 4.
        const int level = document.level + groupOffset + depreciationOffset + 1 +
                          (Is(part.id, "OvrigaStalldaSakerheterEgnaSkulderAvsattningarTuple") ? 1 : 0);
        if (part.isTextBlock) {
            // A comment directly after a table belongs to that table and needs no heading.
            // `afterTable` is cleared by each text block, so a second "Kommentar" in a row does
            // get one, unless headings are suppressed.
            const bool noHeading = suppress || (parts.size() == 3 && Is(part.header, "Kommentar till not")) ||
                                   (Is(part.header, "Kommentar") && context.afterTable);
            if (!noHeading) {
                // Must run before the heading is written, since it can fill in both the title and
                // a missing id.
                SetDefaultPartHeading(document, part);
                std::string partHeading;
                WriteK3Heading(context, partHeading, part.id, part.header, level, "TextBlock", "");
                AppendLine(text, partHeading);
            }
            // The fixed alternatives have already written body and element name under the
            // document's heading. The flag is cleared below, so only the first text block is left
            // out and later ones write their own text.
            if (!fixedAlternatives) {
                if (Is(part.id, "ForandringEgetKapitalKommentar")) {
                    AppendLine(text, "\r\n\\RUB3 \"Kommentar\" \"Kommentar\"  \\DOCID \"_ForandringEgetKapitalKommentarAbstract\"");
                    AppendLine(text, "\\ALT \"Kommentar förändringar i eget kapital\"");
                }
                // Without a default text an empty body is written, so the element name still has a
                // block to belong to.
                const std::string body = GetDefaultNoteText(context.run, part.id);
                AppendLine(text, body.empty() ? "\\BRÖDTEXT \r\n\\TEXTSLUT\r\n\\ELEMENTNAMN " + Quoted(part.id)
                                              : "\\BRÖDTEXT \r\n" + body + "\r\n\\TEXTSLUT\r\n\\ELEMENTNAMN " +
                                                    Quoted(part.id));
            }
            fixedAlternatives = false;
            context.afterTable = false;
        }
        if (part.isTable) {
            WriteK3Table(context, text, document, part, suppress, level);
            context.afterTable = true;
        }
        // Set at the end of the pass, so the "Avskrivning" part keeps its own level and only the
        // parts after it move down.
        if (!groupId.empty() && Is(part.header, "Avskrivning"))
            depreciationOffset = 1;
    }
    AppendLine(text, "");
    return text;
}

namespace {

bool IsCashFlowDocument(const std::string& id)
{
    return InList(id, {"KassaflodesanalysAbstract", "KassaflodesanalysIndirektAbstract"});
}

bool IsEquityDocument(const std::string& id)
{
    return InList(id, {"ForandringEgetKapitalAbstract", "ForandringEgetKapital"});
}

std::string ColumnCellType(const CK3DokumentPart& part, int c)
{
    const std::string type = c < static_cast<int>(part.columnContentTypes.size())
                                 ? GetReportCellType(part.columnContentTypes[static_cast<std::size_t>(c)])
                                 : std::string("TEXT");
    return GetTableColumnCellType(c, part.id, type);
}

std::string ColumnAt(const std::vector<std::string>& values, int c)
{
    return c >= 0 && c < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(c)] : std::string();
}

// A tuple table's column headings, ids and types come from its rows.
void FinishK3Part(CK3DokumentPart& part)
{
    for (const K3PartRow& row : part.rows) {
        // Cells beyond kK3MaxColumns are dropped, which keeps the indexes below within that limit.
        const int cells = std::min(static_cast<int>(row.cells.size()), kK3MaxColumns);
        if (Is(row.rowType, "headerPeriod")) {
            for (int j = 0; j < cells; ++j)
                part.columnHeadings[static_cast<std::size_t>(j)] =
                    GetTupleColumnHeading(part.id, j, true, row.cells[static_cast<std::size_t>(j)].text);
        } else if (Is(row.rowType, "Header")) {
            for (int j = 0; j < cells; ++j) {
                const std::string t = GetTupleColumnHeading(part.id, j, false, row.cells[static_cast<std::size_t>(j)].text);
                std::string& heading = part.columnHeadings[static_cast<std::size_t>(j)];
                heading = heading.empty() ? t : heading + "@NyRad" + t;
            }
        } else if (Is(row.rowType, "Data") || Is(row.rowType, "DataWithAddRemove")) {
            part.hasAddRemoveRows = Is(row.rowType, "DataWithAddRemove");
            for (int j = 0; j < cells; ++j) {
                part.columnIds[static_cast<std::size_t>(j)] = row.cells[static_cast<std::size_t>(j)].id;
                part.columnContentTypes[static_cast<std::size_t>(j)] = row.cells[static_cast<std::size_t>(j)].contentType;
            }
        } else if (Is(row.rowType, "Sum")) {
            part.hasSumRow = true;
            part.sumRowId = row.id;
        }
    }
}

// Writes the columns, three rows and, if the part has one, the sum row. It reads the headings, ids
// and types collected by FinishK3Part, which therefore has to run first.
void WriteTupleTable(K3TemplateContext& context, std::string& text, const CK3Dokument& document,
                     const CK3DokumentPart& part)
{
    const int columns = static_cast<int>(part.columnPeriods.size());
    int written = 0;
    for (int c = 0; c < columns; ++c) {
        const std::string columnId = ColumnAt(part.columnIds, c);
        // Member columns are not written. They are left out of `written` too, so the blank rows
        // get as many cells as there are \KOLUMN lines.
        if (EndsWith(columnId, "Member"))
            continue;
        ++written;
        const std::string heading = ColumnAt(part.columnHeadings, c);
        std::string line = "\\KOLUMN \\" + ColumnCellType(part, c) + " " +
                           Quoted(WrapEquityColumnHeading(part.id, heading));
        AppendTupleColumnWidth(context.run, part.id, c, line);
        line += " \\TUPLEKOLUMNELEMENTNAMN " + Quoted(columnId);
        // Marks the columns that hold current-year values: "A" here and "F" for the previous year
        // below. Some tables are recognised by column position, others by the year placeholder in
        // the heading.
        const bool current =
            IsDeferredTaxOrCountryColumn(c, true, columnId) ||
            (Is(part.id, "SpecifikationForslagUtdelningAktieslagTuple") && c >= 1) ||
            (InList(part.id, {"LonerAndraErsattningarPubliktAktiebolagTuple", "RattelseFelTuple"}) && c >= 2) ||
            (InList(part.id, {"InnehavAndelarKoncernforetagInklusiveUppgiftForetagTuple",
                              "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple",
                              "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagK2Tuple",
                              "InnehavAndelarAgarintressenOvrigaForetagInklusiveUppgiftForetagTuple"}) &&
             c >= 4) ||
            Is(part.id, "FusionBolagTuple") || Contains(heading, "#AKTÅRRR#") || Contains(heading, "#AktÅrBR#");
        if (current)
            line += " \\ARINFO \"A\"";
        if (IsDeferredTaxOrCountryColumn(c, false, columnId) || Contains(heading, "#FGÅRRR#") ||
            Contains(heading, "#FgÅrBR#"))
            line += " \\ARINFO \"F\"";
        AppendLine(text, line);
    }
    std::string empty;
    for (int c = 0; c < written; ++c)
        empty += "\"\" ";
    // The auditors' fee note starts with a filled row: account 6420 of the current year and, with
    // the F, of the previous year.
    const std::string first = Is(document.id, "NotErsattningRevisorer") ? "\"\" \"\" \"#B6420#\" \"#BF6420#\"" : empty;
    AppendLine(text, "\\RAD " + first);
    AppendLine(text, "\\RAD " + empty);
    AppendLine(text, "\\RAD " + empty);
    if (!part.hasSumRow)
        return;
    std::string sum = Quoted(GetTupleSumLabel(part.id)) + " \\CELLELEMENTNAMN \"\"";
    const std::string& id = part.sumRowId;
    // The label takes the first place and the loop adds one cell fewer than there are columns.
    // With four columns c runs from 0 to 2, so c == 0 is the cell right after the label.
    for (int c = 0; c <= columns - 2; ++c) {
        const bool emptyCell =
            ((c == 0 || c == 2) && InList(id, {"UppskjutenSkattSkillnaderUppskjutenSkattefordran",
                                               "UppskjutenSkattSkillnaderUppskjutenSkatteskuld"})) ||
            (c == 0 && InList(id, {"RevisorerRevisionsforetagErsattning", "_SummaTillgangarAvsattningarSkulderPerTyp"}));
        sum += emptyCell ? " \"\" \\CELLELEMENTNAMN \"\" " : " \"#SUM#\" \\CELLELEMENTNAMN " + Quoted(id) + " ";
    }
    AppendLine(text, "\\RAD " + sum);
}

// Rows of these elements get a minus sign before the placeholder and a "!" inside it, see
// WriteOrdinaryTable.
const char* const kReversedSign[] = {
    "RantekostnaderLiknandeResultatposterSkulderKoncernforetag", "RantekostnaderLiknandeResultatposterSkulderOvrigaForetag",
    "KursdifferenserFinansiellaSkulder", "OrealiseradVardeforandringSkulder", "ErhallnaKoncernbidrag",
    "LamnadeKoncernbidrag", "ForandringPeriodiseringsfondAvsattning", "ForandringPeriodiseringsfondAterforing",
    "ForandringOveravskrivningar", "AvsattningErsattningsfond", "AndraTamrellsdispositioner", "ResultatForeSkatt",
    "IanspraktagetBeloppErsattningsfondAvskrivningar", "AterforingErsattningsfond"};

bool IsReversedSign(const std::string& id)
{
    return std::any_of(std::begin(kReversedSign), std::end(kReversedSign),
                       [&](const char* name) { return TextEqualsNoCase(id, name); });
}

// Writes the columns from the part's periods and then one \RAD line per row. The value of a cell
// is settled in stages: own text, sum, special formula and last an account placeholder. The order
// matters, because the sum and account stages only fill cells that are still empty, while the
// formulas may replace what is there.
void WriteOrdinaryTable(K3TemplateContext& context, std::string& text, const CK3Dokument& document,
                        const CK3DokumentPart& part)
{
    const int columns = static_cast<int>(part.columnPeriods.size());
    const bool k2 = context.run.k2Template2021;
    for (int c = 0; c < columns; ++c) {
        const std::string period = part.columnPeriods[static_cast<std::size_t>(c)];
        // If the content types of the table are not uniform, each column after the first is a
        // plain amount column with the period heading. Widths and special headings do not apply to
        // it.
        if (c > 0 && !part.uniformContentType) {
            AppendLine(text, "\\KOLUMN \\BELOPP " + GetPeriodColumnHeading(context.state, period, "", part.id));
            continue;
        }
        std::string width;
        if (Is(document.id, "ForandringEgetKapital") && k2)
            width = c == 0 ? "\\KKOLUMNBREDD \"12\" " : "\\KKOLUMNBREDD \"11\" ";
        else if (IsCashFlowDocument(document.id) && context.run.Template2021()) {
            // The widths add up to 100 in both versions: 70, 15 and 15 for K2, and 50, 20, 15 and
            // 15 for K3. Columns after these get none.
            if (k2)
                width = c == 0 ? "\\KKOLUMNBREDD \"70\" " : c <= 2 ? "\\KKOLUMNBREDD \"15\" " : "";
            else
                width = c == 0 ? "\\KKOLUMNBREDD \"50\" " : c == 1 ? "\\KKOLUMNBREDD \"20\" "
                                                       : c <= 3    ? "\\KKOLUMNBREDD \"15\" "
                                                                   : "";
        }
        std::string heading;
        // The width goes along as the heading's suffix. For cash-flow documents this is the only
        // way it gets into the line, since the step below leaves them out.
        if (!GetSpecialColumnHeading(context.run, part, width, c, heading))
            heading = GetPeriodColumnHeading(context.state, period, width, part.id);
        heading = ReplaceAccrualPeriodPlaceholders(part.id, heading);
        std::string line = "\\KOLUMN \\" + ColumnCellType(part, c) + " " + heading;
        if (!IsCashFlowDocument(document.id) && !width.empty())
            line += " " + width;
        if (IsEquityDocument(document.id) && c > 0)
            line += " \\ARINFO \"A\"";
        AppendLine(text, line);
    }

    const bool equityPart = IsEquityDocument(part.id);
    const int rowCount = static_cast<int>(part.rows.size());
    for (int i = 0; i < rowCount; ++i) {
        // Works on a copy, because the id may be cleared below and the rows of the part should
        // stay as they were read.
        K3PartRow row = part.rows[static_cast<std::size_t>(i)];
        const bool headerRow = Contains(row.rowType, "Header");
        if (IsDepreciationBreakdownRow(row) ||
            (!row.mixedIds && InList(row.GetRowId(), {"OvrigaTamrellsdispositionerAbstract",
                                                     "FondVerkligtVardeFondemission", "FondVerkligtVardeTackningForlust"})) ||
            (i == 0 && headerRow))
            continue;
        // Remembers the row after its id is gone, so that it is still written as a sub-heading.
        bool iasRow = false;
        if (!row.mixedIds && Is(row.GetRowId(), "SpecifikationFormansbestamdaPlanerRedovisadeEnligtIAS")) {
            row.id.clear();
            iasRow = true;
        }
        const std::string rowId = row.GetRowId();
        // In these rows each cell has an element name of its own, so the line carries no row name,
        // code or sub-heading flag.
        const bool cellIdRow = equityPart || row.mixedIds;
        std::string line = IsVaravRow(row) ? "\\RAD \\INGÅREJISUMMA " : "\\RAD ";
        if (!cellIdRow) {
            const std::string code = context.groupCodes.GetRowCode(document.id, rowId);
            if (!code.empty())
                line += "\\KOPPLINGSREF " + Quoted(code) + " ";
            // A closing-balance or sum row ends the indented block. The reset comes before the
            // flag is chosen, so that row is no longer marked \UNDERDELRUBRIK itself. An Abstract
            // row starts the next block, and the rows after it are marked.
            if (EndsWith(rowId, "_Utgaende") || Contains(row.rowType, "Sum"))
                context.state.subheadingWritten = false;
            std::string flag = context.state.subheadingWritten ? " \\UNDERDELRUBRIK" : "";
            if (EndsWith(rowId, "Abstract") || iasRow) {
                flag = " \\DELRUBRIK";
                context.state.subheadingWritten = true;
            }
            line += "\\ELEMENTNAMN " + Quoted(rowId) + flag + " ";
        }
        // Both flags belong to the row, not the cell: once a cell has raised one, the cells after
        // it are marked as well. \TAL2 wins if both are set.
        bool tal1 = false, tal2 = false;
        // A header row counts as written only when a cell with text turns up, and one that never
        // gets any is dropped at the end of the loop. Other rows start as written.
        bool headerWritten = !headerRow;
        const std::string label = row.cells.empty() ? std::string() : row.cells[0].text;
        const int cells = static_cast<int>(row.cells.size());
        for (int k = 0; k < cells; ++k) {
            const K3PartCell& cell = row.cells[static_cast<std::size_t>(k)];
            std::string cellId = cell.id;
            const std::string columnType = ColumnCellType(part, k);
            if ((!cellIdRow && k >= 1 && Is(document.id, "Flerarsoversikt") && Is(rowId, "MedelantaletAnstallda")) ||
                (k >= 1 && !headerRow && Is(cell.contentType, "TAL1") && !Is(columnType, "TAL1")))
                tal1 = true;
            if ((k >= 1 && !headerRow && Is(cell.contentType, "DECIMALVALUE") && !Is(columnType, "TAL2")) ||
                (context.run.Template2021() && k >= 1 && !cellIdRow && Is(rowId, "RedovisadEffektivSkatt")))
                tal2 = true;

            std::string value = WrapRowLabel(part.id, cell.text);
            if (k == 1 && Is(value, "FrittEgetKapital-UtdelningBeslutadExtraBolagsstamma"))
                value = "#SUM#";
            if (k == 0 && !row.mixedIds && Is(rowId, "ForandringErsattningsfondAbstract"))
                value = "Övriga tamrellsdispositioner@NyRadFörändring av ersättningsfond";
            if (!cell.description.empty())
                context.AddElementListEntry(context.currentHeadingId, row.mixedIds ? std::string() : rowId, value,
                                            cell.description);
            if (Is(cell.declaredContentType, "Formula") && !row.mixedIds)
                GetSumFormula(rowId, value);
            // Cells of a placeholder row take the id of the row, except in columns whose own id
            // marks them as placeholders.
            if (row.isPlaceholder && k > 0 && !EndsWith(cell.columnId, "_Placeholder"))
                cellId = row.id;
            // Year and period placeholders in a header row are already covered by the column
            // headings, so their text is not repeated.
            if (headerRow && value.find('#') != std::string::npos)
                value.clear();
            // Whatever text these two elements had is removed, so the step below can put a sum
            // there.
            if (InList(cellId, {"UppskjutenSkattefordran", "UppskjutenSkatteskuld"}))
                value.clear();
            // Only empty cells get a sum. In a table of ten rows a Sum cell in the last one (i =
            // 9) becomes "#SUM#" and one in row i = 4 "#DELSUM#". The index counts rows as read,
            // including those skipped above.
            if (value.empty()) {
                if (Is(cell.contentType, "Sum"))
                    value = (i == rowCount - 1 || (!row.mixedIds && (Is(rowId, "Uppskrivningsfond_Utgaende") ||
                                                                    Is(rowId, "UpparbetadEjFaktureradIntakt"))))
                                ? "#SUM#"
                                : "#DELSUM#";
                else if (InList(cell.contentType, {"GrandSum", "SumAllTables"}) ||
                         InList(cellId, {"UppskjutenSkattefordran", "UppskjutenSkatteskuld"}))
                    value = "#SUM#";
                else if (EndsWith(cellId, "_Utgaende"))
                    value = "#DELSUM#";
            }
            // These tables have formulas of their own, chosen by row and column. They come after
            // the sums on purpose, so a formula wins over "#SUM#" or "#DELSUM#" from the step
            // above.
            if (Is(part.id, "Table_Kassaflodesanalys") && k >= 1)
                GetCashFlowFormula(context.run, rowId, k, value);
            else if (Is(part.id, "RedovisadEffektivSkattAbstract") && k >= 1)
                value.clear();
            else if (Is(part.id, "Flerarsoversikt2") && (k == 1 || k == 2))
                value = GetKeyRatioPlaceholder(rowId, k);
            else if ((Is(part.id, "Table_MedelantaletAnstallda") || (k2 && Is(document.id, "NotMedelantaletAnstallda"))) &&
                     (k == 1 || k == 2))
                value = GetEmployeeCountFormula(rowId, k);
            else if (equityPart) {
                // The first two values are the same amount with opposite signs: what is added to
                // the balanced result is taken from the result of the year.
                if (Is(cellId, "ForandringEgetKapitalBalanseratResultatBalanserasNyRakning"))
                    value = "#Balanseras i ny räkning#";
                else if (Is(cellId, "ForandringEgetKapitalAretsResultatBalanserasNyRakning"))
                    value = "#-Balanseras i ny räkning#";
                else if (Is(cellId, "ForandringEgetKapitalAretsResultatAretsResultat"))
                    value = "#Årets resultat#";
                else if (Is(cellId, "ForandringEgetKapitalBalanseratResultatErhallnaAktieagartillskott"))
                    value = "#B2093#-#BF2093#";
                // The positions are row indexes of the part as read, so adding or removing a row
                // in the XML moves the sum to another row. In the 2021 version row 5 is
                // overwritten in each column after the first, whatever the cell held.
                if (context.run.k3Template2021) {
                    if (i == 5 && k > 0)
                        value = "#DELSUM#";
                } else if (i > 15 && k > 0 && value.size() > 20) {
                    value = "#SUM#";
                }
            }
            bool placeholderAllowed = true;
            // The cell that supplies the first text of a header row, and the empty ones before it,
            // must not be filled with an account placeholder.
            if (headerRow && !headerWritten && !value.empty()) {
                headerWritten = true;
                placeholderAllowed = false;
            }
            if (!headerWritten)
                placeholderAllowed = false;
            // Last resort for a cell that is still empty. Note references and the BetaldSkatt row
            // are left empty.
            if (placeholderAllowed && value.empty() && !Is(cell.contentType, "NoteReference") &&
                (row.mixedIds || !Is(rowId, "BetaldSkatt"))) {
                const std::string element = cellIdRow ? cellId : rowId;
                bool opening = false;
                const std::string accounts = CanonicalAccounts(GetElementAccounts(context.plan, element, opening));
                bool previous = Is(ColumnAt(part.columnPeriods, k), "YearMinusOne");
                bool skip = false;
                // An opening balance is the closing balance of the year before. For accounts 1110
                // to 1119, X_Ingaende gives "#BF1110..1119#" in the YearZero column and stays
                // empty in the YearMinusOne column, which would need a year further back.
                if (opening) {
                    skip = previous;
                    previous = true;
                }
                if (!skip && !accounts.empty()) {
                    const bool reversed = !row.mixedIds && IsReversedSign(rowId);
                    const bool bang = !row.mixedIds && (IsPersonnelCostRow(row) || reversed);
                    const bool minus = InList(label, {"Realisationsresultat vid försäljning", "Nedskrivningar",
                                                      "Årets avskrivningar", "Årets nedskrivningar"});
                    // F selects the previous year. For ForandringOveravskrivningar with accounts
                    // 8850 to 8859 the current column gets "-#B!8850..8859#" and the previous one
                    // "-#BF!8850..8859#". The four labels above put their minus inside, before the
                    // accounts.
                    value = std::string(reversed ? "-" : "") + "#B" + (previous ? "F" : "") + (bang ? "!" : "") +
                            (minus ? "-" : "") + accounts + "#";
                }
            }
            // Removes leading blanks, and a value of blanks alone becomes empty. The stages above
            // have run by then, so such a value gets neither sum nor placeholder.
            value.erase(0, value.find_first_not_of(' ') == std::string::npos ? value.size()
                                                                             : value.find_first_not_of(' '));
            // The label has been written to the line already, which is how the row is recognised
            // here. The single blank must be set after the trimming, or it would be removed again.
            if (value.empty() &&
                (line.find("\"Uppskjuten skatteskuld\"") != std::string::npos ||
                 line.find("\"Uppskjuten skattefordran\"") != std::string::npos))
                value = " ";
            if (cellIdRow) {
                line += " " + Quoted(value) + " \\CELLELEMENTNAMN " + Quoted(cellId);
            } else {
                const bool bold =
                    (k2 && InList(rowId, {"PagaendeArbetenAnnansRakningOmsattningstillgangarAbstract",
                                          "PagaendeArbetenAnnansRakningKortfristigaSkulderAbstract"})) ||
                    (EndsWith(rowId, "Abstract") && Is(document.id, "KassaflodesanalysIndirektAbstract"));
                line += std::string(bold ? " \\FET \"Ja\"" : "") + " " + Quoted(value) +
                        (tal2 ? " \\TAL2" : tal1 ? " \\TAL1" : "");
            }
        }
        // Drops header rows in which no cell had text. Their descriptions are in the element list
        // all the same.
        if (headerWritten)
            AppendLine(text, line);
    }
}

} // namespace

// Prepares the part, writes its heading unless the document's heading is enough, and hands it to
// one of the two table writers. WriteK3Document calls it with the level already worked out.
void WriteK3Table(K3TemplateContext& context, std::string& text, CK3Dokument& document, CK3DokumentPart& part,
                  bool suppressHeadings, int level)
{
    if (part.id.empty())
        ApplySubheaderRow(part);
    // Decided once, before SetDefaultPartHeading can supply an id, so the preparation and the
    // writer always fit together.
    const bool tuple = Contains(part.id, "Tuple");
    if (tuple)
        FinishK3Part(part);
    else {
        // Equity documents keep the setting the part came with; for other tables it is worked out
        // from the cells.
        if (!IsEquityDocument(document.id))
            ComputeUniformContentType(part);
        if (!TextEqualsNoCase(part.id, context.state.subheadingPartId)) {
            context.state.ResetSubheading();
        }
    }
    if (!suppressHeadings) {
        SetDefaultPartHeading(document, part);
        std::string heading;
        WriteK3Heading(context, heading, part.id, part.header, level, "Table", "");
        AppendLine(text, heading);
    }
    AppendLine(text, IsPeriodOnlyTable(part.id) && !IsDispositionTable(part.id) ? "\\TABELL \\INGENLINJE" : "\\TABELL");
    if (tuple)
        WriteTupleTable(context, text, document, part);
    else
        WriteOrdinaryTable(context, text, document, part);
}

// Returns false with `error` set when the XML, a data file or a section cannot be read, and `text`
// is then left untouched.
bool BuildK3DigitalTemplate(const std::string& folder, const std::string& date, bool k3Version2021,
                            bool k2Version2021, bool elementList, std::string& text, std::string& error)
{
    K3TemplateContext context;
    context.run.folder = folder;
    context.run.k2Template2021 = k2Version2021;
    context.run.k3Template2021 = k3Version2021;

    std::string out = "\\FORMATVERSION \"" + date + " TRVX Tamrell digital, Larnex Trvx AB\"\r\n\\MALLFIL\r\n\r\n";
    // These sections only need `run`, so they can be read before Init. If one is missing, the
    // message waits in the context, and an error in the XML or in Init is reported ahead of it.
    out += context.Section("Försättsblad") + "\r\n" + context.Section("Fastställelseintyg");

    std::vector<CK3Dokument> documents;
    const std::string xml = context.run.PathOf(K3TemplateXmlFileName(k3Version2021, k2Version2021));
    if (!ReadK3TemplateXml(xml, context.run.Template2021(), documents, error))
        return false;
    if (!context.Init(error))
        return false;
    for (CK3Dokument& document : documents) {
        const std::string& id = document.id;
        const std::string& type = document.documentType;
        // The order of the tests matters: an id is tested before the document type, so
        // NotOvrigaAvsattningar gets its section whatever its type is. Documents that match
        // nothing are generated from the XML.
        if (IsSkippedDocument(id))
            continue;
        if (Is(id, "NotOvrigaAvsattningar"))
            out += context.Section("Not Övriga avsättningar");
        else if (Is(type, "Signatures"))
            out += context.Section("Underskrifter");
        else if (Is(type, "BalanceSheet"))
            out += context.Section("Balansräkning");
        else if (Is(type, "IncomeStatement"))
            out += context.Section("Resultaträkning");
        else if (Is(type, "CoverPage"))
            continue;
        else if (k2Version2021 && Is(id, "RedovisningsprinciperAbstract"))
            out += context.Section("Redovisningsprinciper");
        else
            out += WriteK3Document(context, document);
    }
    for (const char* section : {"Årsstämmoprotokoll", "Rapport om årsredovisningen", "Rapport från auktoriserad FAR-konsult"})
        out += context.Section(section);
    // Checked after the last section, because Section cannot report a failure itself. Neither a
    // template nor an element list is handed out if one was missing.
    if (!context.error.empty()) {
        error = context.error;
        return false;
    }
    CleanTemplateText(out);
    // The list is collected while the documents are written, so the whole template is generated in
    // this mode too and then discarded.
    if (elementList) {
        text.clear();
        for (const std::string& line : context.elementList)
            AppendLine(text, line);
    } else {
        text = out;
    }
    return true;
}

} // namespace xbrl::tools
