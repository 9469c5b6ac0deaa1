/*
 * Builds a report document from a flat sequence of calls, each adding to the element made most
 * recently. Ownership passes into the document tree while raw pointers to the current heading,
 * alternative, table and row remain as cursors, so they are valid only as long as their owners
 * are. A new heading clears the cursors below it, and a new alternative or table those below them,
 * so content cannot slip into an earlier element. The file kind should be set before headings and
 * alternatives, which take their data flag from it. The closing calls, and some headings, also
 * change the shared closing record.
 */
#include "report/definition/report_builder.h"

#include <stdexcept>

#include "report/definition/rep_lang_db.h"
#include "report/model/report_closing.h"
#include "util/value/char_case.h"
#include "util/value/str_search.h"
#include "util/value/res_string.h"

namespace
{
std::string ReplaceExact(const std::string& text, const std::string& from, const std::string& to)
{
    return ReplaceText(text, from, to, true);
}

std::string NameOf(const std::string& name, int nameId)
{
    // An id from 0 to 65535 takes precedence over the given name and is loaded from the string
    // resources; any other value, such as -1, keeps the name.
    if (nameId >= 0 && nameId <= 65535)
        return LoadResString(nameId);
    return name;
}
} // namespace

void CReportBuilder::Reset(int options)
{
    // The cursors and stack entries cleared below do not own anything; they point into this
    // document or into m_outside, so they must go together with them.
    m_document.reset();
    m_heading = nullptr;
    m_alternative = nullptr;
    m_table = nullptr;
    m_row = nullptr;
    m_fields = nullptr;
    for (CReportRub*& entry : m_stack)
        entry = nullptr;
    m_previousLevel = 0;
    m_depth = 0;
    m_fileKind = -1;
    m_k1 = m_k2 = m_k2_21 = m_k3 = m_k3_21 = false;
    m_noteListsAsIds = (options & kNoteListsAsNames) ? 0 : 1;
    m_outside.clear();
}

std::unique_ptr<CReportDoc> CReportBuilder::TakeDocument()
{
    // The document is moved out first because Reset destroys whatever m_document still holds. The
    // result is null if no document was begun.
    std::unique_ptr<CReportDoc> document = std::move(m_document);
    // The note setting is turned back into an option so that it survives: a value of 1 passes 0,
    // from which Reset makes 1 again.
    Reset(m_noteListsAsIds ? 0 : kNoteListsAsNames);
    return document;
}

void CReportBuilder::BeginDocument(const std::string& fileName)
{
    // Any earlier document is destroyed here, but cursors, heading stack and file kind are not
    // cleared. Reset or TakeDocument must come between two documents.
    m_document = std::make_unique<CReportDoc>(fileName);
}

void CReportBuilder::SetFormatVersion(const std::string& version)
{
    if (m_document)
        m_document->m_formatVersion = version;
}

void CReportBuilder::SetFileKind(int kind, const std::string& customerNumber, const std::string& closingName)
{
    // Stored even without a document, since later calls compare against it. The initial -1 is not
    // the template kind, so headings made before this call count as data.
    m_fileKind = kind;
    if (!m_document)
        return;
    if (kind == kRepFileTemplate)
    {
        m_document->SetDataFlag(0);
    }
    else if (kind == kRepFileData)
    {
        m_document->MarkAsData();
        m_document->m_customerNumber = customerNumber;
        m_document->m_closingName = closingName;
    }
}

// Changes the shared record only if it is digital. With a regime already set, both values are
// replaced: regime 3 becomes regime 2 and version 20 on SetK2Closing. Without a regime, the
// digital mark is removed instead and the version is left alone.
void CReportBuilder::SetRegimeVersion(int regime, int version)
{
    ArTemplateVersion& record = GetReportClosing().TemplateVersion();
    const int regimeNow = record.GetRegime();
    if (regimeNow > 0 && record.IsDigital())
    {
        record.SetVersion(version);
        record.SetRegime(regime);
        record.SetVersion(version);
    }
    else if (regimeNow <= 0 && record.IsDigital())
    {
        record.SetDigital(false);
    }
}

void CReportBuilder::SetK1Closing()
{
    m_k1 = true;
}

void CReportBuilder::SetK2Closing()
{
    m_k2 = true;
    m_k2_21 = false;
    SetRegimeVersion(2, 20);
}

void CReportBuilder::SetK3Closing()
{
    m_k3 = true;
    m_k3_21 = false;
    SetRegimeVersion(3, 31);
}

void CReportBuilder::SetK2Closing21()
{
    ArTemplateVersion& record = GetReportClosing().TemplateVersion();
    // Version 21 needs a digital record with a regime. Otherwise this falls back to the plain
    // call, whose SetRegimeVersion then does not write version 20 either; it can only take away
    // the digital mark.
    if (record.GetRegime() > 0 && record.IsDigital())
    {
        m_k2 = false;
        m_k2_21 = true;
        SetRegimeVersion(2, 21);
        return;
    }
    SetK2Closing();
}

void CReportBuilder::SetK3Closing21()
{
    ArTemplateVersion& record = GetReportClosing().TemplateVersion();
    // The same rule as for K2, with version 33; at most one of m_k3 and m_k3_21 is set afterwards.
    if (record.GetRegime() > 0 && record.IsDigital())
    {
        m_k3 = false;
        m_k3_21 = true;
        SetRegimeVersion(3, 33);
        return;
    }
    SetK3Closing();
}

void CReportBuilder::SetFooter(const std::string& text)
{
    if (m_document)
        m_document->SetFooterText(text);
}

void CReportBuilder::SetPageHeading(const std::string& text)
{
    if (m_document)
        m_document->SetPageHeadingText(text);
}

void CReportBuilder::SetContentsHeadings(const std::string& left, const std::string& right)
{
    if (m_document)
        m_document->SetContentsHeadings(left, right);
}

void CReportBuilder::DefaultPageSettings(const std::string& name, int& showHeader, int& showNumber, int& restart)
{
    struct CDefaults
    {
        const char* name;
        int header;
        int number;
        int restart;
    };
    static const CDefaults kDefaults[] = {{"Försättsblad", 0, 0, 1},
                                          {"Fastställelseintyg", 1, 0, 1},
                                          {"Bolagsstämmoprotokoll", 1, 1, 1},
                                          {"Revisionsberättelse", 0, 0, 1}};
    // Used for names not in the table: header and number shown, numbering not restarted.
    CDefaults values = {"", 1, 1, 0};
    for (const CDefaults& entry : kDefaults)
    {
        if (TextEqualsNoCase(name, entry.name))
            values = entry;
    }
    // Only -1 means "not given", and each setting is filled on its own. "Försättsblad" with -1, 1,
    // -1 becomes 0, 1, 1: the explicit 1 survives.
    if (showHeader == -1)
        showHeader = values.header;
    if (showNumber == -1)
        showNumber = values.number;
    if (restart == -1)
        restart = values.restart;
}

void CReportBuilder::AddHeading(const CRepHeadingArgs& a)
{
    if (!m_document)
        return;
    std::string name = NameOf(a.name, a.nameId);
    IReportClosing& closing = GetReportClosing();
    // m_heading is still the previous heading here, so the first heading of a document cannot set
    // the form. The two variant names select form 1 or 2 and are then reduced to the common name,
    // which the rest of the method uses.
    if (closing.IsIncomeStatementFormPending() && m_heading && m_heading->GetDataFlag())
    {
        if (name == "Resultaträkning")
        {
            closing.SetIncomeStatementForm(0);
        }
        else if (name == "Resultaträkning, funktionsindelad")
        {
            closing.SetIncomeStatementForm(1);
            name = "Resultaträkning";
        }
        else if (name == "Förkortad resultaträkning")
        {
            closing.SetIncomeStatementForm(2);
            name = "Resultaträkning";
        }
    }
    // A rise in level goes down one step however large it is, while a fall takes the level itself
    // as depth. Levels 1, 3, 3, 1 give depths 1, 2, 2, 1.
    if (a.level > m_previousLevel)
        ++m_depth;
    else if (a.level < m_previousLevel)
        m_depth = a.level;
    m_previousLevel = a.level;
    // The depth indexes m_stack, whose slots run from 0 to 6. The check stands before the heading
    // is created, so a refused one adds nothing to the document.
    if (m_depth < 0 || m_depth > 6)
        throw std::invalid_argument("heading depth");

    // The override changes the heading's own name only; the page defaults further down are still
    // looked up under the ordinary name.
    auto heading = std::make_unique<CReportRub>(a.overrideName.empty() ? name : a.overrideName);
    std::string text = a.overrideText.empty() ? a.text : a.overrideText;
    // Both the "@NyRad" mark and a literal backslash followed by n become CR LF, whichever of the
    // two texts was chosen.
    text = ReplaceExact(ReplaceExact(text, "@NyRad", "\r\n"), "\\n", "\r\n");
    heading->SetBilingualText(text);
    heading->m_noteFlag = a.noteMark;
    heading->m_level = a.level;
    heading->m_pageBreak = a.pageBreak;
    heading->m_font = a.font;
    heading->m_size = a.size;
    heading->m_bold = a.bold;
    heading->m_italic = a.italic;
    heading->m_underline = a.underline;
    heading->m_placement = a.placement;
    heading->m_showPageHeader = a.showPageHeader;
    heading->m_showPageNumber = a.showPageNumber;
    heading->m_restartPageNumbering = a.restartPageNumbering;
    heading->m_linkAltIndex = a.linkAltIndex;
    heading->m_linkRowLevel = a.linkRowLevel;
    heading->m_status = a.status;
    heading->m_k2Default = a.k2Default;
    heading->m_k3Default = a.k3Default;
    heading->m_definitionLine = a.line;
    heading->m_docId = a.docId;
    DefaultPageSettings(name, heading->m_showPageHeader, heading->m_showPageNumber,
                        heading->m_restartPageNumbering);
    // Any of the three marks makes the heading a default, and the condition is stored only then.
    if (a.defaultMark || a.k2Default || a.k3Default)
    {
        heading->SetDefaultFlag(1);
        heading->SetDefaultCondition(a.condition);
    }
    if (m_fileKind == kRepFileTemplate)
        heading->SetDataFlag(0);
    else
        heading->MarkAsData();
    if (a.noteMark)
    {
        // Relies on the data flag set just above. Template headings take the list as names
        // whatever the note setting says.
        if (heading->GetDataFlag() && m_noteListsAsIds)
            heading->SetNoteIds(a.noteList);
        else
            heading->SetNoteNames(a.noteList);
    }

    // Taken before the unique_ptr is moved away; the stack and m_heading need the address
    // afterwards.
    CReportRub* made = heading.get();
    m_stack[m_depth] = made;
    // Deeper slots belong to the branch just left; without clearing them a later heading could be
    // attached below an old one.
    for (int d = m_depth + 1; d < 7; ++d)
        m_stack[d] = nullptr;
    CReportRub* parent = nullptr;
    // Finds the nearest filled slot above, as depths can be skipped. Levels 1, 5, 4 give depths 1,
    // 2, 4; slot 3 is empty, so the heading in slot 2 becomes the parent. Without any parent the
    // heading goes to the document's top level.
    for (int d = m_depth - 1; d >= 1 && !parent; --d)
        parent = m_stack[d];
    if (m_depth <= 1 || !parent)
    {
        m_document->SetModified();
        m_document->AppendHeading(std::move(heading));
    }
    else
    {
        parent->SetModified();
        parent->AddSubHeading(std::move(heading));
    }
    m_heading = made;
    m_alternative = nullptr;
    m_table = nullptr;
    m_row = nullptr;
}

void CReportBuilder::AddAlternative(const CRepAlternativeArgs& a)
{
    std::string name = NameOf(a.name, a.nameId);
    // The same reduction to the common name as for headings, but without touching the closing's
    // form.
    if (name == "Förkortad resultaträkning" || name == "Resultaträkning, funktionsindelad")
        name = "Resultaträkning";
    auto alt = std::make_unique<CReportAlt>(name);
    alt->m_xbrlAlternative = a.xbrl;
    alt->m_version = a.version;
    alt->m_xbrlNoExport = a.noExport;
    alt->m_regimeMarker = a.altRegime;
    alt->m_k2NoDefault = a.k2NoDefault;
    alt->m_k3NoDefault = a.k3NoDefault;
    alt->m_k2Only = a.k2Only;
    alt->m_k3Only = a.k3Only;
    alt->m_companyForm = a.companyForm;
    const int regime = CurrentReportRegime();
    bool candidate = false;
    // Under regime 2 or 3 the general default mark is ignored: the alternative must carry that
    // regime and not be excluded from its default. Under other regimes only the general mark
    // counts.
    if (regime == 2)
        candidate = a.altRegime == 2 && !a.k2NoDefault;
    else if (regime == 3)
        candidate = a.altRegime == 3 && !a.k3NoDefault;
    else
        candidate = a.defaultMark != 0;
    if (candidate)
    {
        alt->SetDefaultFlag(1);
        alt->SetDefaultCondition(a.condition);
    }
    m_table = nullptr;
    m_row = nullptr;
    CReportAlt* made = alt.get();
    m_alternative = made;
    if (!m_heading)
    {
        // An alternative without a heading is kept here so that m_alternative stays valid and the
        // texts and tables that follow have an owner.
        m_outside.push_back(std::move(alt));
        return;
    }
    if (m_fileKind == kRepFileTemplate)
    {
        alt->SetDataFlag(0);
        m_heading->AddAlternative(std::move(alt));
        return;
    }
    alt->SetDataFlag(1);
    if (a.edited)
    {
        alt->StartTracking();
        alt->MarkModified();
    }
    if (a.inactive)
    {
        // The heading is given a reference, and the local alternative is destroyed on return. The
        // cursor must therefore move to the object handed back, which gets the data flag and edit
        // marks anew.
        m_alternative = m_heading->SetSavedAlt(*alt);
        m_alternative->SetDataFlag(1);
        if (a.edited)
        {
            m_alternative->StartTracking();
            m_alternative->MarkModified();
        }
    }
    else if (regime != 2 || a.altRegime == 2)
    {
        m_heading->SetActiveAlt(std::move(alt));
        // The cursor is read back from the heading after the hand-over, and the edit marks are
        // applied to that object.
        m_alternative = m_heading->PeekActiveAlt();
        if (a.edited)
        {
            m_alternative->StartTracking();
            m_alternative->MarkModified();
        }
    }
    else
    {
        m_outside.push_back(std::move(alt));
    }
}

void CReportBuilder::SetHelpText(const std::string& text)
{
    // AddHeading clears m_alternative, so help text directly after a heading belongs to the
    // heading, and after an alternative to that alternative.
    if (m_alternative)
        m_alternative->SetHelpText(text);
    else if (m_heading)
        m_heading->SetHelpText(text);
}

void CReportBuilder::AddBodyText(const CRepTextValues& values)
{
    if (!m_alternative)
        return;
    // Every text is a part of its own, with its format, where the file has it.
    auto text = std::make_unique<CRepText>(values);
    text->SetDataFlag(m_alternative->GetDataFlag());
    m_alternative->SetModified();
    m_alternative->AddText(std::move(text));
}

void CReportBuilder::AddTable(int lines, const std::string& tupleName, const std::string& period)
{
    // Cleared first so that cells arriving before the new table's first row are dropped, not added
    // to the previous table.
    m_row = nullptr;
    if (!m_alternative)
    {
        // With no owner for the table, clearing the cursor makes the columns, rows and cells that
        // follow drop out as well.
        m_table = nullptr;
        return;
    }
    auto table = std::make_unique<CRepTabell>(lines);
    table->SetTupleName(tupleName);
    table->SetPeriod(period);
    table->SetDataFlag(m_alternative->GetDataFlag());
    m_table = table.get();
    m_alternative->SetModified();
    m_alternative->AddTable(std::move(table));
}

void CReportBuilder::AddColumn(const CRepColumnValues& values)
{
    if (!m_table)
        return;
    m_table->AppendColumn(std::make_unique<CRepTabellKol>(values));
}

void CReportBuilder::AddRow(const CRepRowValues& values)
{
    if (!m_table)
    {
        m_row = nullptr;
        return;
    }
    auto row = std::make_unique<CRepTabellRad>(values);
    m_row = row.get();
    m_table->AppendRow(std::move(row));
}

void CReportBuilder::AddCell(const CRepCellValues& values)
{
    // Cells carry no column number; they are appended in call order, so the caller must send one
    // for every column, empty ones included.
    if (!m_row)
        return;
    auto cell = CRepTabellCell::FromDefinition(values.text);
    cell->font = values.font;
    cell->size = values.size;
    cell->bold = values.bold;
    cell->italic = values.italic;
    cell->underline = values.underline;
    cell->placement = values.placement;
    cell->noteReconcile = values.noteReconcile;
    cell->previousNoteReconcile = values.previousNoteReconcile;
    cell->roundingCell = values.roundingDifference;
    cell->linkRowReference = values.linkRowReference;
    cell->type = values.type;
    cell->elementName = values.elementName;
    m_row->SetModified();
    m_row->AppendCell(std::move(cell));
}

void CReportBuilder::AddFieldDef(const std::string& key, const std::string& value)
{
    if (!m_document)
        return;
    m_fields = &m_document->GetFieldTable();
    // As with headings, every kind but the template counts as data, including a kind not yet set.
    if (m_fileKind != kRepFileTemplate)
        m_fields->SetDataFlag(1);
    m_fields->SetValue(key, value);
}
