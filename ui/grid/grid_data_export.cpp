// Export of grid data through CPExport.
#include <filesystem>

#include "ui/grid/grid_data.h"
#include "ui/grid/grid_export.h"
#include "util/file/file_ops.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/locale_settings.h"
#include "util/value/num_types.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"

namespace
{
bool EqualsNoCase(const std::string& a, const std::string& b)
{
    // Unequal lengths end the comparison here, which also keeps b[i] within range in the loop.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Asks for the file when needed. The chosen file is left alone here: the
// writer replaces it only once the new content is complete.
bool ChooseExportFile(CExportUi* ui, CExportOptions& options, bool alwaysAsk, const std::string& extension,
                      const std::string& filter, const std::string& title)
{
    // True for an empty name and also for a path that ends in a separator, since both leave
    // nothing after the last folder.
    const bool noFileName = std::filesystem::path(options.fileName).filename().empty();
    if (!noFileName && !alwaysAsk)
        return true;
    // Without a user interface nobody can be asked, so the export ends as if it had been
    // cancelled.
    if (!ui)
        return false;
    for (;;)
    {
        // Each round starts again from the name in options, so a rejected answer is not offered
        // back.
        std::string path = options.fileName;
        if (!ui->AskSaveFile(title, extension, filter, path))
            return false;
        // An answer that is just the extension, or that names only a folder, is no usable file
        // name and brings the dialog up again. Cancelling is the other way out of the loop.
        if (!EqualsNoCase(path, extension) && !std::filesystem::path(path).filename().empty())
        {
            options.fileName = path;
            return true;
        }
    }
}
} // namespace

// Writes one sheet of an export that may have several parts sharing one writer. Part 0 chooses the
// file and opens the writer, and the last part finishes it, so parts must be passed in order with
// the same writer and options. Returns 1 when done, 0 on the first failed write and 2 when the
// user cancelled.
int CPGridData::ExportGridWith(CExportUi* ui, CExportOptions& options, CPExport& writer, int partCount,
                               int partIndex, const std::string& sheetName)
{
    const int cols = GetColCount();
    if (partIndex == 0)
    {
        std::string extension, filter;
        if (options.kind == EXPORT_SPREADSHEET)
        {
            extension = LoadResString(926);
            filter = LoadResString(927);
        }
        else if (options.kind == EXPORT_TEXT_FILE)
        {
            extension = LoadResString(928);
            filter = LoadResString(929);
        }
        writer.Begin(options.kind, cols);
        // Other kinds go straight to Open without a file name being asked for. A cancel returns
        // before Open, so the writer has been begun but not opened.
        if (options.kind == EXPORT_TEXT_FILE || options.kind == EXPORT_SPREADSHEET)
            if (!ChooseExportFile(ui, options, options.askForFile, extension, filter, options.dialogTitle))
                return 2;
        if (!writer.Open(options, ui))
            return 0;
    }
    if (!writer.BeginSheet(sheetName))
        return 0;

    std::string text;
    // Tracks the first written cell rather than column 0, because leading columns can be
    // unselected. With columns 1 and 2 selected, column 1 passes false and column 2 passes true.
    bool first = true;
    for (int c = 0; c < cols; ++c)
    {
        if (!IsColumnSelected(options, c))
            continue;
        GetColumnTitle(text, c);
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
            // The low five bits carry the kind; higher bits are masked off, so 0x28 is written as
            // kind 8.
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
        // Offered only after Finish has succeeded, so a failed export never gets this far.
        if (options.offerToOpen && options.kind == EXPORT_SPREADSHEET && ui)
            ui->OfferToOpen(options.fileName);
    }
    return 1;
}

int CPGridData::ExportGrid(CExportUi* ui, CExportOptions& options)
{
    CPExport writer;
    const int answer = ExportGridWith(ui, options, writer, 1, 0, GetTitle());
    // A cancel (2) stays silent; only a real failure is reported, with the file name that
    // ExportGridWith may have put into options.
    if (answer == 0 && ui)
        ui->ShowError(FormatArgs(LoadResString(930), options.fileName));
    return answer;
}

bool CPGridData::ExportTextFile(const std::string& fileName, bool flattenLineBreaks)
{
    // Tabs and line breaks inside a cell would split its row, so both are
    // always made blanks; the flag is kept for callers.
    (void)flattenLineBreaks;
    const std::string& sign = GetLocaleSettings().decimalSign;
    // Only the first character of the sign is used, and a comma stands in when the settings have
    // none.
    const char32_t decimal = sign.empty() ? U',' : utf8::DecodeAt(sign, 0);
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
            const int kind = GetCellValueKind(r, c) & 0x1F;
            // Numbers of these three kinds are parsed with the locale's separators and written
            // again with kNumSepNone, keeping the same decimal sign. Empty cells are skipped so
            // that they stay empty instead of turning into a number.
            if (!text.empty() && (kind == 8 || kind == 10 || kind == 14))
            {
                std::unique_ptr<CNum> n;
                if (kind == 8)
                    n = std::make_unique<CNum0>();
                else if (kind == 10)
                    n = std::make_unique<CNum2>();
                else
                    n = std::make_unique<CNum6>();
                n->Parse(text, decimal, kNumSepLocale);
                n->FormatText(text, 0, decimal, kNumSepNone);
            }
            if (c > 0)
                out += '\t';
            out += FlattenField(text);
        }
        out += "\r\n";
    }
    // The whole text is built in memory first and converted in one go, so the file is touched only
    // when all rows have been read.
    return WriteFileAtomically(fileName, EncodeFromUtf8(out, ECodePage::Windows1252));
}
