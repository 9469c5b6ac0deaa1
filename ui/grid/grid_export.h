#pragma once

#include <memory>
#include <string>

// Export of grid data as tab-separated text to a file or the clipboard, or as
// a spreadsheet workbook. Headless; what needs the user (choosing a file, the
// clipboard, the offer to open the finished workbook) goes through CExportUi.

enum EExportKind : int
{
    EXPORT_TEXT_FILE = 0,
    EXPORT_CLIPBOARD = 1,
    EXPORT_SPREADSHEET = 2,
    EXPORT_NONE = 3,
};

struct CExportOptions
{
    std::string fileName;
    int kind = EXPORT_TEXT_FILE;
    bool askForFile = false;
    std::string dialogTitle;
    bool offerToOpen = false;
    // "ALL", or column numbers each followed by a tab.
    std::string columns = "ALL";
};

// The user side of an export; the window layer implements it.
class CExportUi
{
public:
    virtual ~CExportUi() = default;
    // A Save-As choice; false when the user cancelled. `path` holds the
    // proposed name on entry.
    virtual bool AskSaveFile(const std::string& title, const std::string& defaultExtension,
                             const std::string& filter, std::string& path) = 0;
    virtual bool SetClipboardText(const std::string& text) = 0;
    // The finished workbook: offer to open it or its folder.
    virtual void OfferToOpen(const std::string& path) = 0;
    virtual void ShowError(const std::string& message) = 0;
};

// Whether a column takes part in the export.
bool IsColumnSelected(const CExportOptions& options, int column);

// A worksheet name the spreadsheet program accepts: the characters : \ / * ? [ ]
// dropped, at most 31 characters, never empty.
std::string MakeSheetName(const std::string& name, int partIndex);

// Flattens tabs and line breaks inside a field to single blanks, so that a
// field can never split a row or a line.
std::string FlattenField(const std::string& text);

// Writes one export. Rows are built field by field; text files are written
// through a temporary name and renamed when complete, so a failed export
// never destroys an existing file.
class CPExport
{
public:
    CPExport();
    ~CPExport();
    CPExport(const CPExport&) = delete;
    CPExport& operator=(const CPExport&) = delete;

    bool Begin(int kind, int columns);
    bool Open(const CExportOptions& options, CExportUi* ui);
    // Starts the worksheet of one part (workbooks only; text ignores it).
    bool BeginSheet(const std::string& name);
    bool AppendField(const std::string& text, bool notFirst);
    // Writes a cell by its value kind: numbers with the kind's decimals and
    // no grouping, every other kind as its text.
    bool WriteCell(const std::string& text, int valueKind, bool notFirst);
    bool EndRow();
    bool Finish();

    int GetKind() const { return m_kind; }
    int GetRowCount() const { return m_rowCount; }
    const std::string& GetText() const { return m_text; }
    const std::string& GetPath() const { return m_path; }

private:
    struct Workbook;

    int m_kind = EXPORT_NONE;
    int m_columns = 0;
    int m_rowCount = 0;
    std::string m_text;      // the text file or clipboard text (UTF-8)
    std::string m_path;
    char32_t m_decimalSign = ',';
    CExportUi* m_ui = nullptr;
    bool m_open = false;
    int m_column = 0;
    std::unique_ptr<Workbook> m_book;
};

// The decimals that a number kind is exported with, -1 for non-number kinds.
int ExportDecimals(int valueKind);
