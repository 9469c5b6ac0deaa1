/*
 * Turns grid cells into tab-separated text or a workbook. CPExport works in a fixed order: Begin
 * sets the kind, Open prepares the target, BeginSheet starts a worksheet, then cells and EndRow
 * repeat until Finish delivers the result. Text gathers in m_text until Finish, while a workbook
 * is built through libxlsxwriter and written to a temporary file that is renamed to the target.
 * The free functions supply sheet names, cleaned fields, column choice and decimals.
 */
#include "ui/grid/grid_export.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include <xlsxwriter.h>

#include "util/file/file_ops.h"
#include "util/value/codepage.h"
#include "util/value/locale_settings.h"
#include "util/value/num.h"
#include "util/value/num_types.h"
#include "util/value/utf8.h"

namespace
{
// A CNum with the given number of decimals parsed from the text.
std::unique_ptr<CNum> ParseNumber(const std::string& text, int decimals, char32_t decimalSign)
{
    std::unique_ptr<CNum> n;
    switch (decimals)
    {
    case 0: n = std::make_unique<CNum0>(); break;
    case 1: n = std::make_unique<CNum1>(); break;
    case 2: n = std::make_unique<CNum2>(); break;
    case 3: n = std::make_unique<CNum3>(); break;
    case 4: n = std::make_unique<CNum4>(); break;
    case 5: n = std::make_unique<CNum5>(); break;
    default: n = std::make_unique<CNum6>(); break;
    }
    n->Parse(text, decimalSign, kNumSepLocale);
    return n;
}

char32_t LocaleDecimalSign()
{
    // Just the first code point of the setting counts; an empty setting falls back to a comma.
    const std::string& sign = GetLocaleSettings().decimalSign;
    return sign.empty() ? U',' : utf8::DecodeAt(sign, 0);
}

// A temporary name next to the target, created exclusively.
std::string MakeTempNextTo(const std::string& path)
{
    std::filesystem::path p(path);
    // The name stays in the target's folder so that the later rename does not cross file systems:
    // "/data/list.xlsx" gives "/data/.list.xlsx.XXXXXX", and mkstemp fills in the X's in place.
    std::string pattern = (p.parent_path() / ("." + p.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return {};
    // The empty file stays behind to hold the name; the workbook library opens it by path.
    close(fd);
    return pattern;
}
} // namespace

// The result also indexes numberFormats, so it must stay within -1 to 6. The whole value is
// compared, without masking: kind 10 gives 2, but 42 (10 with a higher bit set) gives -1.
int ExportDecimals(int valueKind)
{
    switch (valueKind)
    {
    case 2: case 8: return 0;
    case 9: return 1;
    case 10: return 2;
    case 11: return 3;
    case 12: return 4;
    case 13: return 5;
    case 3: case 14: return 6;
    default: return -1;
    }
}

bool IsColumnSelected(const CExportOptions& options, int column)
{
    if (options.columns.empty())
        return false;
    std::string upper = options.columns;
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (upper == "ALL")
        return true;
    // Tabs on both sides make the match exact: in "1\t12\t" column 12 is found, while column 2 is
    // not, because "\t2\t" does not occur.
    const std::string haystack = "\t" + options.columns + "\t";
    return haystack.find("\t" + std::to_string(column) + "\t") != std::string::npos;
}

std::string MakeSheetName(const std::string& name, int partIndex)
{
    std::string out;
    size_t pos = 0, count = 0;
    char32_t cp;
    // The limit counts kept code points, not bytes, so dropped characters use up none of the 31.
    while (count < 31 && utf8::DecodeNext(name, pos, cp))
    {
        if (cp == ':' || cp == '\\' || cp == '/' || cp == '*' || cp == '?' || cp == '[' || cp == ']' || cp < 0x20)
            continue;
        utf8::Append(out, cp);
        ++count;
    }
    // The spreadsheet program refuses names that start or end with an apostrophe.
    while (!out.empty() && out.front() == '\'')
        out.erase(out.begin());
    // Trimming comes after the cut, since the cut itself can leave an apostrophe at the end. "A/B:
    // '24'" becomes "AB '24".
    while (!out.empty() && out.back() == '\'')
        out.pop_back();
    if (out.empty())
        out = "Blad" + std::to_string(partIndex + 1);
    return out;
}

std::string FlattenField(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char ch = text[i];
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // "\r\n" becomes one blank, at the '\n'
        out += (ch == '\t' || ch == '\r' || ch == '\n') ? ' ' : ch;
    }
    return out;
}

// ---- the workbook ------------------------------------------------------------

struct CPExport::Workbook
{
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* numberFormats[7] = {};
    std::string tempPath;
    int row = 0;
    int sheets = 0;

    ~Workbook()
    {
        if (book)
        {
            // Never finished: nothing is written and the reserved name goes.
            lxw_workbook_free(book);
            std::remove(tempPath.c_str());
        }
    }
};

// Constructor and destructor are defined here because unique_ptr needs the complete Workbook type
// to delete it.
CPExport::CPExport() = default;
CPExport::~CPExport() = default;

bool CPExport::Begin(int kind, int columns)
{
    m_kind = kind;
    m_columns = columns;
    m_rowCount = 0;
    m_column = 0;
    // This sign is for numbers written as text; WriteCell parses with the locale's sign whatever
    // the kind.
    m_decimalSign = kind == EXPORT_SPREADSHEET ? U'.' : LocaleDecimalSign();
    return true;
}

// Switches on the kind given to Begin, not on options.kind, so Begin must run first. The ui
// pointer is kept but not owned, and a clipboard export uses it again in Finish.
bool CPExport::Open(const CExportOptions& options, CExportUi* ui)
{
    m_ui = ui;
    m_path = options.fileName;
    switch (m_kind)
    {
    case EXPORT_TEXT_FILE:
        m_text.clear();
        m_open = !m_path.empty();
        return m_open;
    case EXPORT_CLIPBOARD:
        m_text.clear();
        m_text.reserve(20000);
        m_open = ui != nullptr;
        return m_open;
    case EXPORT_SPREADSHEET:
    {
        if (m_path.empty())
            return false;
        m_book = std::make_unique<Workbook>();
        m_book->tempPath = MakeTempNextTo(m_path);
        if (m_book->tempPath.empty())
            return false;
        m_book->book = workbook_new(m_book->tempPath.c_str());
        if (!m_book->book)
        {
            // The Workbook destructor removes the file just when book is set, so this path must do
            // it.
            std::remove(m_book->tempPath.c_str());
            m_book.reset();
            return false;
        }
        static const char* const kFormats[7] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
        for (int i = 0; i < 7; ++i)
        {
            m_book->numberFormats[i] = workbook_add_format(m_book->book);
            format_set_num_format(m_book->numberFormats[i], kFormats[i]);
        }
        m_open = true;
        return true;
    }
    default:
        return false;
    }
}

bool CPExport::BeginSheet(const std::string& name)
{
    if (m_kind != EXPORT_SPREADSHEET)
        return true;
    if (!m_book || !m_book->book)
        return false;
    std::string sheetName = MakeSheetName(name, m_book->sheets);
    // Names must be unique within the workbook.
    if (workbook_get_worksheet_by_name(m_book->book, sheetName.c_str()))
        sheetName = MakeSheetName(sheetName.substr(0, 25) + " (" + std::to_string(m_book->sheets + 1) + ")",
                                  m_book->sheets);
    m_book->sheet = workbook_add_worksheet(m_book->book, sheetName.c_str());
    m_book->row = 0;
    ++m_book->sheets;
    return m_book->sheet != nullptr;
}

bool CPExport::AppendField(const std::string& text, bool notFirst)
{
    if (m_kind == EXPORT_TEXT_FILE || m_kind == EXPORT_CLIPBOARD)
    {
        // The tab goes before each later field, so a row has no trailing tab.
        if (notFirst)
            m_text += '\t';
        m_text += FlattenField(text);
    }
    else if (m_kind == EXPORT_SPREADSHEET)
    {
        if (!m_book || !m_book->sheet)
            return false;
        // The column advances for an empty text too, which leaves its cell blank and keeps the
        // following fields in their columns.
        m_column = notFirst ? m_column + 1 : 0;
        if (!text.empty() &&
            worksheet_write_string(m_book->sheet, m_book->row, static_cast<lxw_col_t>(m_column),
                                   text.c_str(), nullptr) != LXW_NO_ERROR)
            return false;
    }
    return true;
}

// A number reaches a worksheet as a real number: with a decimal comma, "12,5" of kind 10 is stored
// as 12.5 and shown by format "0.00" as 12.50. Empty or invalid numbers go through AppendField
// instead. Each path advances the column once.
bool CPExport::WriteCell(const std::string& text, int valueKind, bool notFirst)
{
    const int decimals = ExportDecimals(valueKind);
    if (decimals < 0)
        return AppendField(text, notFirst); // text-like and unknown kinds as their text
    // Cell texts carry the locale's decimal sign.
    std::unique_ptr<CNum> n = ParseNumber(text, decimals, LocaleDecimalSign());
    if (m_kind == EXPORT_SPREADSHEET && !n->IsEmpty() && !n->IsInvalid())
    {
        if (!m_book || !m_book->sheet)
            return false;
        m_column = notFirst ? m_column + 1 : 0;
        return worksheet_write_number(m_book->sheet, m_book->row, static_cast<lxw_col_t>(m_column), n->ToDouble(),
                                      m_book->numberFormats[decimals]) == LXW_NO_ERROR;
    }
    std::string out;
    n->FormatText(out, 0, m_decimalSign, kNumSepNone);
    return AppendField(out, notFirst);
}

bool CPExport::EndRow()
{
    // Counts rows over all sheets, unlike the workbook's row, which restarts in BeginSheet.
    ++m_rowCount;
    switch (m_kind)
    {
    case EXPORT_TEXT_FILE:
    case EXPORT_CLIPBOARD:
        m_text += "\r\n";
        return true;
    case EXPORT_SPREADSHEET:
        if (!m_book)
            return false;
        ++m_book->row;
        m_column = 0;
        return true;
    case EXPORT_NONE:
        return true;
    default:
        return false;
    }
}

bool CPExport::Finish()
{
    switch (m_kind)
    {
    case EXPORT_TEXT_FILE:
        if (!m_open)
            return false;
        // Cleared before writing, so a second Finish fails instead of writing the file again.
        m_open = false;
        return WriteFileAtomically(m_path, EncodeFromUtf8(m_text, ECodePage::Windows1252));
    case EXPORT_CLIPBOARD:
        m_open = false;
        return m_ui && m_ui->SetClipboardText(m_text);
    case EXPORT_SPREADSHEET:
    {
        if (!m_book || !m_book->book)
            return false;
        // An export without any part still gets a sheet; the empty name at index 0 turns into
        // "Blad1".
        if (m_book->sheets == 0 && !BeginSheet(""))
            return false;
        lxw_workbook* book = m_book->book;
        // workbook_close frees the book even when it fails. Clearing the pointer first keeps the
        // destructor from freeing it again.
        m_book->book = nullptr;
        const bool written = workbook_close(book) == LXW_NO_ERROR;
        std::error_code ec;
        if (written)
            std::filesystem::rename(m_book->tempPath, m_path, ec);
        // With book cleared the destructor no longer removes the temporary file, so a failed close
        // or rename does it here. The target is replaced just by a successful rename.
        if (!written || ec)
        {
            std::remove(m_book->tempPath.c_str());
            m_book.reset();
            return false;
        }
        m_book.reset();
        return true;
    }
    case EXPORT_NONE:
        return true;
    default:
        return false;
    }
}
