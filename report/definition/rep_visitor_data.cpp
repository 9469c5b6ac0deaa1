/*
 * Walks a report model from the document down to table cells and replays it as calls on a builder,
 * copying model values into argument structs on the way. The order of calls carries the structure:
 * a heading is followed by its help text, its alternatives and then its sub-headings, and a table
 * by its columns and then each row with its cells. The builder thus needs no parent references,
 * but moving a call would attach content to the wrong element. The derived walk changes only the
 * note mode and the cell texts, through TransformCellValue. Some steps touch shared or model state
 * for a moment: the field table's cursor, the inactive mark and the cell texts.
 */
#include "report/definition/rep_visitor_data.h"

#include "report/definition/rep_abstract_builder.h"
#include "report/definition/rep_lang_db.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "util/value/char_case.h"
#include "util/value/num_types.h"

bool IsPictureReference(const std::string& text)
{
    // The length test rejects "#Bild#", which has exactly six characters and so names nothing
    // between the marks.
    if (text.size() <= 6 || MatchPrefixNoCase(text, "#Bild") == std::string::npos)
        return false;
    // Without a comma, find gives npos and the whole text is taken. "#Bild7#,40,30" gives
    // "#Bild7#" with two marks and is accepted; "#Bild7,40#" gives "#Bild7" with one mark and is
    // refused.
    const std::string first = text.substr(0, text.find(','));
    int hashes = 0;
    for (char c : first)
        hashes += c == '#';
    return hashes == 2 && first.front() == '#' && first.back() == '#';
}

CRepVisitorData::CRepVisitorData(CRepAbstractBuilder* builder, int options) : m_builder(builder)
{
    // The options are bits. If both note bits are set (4 + 8 = 12), the ids win because they are
    // tested last; with neither, the member default of 1 (ids) stays.
    if (options & kNoWalkFlag)
        m_walkFlag = 0;
    if (options & kNotesAsNames)
        m_noteMode = 0;
    if (options & kNotesAsIds)
        m_noteMode = 1;
}

void CRepVisitorData::VisitCtrl(CReportCtrlBase& controller)
{
    if (!m_builder)
        return;
    if (CReportDoc* document = controller.GetDataDoc())
        VisitDoc(*document);
}

void CRepVisitorData::VisitDoc(CReportDoc& document)
{
    if (!m_builder)
        return;
    // The name, version and file kind go out before any heading, because a builder such as
    // CReportBuilder decides from the file kind whether headings and alternatives are data or
    // template.
    m_builder->BeginDocument(document.GetName());
    m_builder->SetFormatVersion(document.m_formatVersion);
    if (document.GetDataFlag())
        m_builder->SetFileKind(kRepFileData, document.m_customerNumber, document.m_closingName);
    else
        m_builder->SetFileKind(kRepFileTemplate, std::string(), std::string());
    // The regime comes from the closing's shared record, not from the document, so the same
    // document can produce different closing calls depending on the current closing. A regime
    // outside 1 to 3 produces no call.
    ArTemplateVersion& record = GetReportClosing().TemplateVersion();
    switch (record.GetRegime())
    {
    case 1:
        m_builder->SetK1Closing();
        break;
    case 2:
        if (record.IsDigital() && record.GetVersion() == 21)
            m_builder->SetK2Closing21();
        else
            m_builder->SetK2Closing();
        break;
    case 3:
        // For regime 3 the digital version that selects this call is 33, although the method name
        // ends in 21; a digital record with version 31 takes the other branch.
        if (record.IsDigital() && record.GetVersion() == 33)
            m_builder->SetK3Closing21();
        else
            m_builder->SetK3Closing();
        break;
    default:
        break;
    }
    m_builder->SetFooter(document.m_footerText);
    m_builder->SetPageHeading(document.m_pageHeadingText);
    for (int i = 0; i < document.GetHeadingCount(); ++i)
        VisitRub(*document.GetHeading(i));
    // The cursor belongs to the table itself, so it is reset first to be independent of earlier
    // use, and it is left at the first invalid index afterwards. The field table must not be
    // walked by anyone else during the loop.
    CRepFieldTab& fields = document.GetFieldTable();
    fields.ResetCursor();
    for (; fields.IsValidIndex(fields.GetCursor()); fields.SetCursor(fields.GetCursor() + 1))
        m_builder->AddFieldDef(fields.GetKey(fields.GetCursor()), fields.GetValueAt(fields.GetCursor()));
}

void CRepVisitorData::VisitRub(CReportRub& heading)
{
    if (!m_builder)
        return;
    CRepHeadingArgs a;
    a.name = heading.GetName();
    a.text = heading.GetBilingualText();
    a.level = heading.m_level;
    a.noteMark = heading.m_noteFlag;
    const CRepNotDef& notes = heading.GetNoteDefinition();
    // Mode 0 writes note names and any other value writes ids; the reading side must be set to the
    // same form to interpret the list.
    a.noteList = m_noteMode ? notes.GetIdsText() : notes.GetNamesText();
    a.pageBreak = heading.m_pageBreak;
    a.condition = heading.GetDefaultCondition();
    a.defaultMark = heading.GetDefaultFlag();
    a.font = heading.m_font;
    a.size = heading.m_size;
    a.bold = heading.m_bold;
    a.italic = heading.m_italic;
    a.underline = heading.m_underline;
    a.placement = heading.m_placement;
    a.showPageHeader = heading.m_showPageHeader;
    a.showPageNumber = heading.m_showPageNumber;
    a.restartPageNumbering = heading.m_restartPageNumbering;
    a.docId = heading.m_docId;
    a.linkAltIndex = heading.m_linkAltIndex;
    a.linkRowLevel = heading.m_linkRowLevel;
    a.status = heading.m_status;
    a.k2Default = heading.m_k2Default;
    a.overrideName = heading.m_regimeHeadingText;
    a.overrideText = heading.m_regimeBilingualText;
    a.k3Default = heading.m_k3Default;
    a.line = heading.m_definitionLine;
    m_builder->AddHeading(a);
    // Must come before the alternatives: a builder that gives help text to the latest alternative
    // would otherwise put the heading's text there.
    if (!heading.GetHelpText().empty())
        m_builder->SetHelpText(heading.GetHelpText());
    if (CReportAlt* active = heading.GetActiveAlt())
        VisitAlt(*active);
    // The saved alternative follows the active one directly: the reader
    // gives an alternative to the heading read last, so behind the
    // sub-headings it would land on the last of them.
    if (CReportAlt* saved = heading.GetSavedAlt())
    {
        // VisitAlt reads the mark from the model object, so it is raised for this one call and is
        // 0 afterwards.
        saved->m_inactive = 1;
        VisitAlt(*saved);
        saved->m_inactive = 0;
    }
    // Recursion gives a parent before its children, which lets the builder rebuild the tree from
    // the levels alone.
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        VisitRub(*heading.GetSubHeading(i));
}

void CRepVisitorData::VisitAlt(CReportAlt& alt)
{
    if (!m_builder)
        return;
    CRepAlternativeArgs a;
    a.name = alt.GetName();
    a.edited = alt.IsModified() ? 1 : 0;
    a.condition = alt.GetDefaultCondition();
    a.defaultMark = alt.GetDefaultFlag();
    a.inactive = alt.m_inactive;
    a.xbrl = alt.m_xbrlAlternative;
    a.version = alt.m_version;
    a.noExport = alt.m_xbrlNoExport;
    a.altRegime = alt.m_regimeMarker;
    a.k2NoDefault = alt.m_k2NoDefault;
    a.k2Only = alt.m_k2Only;
    a.k3NoDefault = alt.m_k3NoDefault;
    a.k3Only = alt.m_k3Only;
    a.companyForm = alt.m_companyForm;
    m_builder->AddAlternative(a);
    if (!alt.GetHelpText().empty())
        m_builder->SetHelpText(alt.GetHelpText());
    // Parts go out in stored order, so texts and tables keep their positions relative to each
    // other.
    for (int i = 0; i < alt.GetPartCount(); ++i)
    {
        CRepAltItem* part = alt.GetPart(i);
        // The kind is the only check before the static casts: everything that is not a table is
        // treated as a text, so a new kind of part needs a branch of its own here.
        if (part->GetKind() == CRepAltItem::kTable)
            VisitTabell(static_cast<CRepTabell&>(*part));
        else
            VisitText(static_cast<CRepText&>(*part));
    }
}

void CRepVisitorData::VisitText(CRepText& text)
{
    if (!m_builder)
        return;
    CRepTextValues v;
    v.text = JoinBilingualText(text.GetSwedishText(), text.GetEnglishText());
    v.font = text.GetFont();
    v.size = text.GetSize();
    v.bold = text.GetBold();
    v.italic = text.GetItalic();
    v.underline = text.GetUnderline();
    v.placement = text.GetPlacement();
    v.elementName = text.GetElementName();
    m_builder->AddBodyText(v);
}

void CRepVisitorData::VisitTabell(CRepTabell& table)
{
    if (!m_builder)
        return;
    m_builder->AddTable(table.GetLines(), table.GetTupleName(), table.GetPeriod());
    for (int i = 0; i < table.GetColumnCount(); ++i)
    {
        const CRepTabellKol& k = *table.GetColumn(i);
        CRepColumnValues c;
        c.type = k.GetType();
        c.heading = JoinBilingualText(LineBreaksToNewRowMarks(k.GetHeading(true)),
                                      LineBreaksToNewRowMarks(k.GetHeading(false)));
        c.width = k.GetWidth();
        c.period = k.GetPeriod();
        c.font = k.m_font;
        c.size = k.m_size;
        c.bold = k.m_bold;
        c.italic = k.m_italic;
        c.underline = k.m_underline;
        c.placement = k.m_placement;
        c.taxonomyElement = k.m_xbrlElement;
        c.instant = k.m_xbrlInstant;
        c.credit = k.m_xbrlCredit;
        c.tupleElementName = k.m_tupleElementName;
        c.shares = k.m_xbrlShares;
        c.percent = k.m_xbrlPercent;
        m_builder->AddColumn(c);
    }
    for (int j = 0; j < table.GetRowCount(); ++j)
    {
        // A missing row still yields a default row, and below it one empty cell per column. With
        // three columns that is one AddRow and three AddCell calls, which keeps later cells
        // aligned with their columns.
        CRepTabellRad* row = table.GetRow(j);
        CRepRowValues r;
        if (row)
        {
            r.elementName = row->m_elementName;
            r.font = row->m_font;
            r.size = row->m_size;
            r.bold = row->m_bold;
            r.italic = row->m_italic;
            r.placement = row->m_placement;
            r.rowSpacing = row->m_rowSpacing;
            r.notInSum = row->m_notInSum;
            r.subHeading = row->m_subHeading;
            r.newSum = row->m_newSum;
            r.linkReference = row->m_linkReference;
            r.subSubHeading = row->m_subSubHeading;
        }
        m_builder->AddRow(r);
        for (int i = 0; i < table.GetColumnCount(); ++i)
        {
            CRepTabellCell* cell = row ? row->GetCell(i) : nullptr;
            if (!cell)
            {
                m_builder->AddCell(CRepCellValues());
                continue;
            }
            // The line breaks are replaced in the model cell itself and turned back after AddCell,
            // so TransformCellValue sees the marked form. An early exit between the two steps
            // would leave the marks in the report.
            cell->text = LineBreaksToNewRowMarks(cell->text);
            cell->english = LineBreaksToNewRowMarks(cell->english);
            CRepCellValues v;
            // Each language is transformed before joining, so an amount in one can be blanked
            // while a text in the other stays.
            v.text = JoinBilingualText(TransformCellValue(cell->text), TransformCellValue(cell->english));
            v.font = cell->font;
            v.size = cell->size;
            v.bold = cell->bold;
            v.italic = cell->italic;
            v.underline = cell->underline;
            v.placement = cell->placement;
            v.noteReconcile = cell->noteReconcile;
            v.previousNoteReconcile = cell->previousNoteReconcile;
            v.roundingDifference = cell->roundingCell;
            v.linkRowReference = cell->linkRowReference;
            v.type = cell->type;
            v.elementName = cell->elementName;
            m_builder->AddCell(v);
            cell->text = NewRowMarksToLineBreaks(cell->text);
            cell->english = NewRowMarksToLineBreaks(cell->english);
        }
    }
}

CRepVisitorExportDataDoc::CRepVisitorExportDataDoc(CRepAbstractBuilder* builder) : CRepVisitorData(builder)
{
    // Set after the base constructor, whose default options would leave the note mode at 1.
    m_walkFlag = 1;
    m_noteMode = 0;
}

std::string CRepVisitorExportDataDoc::TransformCellValue(const std::string& text)
{
    if (text.empty())
        return text;
    // The flag is sticky: after the first picture, further cells skip the test. It is meaningful
    // only once the walk has finished.
    if (!m_pictures && IsPictureReference(text))
        m_pictures = 1;
    CNum2 amount;
    // Text that does not parse, or parses to an empty number, is kept. "Summa" comes back
    // unchanged, while "1234" becomes an empty string and its cell is still written, without the
    // amount.
    if (!amount.Parse(text, kNumSepLocale, kNumSepLocale) || amount.IsEmpty())
        return text;
    return std::string();
}
