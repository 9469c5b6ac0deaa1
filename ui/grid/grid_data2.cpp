// The older grid-data interface: search, export and printing.
#include "ui/grid/grid_data2.h"

#include <filesystem>
#include <memory>

#include "print/line_print.h"
#include "ui/grid/grid_data2_view.h"
#include "ui/grid/grid_export.h"
#include "util/file/file_ops.h"
#include "util/value/codepage.h"
#include "util/value/collate.h"
#include "util/value/format.h"
#include "util/value/locale_settings.h"
#include "util/value/num_types.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"

namespace
{
// Implements search, export, printing and sort marks on top of the data's own row, column and text
// answers. ExportGridWith feeds titles and then cells to a CPExport writer that several parts can
// share, while ExportTextFile builds its whole text in memory and writes it at the end. Printing
// is handed to a short-lived CGridData2View that borrows this object's engine. Search needs a
// bound grid; the print width falls back to a nominal width without one.
char32_t DecimalSign()
{
    const std::string& sign = GetLocaleSettings().decimalSign;
    return sign.empty() ? U',' : utf8::DecodeAt(sign, 0);
}

// Asks for the file when there is none or the caller wants to be asked; the
// chosen file is only replaced once the new content is complete.
bool ChooseFile(CExportUi* ui, CExportOptions& options, const std::string& extension, const std::string& filter)
{
    // A path that ends in a separator has an empty filename part, so it leads to the question too.
    if (!options.askForFile && !std::filesystem::path(options.fileName).filename().empty())
        return true;
    // With nobody to ask, ExportGridWith reports this as 2, the same as a cancel.
    if (!ui)
        return false;
    for (;;)
    {
        // Each round starts again from the caller's name, so a rejected answer is dropped.
        std::string path = options.fileName;
        if (!ui->AskSaveFile(options.dialogTitle, extension, filter, path))
            return false;
        // A bare "*.txt" or an empty name asks again.
        if (path != extension && !std::filesystem::path(path).filename().empty())
        {
            options.fileName = path;
            return true;
        }
    }
}
} // namespace

// Empty pieces are left out: "a", two tabs, "b" and a final tab give just "a" and "b".
std::vector<std::string> SplitChoiceText(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find('\t', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

CPGridData2::~CPGridData2()
{
    // Subclass parts are already destroyed here, so a virtual call back from DataDestroyed cannot
    // reach their overrides.
    if (m_grid)
        m_grid->DataDestroyed();
}

// An empty out means no match; otherwise it holds the matching cell's text without leading spaces.
void CPGridData2::FindInColumn(std::string& out, const std::string& prefix, int c)
{
    out.clear();
    if (prefix.empty() || !m_grid)
        return;
    const int rows = GetRowCount();
    if (rows <= 0 || c < 0 || c >= GetColCount())
        return;
    int cr, cc;
    if (!m_grid->GetCurCell(cr, cc) || cr < 0 || cr >= rows)
        cr = rows - 1; // no current row: the search starts at row 0
    std::string text;
    // The current row is tried last: with 5 rows and current row 3 the order is 4, 0, 1, 2, 3.
    for (int step = 1; step <= rows; ++step)
    {
        const int r = (cr + step) % rows;
        GetCellText(text, r, c);
        const size_t first = text.find_first_not_of(' ');
        const std::string_view trimmed =
            first == std::string::npos ? std::string_view() : std::string_view(text).substr(first);
        if (CompareCollated(utf8::LeftChars(trimmed, utf8::CharCount(prefix)), prefix) == 0)
        {
            m_grid->SetCurCell(r, c, kCurCellSearch);
            out = trimmed;
            return;
        }
    }
}

// Parts must come in order with the same writer: part 0 opens the output and part partCount - 1
// finishes it. With partCount 1 a single call does both.
int CPGridData2::ExportGridWith(CExportUi* ui, CExportOptions& options, CPExport& writer, int partCount,
                                int partIndex, const std::string& sheetName)
{
    const int cols = GetColCount();
    if (partIndex == 0)
    {
        writer.Begin(options.kind, cols);
        if (options.kind == EXPORT_SPREADSHEET &&
            !ChooseFile(ui, options, "*.xlsx", "xlsx-filer (*.xlsx)|*.xlsx|Alla filer (*.*)|*.*||"))
            return 2;
        if (options.kind == EXPORT_TEXT_FILE &&
            !ChooseFile(ui, options, "*.txt", "txt-filer (*.txt)|*.txt|Alla filer (*.*)|*.*||"))
            return 2;
        if (!writer.Open(options, ui))
            return 0;
    }
    if (!writer.BeginSheet(sheetName))
        return 0;

    for (int c = 0; c < cols; ++c)
        PrepareExportColumn(c);
    std::string text;
    bool first = true;
    for (int c = 0; c < cols; ++c)
    {
        if (!IsColumnSelected(options, c))
            continue;
        GetColumnTitle(text, c);
        // The last argument is false only for the first selected column. If columns 1 and 3 are
        // selected, column 1 passes false and column 3 true, so skipped columns do not count.
        if (!writer.WriteCell(text, GRIDKIND_TEXT, !first))
            return 0;
        first = false;
    }
    if (!writer.EndRow())
        return 0;
    const int rows = GetRowCount();
    for (int r = 0; r < rows; ++r)
    {
        first = true;
        for (int c = 0; c < cols; ++c)
        {
            if (!IsColumnSelected(options, c))
                continue;
            GetCellText(text, r, c);
            // Only the low five bits carry the kind; higher bits are masked off before the writer
            // sees it.
            if (!writer.WriteCell(text, GetCellValueKind(r, c) & 0x1F, !first))
                return 0;
            first = false;
        }
        if (!writer.EndRow())
            return 0;
    }
    if (partIndex == partCount - 1)
    {
        if (!writer.Finish())
            return 0;
        // Asked only after Finish has succeeded, with the name ChooseFile may have replaced.
        if (options.offerToOpen && options.kind == EXPORT_SPREADSHEET && ui)
            ui->OfferToOpen(options.fileName);
    }
    return 1;
}

int CPGridData2::ExportGrid(CExportUi* ui, CExportOptions& options)
{
    CPExport writer;
    const int answer = ExportGridWith(ui, options, writer, 1, 0, GetTitle());
    // A cancel (2) shows no error.
    if (answer == 0 && ui)
        ui->ShowError(FormatArgs(LoadResString(930), options.fileName));
    return answer;
}

bool CPGridData2::ExportTextFile(const std::string& fileName)
{
    const char32_t decimal = DecimalSign();
    std::string out, text;
    const int cols = GetColCount();
    for (int c = 0; c < cols; ++c)
    {
        GetColumnTitle(text, c);
        if (c > 0)
            out += '\t';
        out += FlattenField(text);
    }
    out += "\r\n";
    const int rows = GetRowCount();
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < cols; ++c)
        {
            GetCellText(text, r, c);
            // Empty cells stay empty; "#" appears only for non-empty text that does not parse as a
            // number.
            if (!text.empty() && (GetCellValueKind(r, c) & 0x1F) != GRIDKIND_TEXT)
            {
                // Every kind but text is written as an amount with two decimals.
                CNum2 number;
                if (number.Parse(text, decimal, kNumSepLocale))
                    number.FormatText(text, 0, decimal, kNumSepNone);
                else
                    text = "#";
            }
            if (c > 0)
                out += '\t';
            out += FlattenField(text);
        }
        out += "\r\n";
    }
    return WriteFileAtomically(fileName, EncodeFromUtf8(out, ECodePage::Windows1252));
}

int CPGridData2::PrintContents(unsigned flags)
{
    // The view lives only for this call and needs the engine before it prints.
    CGridData2View view(*this);
    view.SetEngine(GetEngine());
    return view.PrintContents(flags);
}

void CPGridData2::PrintTitleRow()
{
    CGridData2View view(*this);
    view.SetEngine(GetEngine());
    view.PrintTitleRow();
}

int CPGridData2::GetColumnPrintWidth(int c)
{
    int width = m_grid ? m_grid->GetClientWidth() : 0;
    if (width < 1)
        width = 1000;
    // The product is 64-bit, and half of 100 is added away from zero because division truncates:
    // 33 percent of 250 is 8250, then 8300 / 100 = 83.
    const long long product = static_cast<long long>(GetColumnPercent(c)) * width;
    int w = static_cast<int>((product + (product >= 0 ? 50 : -50)) / 100);
    // The minimum is in pixels, so it must be applied before the conversion below.
    w = std::max(w, GetColumnMinWidth(c));
    const int d = GetGridSettings().logPixelsX;
    if (d == 0)
        return 0;
    if (w < 0)
        return -((-w * 1440 + d / 2) / d);
    // Converts pixels to 1/1440 inch, rounded: 250 pixels at 96 per inch give 360048 / 96 = 3750.
    return (w * 1440 + d / 2) / d;
}

void CPGridData2::GetSortMark(std::string& out, int c)
{
    // Testing c >= 0 keeps a c of -1 from matching an m_sortColumn of -1.
    if (c >= 0 && c == m_sortColumn)
        out = m_descending ? " (f)" : " (s)";
    else
        out.clear();
}
