#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/value/codepage.h"
#include "util/value/date.h"
#include "util/value/int_value.h"
#include "util/value/num_types.h"

// Header facts of an SIE file (see CSieFile::ReadFileInfo).
struct CSieFileInfo
{
    std::string orgNo;
    std::string companyName;
    CPDateEx yearStart;
    CPDateEx yearEnd;
    CPDateEx previousYearStart;
    CPDateEx previousYearEnd;
    CPDateEx scopeDate;
    std::string period; // "YYYYMMDD-YYYYMMDD"
    CPDateEx generated;
    int sieType = 1;
};

// Text files of item lines in the SIE style:
//   #KEYWORD field "quoted field" {brace group}
// Fields are separated by single blanks; a quoted field may hold blanks and
// tabs, and inside it \" stands for a quote and \\ for a backslash; a brace
// group runs to the first '}' outside quotes. A line that is "{" or "}"
// opens or closes a block.
//
// On disk the text is PC8 (code page 437), as SIE files are; in ANSI mode it
// is Windows-1252, the program's own files. In memory it is UTF-8.
//
// Writing goes to a temporary file beside the target; CloseFile() puts it in
// place of the target when every line was written. A writer destroyed
// without CloseFile() leaves the old file as it was.
// The form of a quoted field as the reader takes it back: between quotes,
// with \" for a quote and a doubled backslash for a backslash; line breaks
// become blanks.
std::string SieQuoted(const std::string& text);

class CSieFile
{
public:
    explicit CSieFile(bool ansiMode = false);
    // Reads (or writes) the bytes as the given code page instead.
    void SetCodePage(ECodePage page) { m_codePage = page; m_utf8 = false; }
    // Reads the bytes as UTF-8 text, unchanged (a file that says so or whose
    // bytes are valid UTF-8); writing stays as it was.
    void SetUtf8Source() { m_utf8 = true; }
    virtual ~CSieFile();
    CSieFile(const CSieFile&) = delete;
    CSieFile& operator=(const CSieFile&) = delete;

    bool OpenRead(const std::string& path);
    bool OpenWrite(const std::string& path);
    // True when the file was read to its end without error or, for a writer,
    // saved in place.
    bool CloseFile();
    bool IsOpen() const { return m_fd >= 0; }

    // The next non-blank line, normalised (blank runs outside quotes shrunk
    // to one, tabs outside quotes made blanks, leading and trailing white
    // space removed) and in UTF-8. False at the end of the file and on a read
    // error (then IsOk() is false and GetErrorText() names the line).
    bool ReadLine(std::string& line);
    // The same, as a view into the reader's own buffer: valid until the next
    // read, and no copy is made.
    bool ReadLine(std::string_view& line);
    // Number of the line last returned by ReadLine (1-based); after a read
    // error, the line that failed.
    long GetLineNumber() const { return m_lineNumber; }
    bool IsOk() const { return m_ok; }
    std::string GetErrorText() const { return m_errorText; }
    // Why reading stopped, for a caller that words its own message.
    enum class EReadError
    {
        None,
        Io,          // the system refused the read
        Nul,         // a NUL byte: no text file
        LineTooLong, // a line beyond the reader's limit: no record file
    };
    EReadError GetReadError() const { return m_readError; }
    // Whether the file's lines end in CR alone (old Mac files): found from
    // the first block read when it holds a CR but no line feed.
    bool HasCrLineEnds() const { return m_lineEnd == '\r'; }
    // The number of the last line read when the file ends inside it, without
    // its line end (a file cut short, or one written without a last line
    // end); 0 otherwise. A tail of blanks, CR or end-of-file marks (^Z) does
    // not count.
    long GetUnendedLine() const { return m_unendedLine; }

    // "#keyword f1 f2 ..." with CR LF; a null field is left out, an empty one
    // is written as "". False when the line could not be written.
    bool WriteItem(const char* keyword, const char* f1 = nullptr, const char* f2 = nullptr,
                   const char* f3 = nullptr, const char* f4 = nullptr, const char* f5 = nullptr,
                   const char* f6 = nullptr, const char* f7 = nullptr);
    bool WriteItem(const std::string& keyword, const std::vector<std::string>& fields);
    // A line built by the caller, written as it stands (no quoting: block
    // lines "{" and "}", brace groups), followed by CR LF.
    bool WriteRawLine(const std::string& line);

    // Field `index` (0 is the keyword), split at `separator` outside quotes; a
    // brace group gives its content without the braces; quotes are kept.
    static std::string GetRawField(const std::string& line, int index, char separator = ' ');
    // The field with its outer quotes removed and \" and \\ turned back into
    // " and \ (only inside quotes).
    static std::string GetField(const std::string& line, int index);
    // A decimal integer field ('-'? digits); empty when the field is missing
    // or empty, invalid when it is anything else.
    static CLong GetLongField(const std::string& line, int index);
    // An amount with '.' as decimal sign and no grouping ("1234,50" and
    // "1 234.50" are invalid, never 123450); invalid when missing or empty.
    static CNum2 GetNumField(const std::string& line, int index);
    // Position of the line's keyword in a tab-separated list of upper-case
    // keywords without '#'; -1 not found or not an item, -2 "{", -3 "}".
    static int GetItemIndex(const std::string& line, const std::string& keywordList);
    // Whether some line of the file is an item with the (first) keyword.
    static bool ContainsItem(const std::string& path, const std::string& keyword);
    // Scans the header items of an SIE file. An unreadable file gives false
    // and `errorText` "Kan ej läsa '<path>'." (the caller shows it).
    static bool ReadFileInfo(const std::string& path, CSieFileInfo& info,
                             std::string* errorText = nullptr);

    // A blank and the field in writing form.
    static void AppendField(std::string& line, const std::string& field);
    // The writing form: quoted (with \" and \\) when the text is empty or
    // holds a quote, a blank or a tab, or starts with a brace;
    // line breaks become blanks.
    static std::string QuoteField(const std::string& text);
    // '.' decimals, no grouping, trailing zero decimals dropped.
    static std::string FormatSieAmount(const CNum& amount);
    // A text in the user's form (locale decimal sign, grouping recognised).
    static std::string FormatSieAmount(const std::string& text);
    // YYYYMMDD; empty for an empty or invalid date.
    static std::string FormatSieDate(const CPDate& date);
    static std::string FormatSieDate(const std::string& text);

private:
    // The next raw line without its '\n' (the common case, a line wholly in
    // the buffer, is found by ReadLine itself): in the read buffer, or in
    // m_rawLine when it spans a refill; valid until the next call. A few
    // bytes past its end are readable either way, for the line normaliser.
    bool ReadRawLine(const char*& data, size_t& size);
    void SetError(const std::string& text, EReadError kind = EReadError::Io);

    ECodePage m_codePage;
    bool m_utf8 = false;
    int m_fd = -1;
    bool m_writing = false;
    bool m_ok = true;
    std::string m_path;
    std::string m_tempPath;
    std::string m_errorText;
    long m_lineNumber = 0;
    // Read buffer, with readable slack past its end.
    std::unique_ptr<char[]> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_eof = false;
    EReadError m_readError = EReadError::None;
    // The byte that ends a line: '\n', or '\r' in a file without line feeds.
    char m_lineEnd = '\n';
    // Whether the raw line handed out last ran to the end of the file
    // without a line end (see GetUnendedLine).
    bool m_rawUnended = false;
    long m_unendedLine = 0;
    std::string m_rawLine; // a line that spans a refill; reused
    // The normalised UTF-8 line before it is handed out; grows, never shrinks.
    std::unique_ptr<char[]> m_lineBuffer;
    size_t m_lineCapacity = 0;
};
