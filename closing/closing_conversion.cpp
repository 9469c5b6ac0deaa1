/*
 * Upgrades the content of older closings in three independent steps. The visitor is fed headings
 * and tables in document order, remembers the latest note reference and uses it to pick the year
 * forms of the tables that follow. The bond-loan step edits a balance-sheet template through its
 * target interface and guards itself against running twice. The OLE step walks the appendix list,
 * sends each embedded document through files on disk named after the block id, and deletes the old
 * block only once its replacement stands.
 */
#include "closing/closing_conversion.h"

#include <unistd.h>

#include "closing/appendix_hooks.h"
#include "closing/bokf_data.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/log_message.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/file/progress.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
constexpr int kStrOleNotConvertedIntro = 20202;
constexpr int kStrOleListTitle = 20203;
constexpr int kStrNotPrinted = 20204;
constexpr int kStrNotPrintedButtons = 20205;
constexpr int kStrConvertingOle = 20206;
constexpr int kProgressTemplate = 256;
constexpr int kProgressBar = 8044;
constexpr int kProgressText = 1487;

// Only these plain forms are rewritten by the visitor; a heading that already carries a
// statement-specific form stays as it is.
constexpr char kCurrentYear[] = "#AKTÅR#";
constexpr char kPreviousYear[] = "#FGÅR#";

// The kinds of note a reference text belongs to.
enum ENoteForm
{
    kNoStatement,
    kBalanceSheetNote,
    kIncomeStatementNote,
};

// Splits the comma-separated references and looks the parts up among the template row ids. One
// balance-sheet hit decides for the whole note, even when an earlier part names an
// income-statement row, because the balance sheet is searched through all parts first.
ENoteForm NoteFormOf(const std::string& references, const CTemplateRowIds& ids)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound includes the end of the text, so "12," gives "12" and then an empty part, which
    // ends the loop. An empty part in the middle ends it too: of "12,,14" only "12" is looked up.
    while (start <= references.size())
    {
        size_t comma = references.find(',', start);
        if (comma == std::string::npos)
            comma = references.size();
        const std::string part = TrimWhite(std::string_view(references).substr(start, comma - start));
        if (part.empty())
            break;
        parts.push_back(part);
        start = comma + 1;
    }
    for (const std::string& part : parts)
    {
        if (ids.balanceSheet.count(part))
            return kBalanceSheetNote;
    }
    for (const std::string& part : parts)
    {
        if (ids.incomeStatement.count(part))
            return kIncomeStatementNote;
    }
    return kNoStatement;
}

// The extracted document beside the compound file, in order of preference.
std::string FindExtractedDocument(const std::string& basePath)
{
    // The first extension that exists wins, so for block 12 "12.PDF" is taken even if "12.DOCX"
    // lies beside it.
    for (const char* extension : {".PDF", ".DOCX", ".DOC", ".XLS", ".XLSX"})
    {
        const std::string path = basePath + extension;
        if (FileExists(path))
            return path;
    }
    return std::string();
}

// The compound file has the bare base path without extension, so removing it leaves the extracted
// document next to it alone.
void RemoveCompoundFile(const std::string& path)
{
    if (!FileExists(path))
        return;
    ClearReadOnly(path);
    ::unlink(path.c_str());
}
} // namespace

// ---- Note tables ---------------------------------------------------------------

EYearHeading ClassifyYearHeading(std::string_view heading)
{
    const std::string text = TrimWhite(heading);
    for (const char* current : {"#AKTÅR#", "#AKTÅRRR#", "#AKTÅRBR#"})
    {
        if (TextEqualsNoCase(text, current))
            return kCurrentYearHeading;
    }
    for (const char* previous : {"#FGÅR#", "#FGÅRRR#", "#FGÅRBR#"})
    {
        if (TextEqualsNoCase(text, previous))
            return kPreviousYearHeading;
    }
    return kNotAYearHeading;
}

// Gives up at the second column of the same year, since the sum cells could not be assigned
// clearly. On false, `columns` may be half filled and must not be used.
bool FindYearColumns(const INoteTable& table, CYearColumns& columns)
{
    columns = CYearColumns();
    for (int column = 0; column < table.GetColumnCount(); ++column)
    {
        switch (ClassifyYearHeading(table.GetColumnHeading(column)))
        {
        case kCurrentYearHeading:
            if (columns.current >= 0)
                return false;
            columns.current = column;
            break;
        case kPreviousYearHeading:
            if (columns.previous >= 0)
                return false;
            columns.previous = column;
            break;
        case kNotAYearHeading:
            break;
        }
    }
    return columns.current >= 0 && columns.previous >= 0;
}

// Searches from the bottom up, so with "#SUM#" in rows 3 and 7 the result is 7.
int FindSumRow(const INoteTable& table)
{
    for (int row = table.GetRowCount() - 1; row >= 0; --row)
    {
        for (int column = 0; column < table.GetColumnCount(); ++column)
        {
            std::string text;
            if (table.GetCellText(row, column, text) && TextEqualsNoCase(text, "#SUM#"))
                return row;
        }
    }
    return -1;
}

// Stays in force until the next note heading; the in-note state is never cleared, so each later
// table counts as belonging to the latest note.
void CRepVisitorUpdateVersion::VisitNoteHeading(const std::string& referenceText)
{
    m_inNote = true;
    m_noteReferences = referenceText;
}

// Two version limits apply: up to 22 both the sum marks and the headings are handled, from 23 to
// 35 only the headings, and above 35 nothing.
void CRepVisitorUpdateVersion::VisitTable(INoteTable& table)
{
    if (m_fileVersion <= 22 && m_inNote)
    {
        CYearColumns columns;
        // The sum row is sought only when both year columns were found; otherwise -1 skips the
        // marking.
        const int sumRow = FindYearColumns(table, columns) ? FindSumRow(table) : -1;
        if (sumRow >= 0)
        {
            table.SetReconcileFlag(sumRow, columns.current, false);
            table.SetReconcileFlag(sumRow, columns.previous, true);
        }
    }
    if (m_fileVersion > 35)
        return;
    // The flag is set even without a builder, so the builder runs at most once per visitor.
    // Without it both id sets stay empty and no heading is changed.
    if (!m_rowIdsBuilt)
    {
        if (m_buildRowIds)
            m_buildRowIds(m_rowIds);
        m_rowIdsBuilt = true;
    }
    if (!m_inNote)
        return;
    const ENoteForm form = NoteFormOf(m_noteReferences, m_rowIds);
    if (form == kNoStatement)
        return;
    // A plain "#AKTÅR#" becomes "#AKTÅRBR#" in a balance-sheet note and "#AKTÅRRR#" in an
    // income-statement note.
    const bool balance = form == kBalanceSheetNote;
    for (int column = 0; column < table.GetColumnCount(); ++column)
    {
        const std::string heading = TrimWhite(table.GetColumnHeading(column));
        if (TextEqualsNoCase(heading, kCurrentYear))
            table.SetColumnHeading(column, balance ? "#AKTÅRBR#" : "#AKTÅRRR#");
        else if (TextEqualsNoCase(heading, kPreviousYear))
            table.SetColumnHeading(column, balance ? "#FGÅRBR#" : "#FGÅRRR#");
    }
}

// ---- Bond-loan rows ----------------------------------------------------------------

CBalanceTemplateRow BondLoanRow()
{
    CBalanceTemplateRow row;
    row.id = kBondLoanRowId;
    row.swedish = "Obligationslån";
    row.english = "Bond loans";
    row.kind = 1; // an account row (MAP)
    row.level = 2;
    row.noteReference = "@374";
    row.intervals = "2841";
    row.elementName = "ObligationslanKortfristiga";
    return row;
}

bool AddBondLoanRows(CBokfData& closing, bool basisOfNewClosing, IBondLoanTarget& target)
{
    if (!basisOfNewClosing || !closing.IsDigitalK3Version33())
        return false;
    // An existing bond-loan row means the step has been done; going on would insert the row and
    // the appendix node twice.
    if (target.FindTemplateRow(kBondLoanRowId) >= 0)
        return false;
    const int after = target.FindTemplateRow(358);
    if (after >= 0)
        target.InsertTemplateRow(after + 1, BondLoanRow());
    // Account 2841 leaves the other current liabilities for the new row.
    const int otherLiabilities = target.FindTemplateRow(370);
    // This position is looked up after the insertion, which may have shifted the rows. The
    // intervals must match the expected text exactly, so a list that differs in any way is kept.
    // Splitting 2810..2859 into 2810..2840 and 2842..2859 keeps account 2841 from being counted in
    // both rows.
    if (otherLiabilities >= 0 &&
        target.GetRowIntervals(otherLiabilities) == "2490..2491,2493..2499,2600..2699,2700..2799,2810..2859,2880..2899")
    {
        target.SetRowIntervals(otherLiabilities,
                               "2490..2491,2493..2499,2600..2699,2700..2799,2810..2840,2842..2859,2880..2899");
    }
    target.AddBondLoanAppendixNode();
    target.RefreshMainAppendixLinks();
    return true;
}

// ---- OLE appendices ------------------------------------------------------------------

COleConversionResult ConvertOleBilagor(CBokfData& closing, IAppendixList& list, IOleConversionHost& host,
                                       const std::string& linkedFolderPath)
{
    std::string linkedFolder = linkedFolderPath;
    AddTrailingSlash(linkedFolder);
    COleConversionResult result;
    IBlockCollection* blocks = closing.Hooks().blockCollection;
    if (!blocks)
        return result;
    host.EnsureOleDocument();
    CreateFolderTree(linkedFolder);

    // Closed (and the other windows enabled again) on every way out.
    CAbortDlg2 progress;
    // The conversion runs even if the progress window cannot be started.
    if (progress.Start(kProgressTemplate, kProgressBar, false))
    {
        progress.RemoveCancelButton();
        if (IProgressView* view = progress.GetView())
            view->SetStatusText(kProgressText, LoadResString(kStrConvertingOle));
        progress.SetRange(0, list.GetEntryCount(), 1);
    }
    for (int line = 0; line < list.GetEntryCount(); ++line)
    {
        progress.SetPos(line);
        const CAppendixEntry entry = list.GetEntry(line);
        if (entry.blockType != kOleBlockType)
            continue;
        const int index = blocks->FindBlockIndex(kOleBlockType, entry.blockId);
        if (index < 0)
        {
            // There is no block to describe here, so the text of the list entry stands in.
            result.notConverted.push_back(entry.text);
            continue;
        }
        const std::string basePath = linkedFolder + std::to_string(entry.blockId);
        bool converted = false;
        if (host.ExtractOleContent(entry.blockId, basePath))
        {
            // A failed start or a timeout ends the whole run instead of counting as one failed
            // appendix. Earlier conversions stay in the result, and the list of failures is not
            // shown.
            if (!host.RunExtractor(basePath, linkedFolder))
            {
                WriteAppLog("CBokfData::ConvertOleBilagor: Can't execute '" + host.GetExtractorPath() + "'.");
                RemoveCompoundFile(basePath);
                result.stopped = true;
                return result;
            }
            const std::string document = FindExtractedDocument(basePath);
            const std::string description = host.DescribeBlock(index);
            // The new appendix exists before the old one goes: a failure
            // leaves the OLE appendix as it was.
            if (!document.empty() &&
                host.CreateLinkedDocumentBlock(line, index, document.substr(linkedFolder.size())))
            {
                // The OLE item is found by block id and the block by its index, so both are
                // removed using values read before the replacement was made.
                host.ReleaseOleItem(entry.blockId);
                closing.DeleteBlock(kOleBlockType, index);
                converted = true;
                ++result.converted;
            }
            // Runs after success and failure alike, so no compound file is left in the folder with
            // the linked documents.
            RemoveCompoundFile(basePath);
            if (!converted)
                result.notConverted.push_back(description);
            continue;
        }
        result.notConverted.push_back(host.DescribeBlock(index));
    }

    // The progress window goes before the list of failures opens, not first when the function
    // returns.
    progress.DestroyWindow();
    if (!result.notConverted.empty())
    {
        CLogMessage messages;
        messages.m_title = LoadResString(kStrOleListTitle);
        messages.AddMessage(LoadResString(kStrOleNotConvertedIntro));
        for (const std::string& line : result.notConverted)
            messages.AddMessage(line);
        messages.ShowInDialog();
    }
    return result;
}

bool MayCloseConversionList(bool printed)
{
    if (printed)
        return true;
    // Only button 1 lets an unprinted list close; every other answer keeps it open.
    return PMessageBox(LoadResString(kStrNotPrinted), LoadResString(kStrNotPrintedButtons), MB_ICONWARNING, 1, 2) == 1;
}
