/*
 * Reads a report definition text and passes it, construct by construct, to a builder. The buffer
 * hands out one line at a time, Lex makes tokens of it, and the Parse methods descend from
 * document to heading, alternative, table, row and cell with one token of look-ahead. The end of
 * the input travels as an exception, which a Parse method marks as clean where the structure may
 * stop. Marks that depend on the regime are resolved while reading, so the builder gets values
 * that already fit the current closing.
 */
#include "report/definition/rep_lex.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/str_search.h"
#include "util/value/codepage.h"
#include "report/model/report_closing.h"
#include "util/value/res_string.h"

namespace
{
std::string ReplaceExact(const std::string& text, const std::string& from, const std::string& to)
{
    return ReplaceText(text, from, to, true);
}

using namespace RepKw;

constexpr int kStrSyntax = 20700;
constexpr int kStrFirstChar = 20701;
constexpr int kStrNoKeyword = 20702;
constexpr int kStrFormatVersion = 20704;
constexpr int kStrVersionString = 20705;
constexpr int kStrCustomerNo = 20706;
constexpr int kStrClosingName = 20707;
constexpr int kStrFileKind = 20708;
constexpr int kStrAfterFields = 20709;
constexpr int kStrCoverLead = 20710;
constexpr int kStrCoverGeneral = 20711;
constexpr int kStrCompanyTwice = 20712;
constexpr int kStrCompany = 20713;
constexpr int kStrOrgNoTwice = 20714;
constexpr int kStrOrgNo = 20715;
constexpr int kStrTitleTwice = 20716;
constexpr int kStrTitle = 20717;
constexpr int kStrContents = 20718;
constexpr int kStrContentsLeft = 20719;
constexpr int kStrContentsRight = 20720;
constexpr int kStrHeadingLead = 20721;
constexpr int kStrHelpText = 20722;
constexpr int kStrAltLead = 20723;
constexpr int kStrMaxTables = 20724;
constexpr int kStrMaxTexts = 20725;
constexpr int kMaxTexts = 3;
constexpr int kStrColumnType = 20726;
constexpr int kStrColumnHeading = 20727;
constexpr int kStrFieldKey = 20728;
constexpr int kStrFieldValue = 20729;
constexpr int kStrUnexpectedEnd = 20730;
constexpr int kStrParseAtLine = 20731;
constexpr int kStrLastTokenNumber = 20733;
constexpr int kStrLastToken = 20734;
constexpr int kStrParseNoToken = 20735;
constexpr int kStrFileName = 20771;
constexpr int kStrAltName = 63059;
constexpr int kStrHeadingName = 63060;

// Places where the end of the input may come (clean-end effects).
enum EEnd
{
    kEndFails,       // an unexpected end
    kEndClean,       // clean end; the element being read is not made
    kEndCleanMake,   // clean end; the element is made with what was read
};

// Replaces the first occurrence of the token; a pattern without it comes back unchanged. Calls are
// nested to fill two different tokens.
std::string Fill(std::string pattern, const std::string& token, const std::string& value)
{
    std::size_t pos = pattern.find(token);
    if (pos != std::string::npos)
        pattern.replace(pos, token.size(), value);
    return pattern;
}

// Tests the ASCII ranges itself, so the answer does not depend on the locale, and the bytes of a
// UTF-8 letter outside ASCII count as neither letter nor digit.
bool IsAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Text without leading digits gives 0 and text behind the digits is ignored. Values outside int
// are held at its limits: "3000000000" gives 2147483647.
int ToNumber(const std::string& text)
{
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Any other text, also an empty one, gives -1, the same value that the argument structures use for
// an attribute that is not set.
int ToYesNo(const std::string& text)
{
    if (TextEqualsNoCase(text, "Ja"))
        return 1;
    if (TextEqualsNoCase(text, "Nej"))
        return 0;
    return -1;
}

// A code without a known period name is kept as it is, so the value from the file is not lost.
std::string PeriodOfCode(const std::string& code)
{
    const std::string name = PeriodNameOfCode(code);
    return name.empty() ? code : name;
}
} // namespace

// Rebuilds a comma-separated list of note ids. The id 2147483647 is dropped, ids from 4000000000
// upwards are lowered by 2000000000, and other items are copied as text. "5,2147483647,4000000007"
// becomes "5,2000000007".
std::string RenumberNoteIds(const std::string& list)
{
    std::string result;
    bool first = true;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const unsigned int low = static_cast<unsigned int>(std::strtoull(item.c_str(), nullptr, 10) & 0xFFFFFFFFull);
        const long long signedValue = std::strtoll(item.c_str(), nullptr, 10);
        const unsigned int value = signedValue < 0 ? static_cast<unsigned int>(signedValue) : low;
        if (value != 2147483647u)
        {
            // The comma depends on what was written, not on the position in the list: in
            // "2147483647,5" the first item is dropped and the result is "5" without a leading
            // comma.
            if (!first)
                result += ",";
            first = false;
            if (value >= 4000000000u)
                result += std::to_string(static_cast<int>(value - 2000000000u));
            else
                result += item;
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return result;
}

// ---- CRepToken -------------------------------------------------------------

void CRepToken::Set(const std::string* keyword, int line, int kind)
{
    // Keeps a pointer to the keyword text, so that string must outlive the token; the lexer passes
    // strings of its keyword table. The two flags are cleared because one token object is used
    // again and again, and a stale number or text must not seem to belong to the new token.
    m_keyword = keyword;
    m_line = line;
    m_kind = kind;
    m_text.clear();
    m_hasText = 0;
    m_hasNumber = 0;
}

// ---- CRepLexBuff -----------------------------------------------------------

CRepLexBuff::CRepLexBuff()
{
    m_rest.reserve(2048);
}

// Starts a new text: resets position and counters and splits the text at the line feeds, taking
// off one carriage return before each. "a\r\n\nb" gives the lines "a", "" and "b". A line feed at
// the very end makes no further empty line.
void CRepLexBuff::SetSource(std::string_view text)
{
    m_lines.clear();
    m_next = 0;
    m_lineCount = 0;
    m_endCount = 0;
    m_rest.clear();
    m_pos = 0;
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
        {
            m_lines.emplace_back(text.substr(start));
            break;
        }
        std::size_t lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == '\r')
            --lineEnd;
        m_lines.emplace_back(text.substr(start, lineEnd - start));
        start = end + 1;
    }
}

// Loads a line only when the present one is used up. Each line gets "\r\n" back, whatever ending
// it had, so the readers can rely on that one form. m_lineCount is then the 1-based number of the
// loaded line; an attempt past the last line raises m_endCount, by which Lex knows the end.
bool CRepLexBuff::Fill()
{
    if (!RestEmpty())
        return true;
    m_pos = 0;
    m_rest.clear();
    if (m_next < m_lines.size())
    {
        m_rest = m_lines[m_next++];
        m_rest += "\r\n";
        ++m_lineCount;
        return true;
    }
    ++m_endCount;
    return false;
}

// An empty text matches nothing. Otherwise a keyword without a string in the table would match at
// every place.
bool CRepLexBuff::StartsWith(std::string_view text) const
{
    return !text.empty() && Rest().substr(0, text.size()) == text;
}

// May empty m_rest, and a view got from Rest() before the call is then no longer valid: callers
// copy what they need first. A count beyond the line stops at its end.
void CRepLexBuff::Consume(std::size_t count)
{
    m_pos = std::min(m_rest.size(), m_pos + count);
    if (m_pos == m_rest.size())
    {
        m_rest.clear();
        m_pos = 0;
    }
}

std::size_t CRepLexBuff::Find(std::string_view text) const
{
    return Rest().find(text);
}

// ---- CRepLex: lexer --------------------------------------------------------

CRepLex::CRepLex(CRepAbstractBuilder& builder) : m_builder(builder)
{
    m_accumulated.reserve(10000);
}

// The message is kept in m_messages even when no box is shown, so a caller that reads silently can
// still fetch it.
void CRepLex::Show(const std::string& text)
{
    m_messages.push_back(text);
    if (m_showMessages)
        PMessageBoxWarning(text, std::string("OK"));
}

std::string CRepLex::FileLine() const
{
    return m_fileName.empty() ? std::string() : Fill(LoadResString(kStrFileName), "%s", m_fileName) + "\n";
}

// Also counts the message. ParseUtf8 looks at the count to refuse a file that reached an allowed
// end only because the lexer gave up.
void CRepLex::SyntaxMessage(const std::string& text)
{
    ++m_syntaxMessages;
    // The file is named; what it holds is never shown (it may be anything).
    Show(LoadResString(kStrSyntax) + std::to_string(m_buffer.m_lineCount) + "\n" + text + FileLine());
}

// Takes what the present line holds of a quoted string and returns true at the closing quote. A
// line break inside the string becomes one space. A quote after a backslash belongs to the string:
// with ab\"c" as the rest, the first call adds ab" and returns false, and the second adds c and
// returns true.
bool CRepLex::ReadStringPart()
{
    const std::string_view rest = m_buffer.Rest();
    const std::size_t lineEnd = rest.find("\r\n");
    const std::size_t quote = rest.find('"');
    if (lineEnd != std::string::npos && (quote == std::string::npos || lineEnd < quote))
    {
        m_accumulated.append(rest.substr(0, lineEnd));
        m_accumulated += ' ';
        m_buffer.Consume(lineEnd + 2);
        return false;
    }
    if (quote == std::string::npos)
    {
        m_accumulated.append(rest);
        m_buffer.Consume(rest.size());
        return false;
    }
    // Copied before Consume, which may clear the line that the view points into.
    std::string before(rest.substr(0, quote));
    m_buffer.Consume(quote + 1);
    if (!before.empty() && before.back() == '\\')
    {
        before.pop_back();
        m_accumulated += before;
        m_accumulated += '"';
        return false;
    }
    m_accumulated += before;
    return true;
}

// Takes what the present line holds of a free text and returns true at its end marker. Unlike in a
// quoted string, line breaks stay in the text. The text gathers in m_accumulated over several
// calls, so it can be trimmed only once the marker is found.
bool CRepLex::ReadTextPart()
{
    const std::string_view rest = m_buffer.Rest();
    const std::string marker = Text(BACKSLASH) + Text(TEXTSLUT);
    const std::size_t pos = rest.find(marker);
    if (pos == std::string::npos)
    {
        m_accumulated.append(rest);
        m_buffer.Consume(rest.size());
        return false;
    }
    m_accumulated.append(rest.substr(0, pos));
    m_buffer.Consume(pos + marker.size());
    // A marker with a backslash before it is part of the text: that backslash stays, the TEXTSLUT
    // text is put behind it, and reading goes on to the next marker.
    if (!m_accumulated.empty() && m_accumulated.back() == '\\')
    {
        m_accumulated += Text(TEXTSLUT);
        return false;
    }
    // Takes off one space or one line break at the start, the separator behind the keyword;
    // further blanks there belong to the text. At the end all white space goes.
    if (!m_accumulated.empty() && m_accumulated[0] == ' ')
        m_accumulated.erase(0, 1);
    else if (m_accumulated.compare(0, 2, "\r\n") == 0 || m_accumulated.compare(0, 2, "\n\r") == 0)
        m_accumulated.erase(0, 2);
    else if (!m_accumulated.empty() && (m_accumulated[0] == '\r' || m_accumulated[0] == '\n'))
        m_accumulated.erase(0, 1);
    while (!m_accumulated.empty() && (m_accumulated.back() == ' ' || m_accumulated.back() == '\t' ||
                                      m_accumulated.back() == '\r' || m_accumulated.back() == '\n' ||
                                      m_accumulated.back() == '\v' || m_accumulated.back() == '\f'))
        m_accumulated.pop_back();
    return true;
}

// Does one step of reading. 0 means that it must be called again; 1 means that it is done, either
// with a token (m_haveToken is set) or without one, at the end of the input or at a character that
// cannot start a token.
int CRepLex::Lex()
{
    m_haveToken = false;
    const bool wasEmpty = m_buffer.RestEmpty();
    m_buffer.Fill();
    if (m_buffer.m_endCount != 0 && wasEmpty && m_buffer.RestEmpty())
        return 1;
    if (m_inString)
    {
        if (!ReadStringPart())
            return 0;
        m_token.Set(&Text(QUOTE), m_buffer.m_lineCount, RepTok::kString);
        m_token.m_text = m_accumulated;
        m_token.m_hasText = 1;
        m_accumulated.clear();
        m_inString = 0;
        m_haveToken = true;
        return 1;
    }
    // Behind a keyword that announces a free text, the raw text must be read before any keyword is
    // looked for, since it may itself hold quotes and backslashes.
    if (m_pendingTexts > 0)
    {
        if (!ReadTextPart())
            return 0;
        m_token.Set(&Text(TEXTSLUT), m_buffer.m_lineCount, RepTok::kTextBlock);
        m_token.m_text = m_accumulated;
        m_token.m_hasText = 1;
        m_accumulated.clear();
        --m_pendingTexts;
        m_haveToken = true;
        return 1;
    }
    const std::string_view rest = m_buffer.Rest();
    std::size_t skip = 0;
    // Everything but a backslash, a quote, an ASCII letter or an ASCII digit counts as a separator
    // here, so stray punctuation between tokens is skipped without a message.
    while (skip < rest.size() && rest[skip] != '\\' && rest[skip] != '"' && !IsAsciiAlnum(rest[skip]))
        ++skip;
    if (skip == rest.size())
    {
        m_buffer.Consume(skip);
        return 0;
    }
    const char first = rest[skip];
    m_buffer.Consume(skip);
    if (first == '"')
    {
        m_buffer.Consume(1);
        m_inString = 1;
        return 0;
    }
    if (first != '\\')
    {
        // Returning without a token makes NextToken throw the end of input, and a caller may mark
        // that end as clean. The counted syntax message is what still makes the parse fail.
        SyntaxMessage(LoadResString(kStrFirstChar));
        return 1;
    }
    m_buffer.Consume(1);
    int count = 0;
    const int* order = TestOrder(count);
    for (int i = 0; i < count; ++i)
    {
        const int keyword = order[i];
        const std::string& text = Text(keyword);
        if (!m_buffer.StartsWith(text))
            continue;
        m_buffer.Consume(text.size());
        // The kind of an ordinary keyword is its own id, which the parser compares with the RepKw
        // constants. Headings and types are gathered under one kind each and carry the level or
        // type code as the token's number.
        int kind = keyword;
        if (HeadingLevel(keyword))
        {
            kind = RepTok::kHeading;
            m_token.Set(&text, m_buffer.m_lineCount, kind);
            m_token.m_number = HeadingLevel(keyword);
            m_token.m_hasNumber = 1;
        }
        else if (TypeCodeOfKeyword(keyword) != -1)
        {
            kind = RepTok::kType;
            m_token.Set(&text, m_buffer.m_lineCount, kind);
            m_token.m_number = TypeCodeOfKeyword(keyword);
            m_token.m_hasNumber = 1;
        }
        else
        {
            m_token.Set(&text, m_buffer.m_lineCount, kind);
        }
        // These four keywords are followed by a free text up to the end marker, not by a quoted
        // string.
        if (keyword == BRODTEXT || keyword == HJALPTEXT || keyword == SIDRUBRIK || keyword == SIDFOT)
            ++m_pendingTexts;
        m_haveToken = true;
        return 1;
    }
    // Reading goes on behind the backslash. When a letter or digit stands there, the next step
    // reports it as well and ends the reading.
    SyntaxMessage(LoadResString(kStrNoKeyword));
    return 0;
}

// Returns a reference to the one token object, which the next token read overwrites. A caller that
// needs the kind, number or text later must copy it before it reads on. Throws when the input has
// no further token.
CRepToken& CRepLex::NextToken()
{
    if (m_pushedBack)
    {
        m_pushedBack = false;
        return m_token;
    }
    while (Lex() == 0)
    {
    }
    if (!m_haveToken)
        throw CRepEndOfToken(0);
    return m_token;
}

// Makes the next NextToken return the same token again. There is room for one token only, so
// nothing may be read between finding that a token does not fit and pushing it back.
void CRepLex::PushBack()
{
    m_pushedBack = true;
}

// ---- CRepLex: parser -------------------------------------------------------

void CRepLex::ReportError(const std::string& message)
{
    // Without a token there is no line number to show, so the message is given alone.
    if (m_token.Kind() == RepTok::kNone)
    {
        Show(Fill(LoadResString(kStrParseNoToken), "%s", message) + "\n" + FileLine());
        return;
    }
    std::string text = Fill(LoadResString(kStrParseAtLine), "%d", std::to_string(m_token.Line())) + "\n" +
                       message + "\n";
    // A token's text is the file's content: only its kind is named.
    if (m_token.HasNumber() && !m_token.HasText())
        text += Fill(Fill(LoadResString(kStrLastTokenNumber), "%s", m_token.Keyword()), "%d",
                     std::to_string(m_token.Number()));
    else
        text += Fill(LoadResString(kStrLastToken), "%s", m_token.Keyword());
    Show(text + "\n" + FileLine());
}

// Returns 1 with the string in `out`, or 2 with the token pushed back and `out` unchanged. As
// `out` keeps its old content, callers that use one variable for several attributes clear it
// before each call.
int CRepLex::ExpectString(std::string& out)
{
    CRepToken& token = NextToken();
    if (token.Kind() == RepTok::kString)
    {
        out = token.Text();
        return 1;
    }
    PushBack();
    return 2;
}

int CRepLex::ExpectText(std::string& out)
{
    CRepToken& token = NextToken();
    if (token.Kind() == RepTok::kTextBlock)
    {
        out = token.Text();
        return 1;
    }
    PushBack();
    return 2;
}

// Consumes the keyword when it comes next and leaves any other token for the next test. It needs a
// token to look at, so it throws at the end of the input; that is why runs of optional marks stand
// inside try blocks.
bool CRepLex::Optional(int keyword)
{
    CRepToken& token = NextToken();
    if (token.Kind() == keyword)
        return true;
    PushBack();
    return false;
}

// Decodes the file's Windows-1252 bytes first; the lexer itself works on UTF-8.
int CRepLex::Parse(std::string_view bytes, const std::string& fileName)
{
    return ParseUtf8(DecodeToUtf8(bytes, ECodePage::Windows1252), fileName);
}

// Returns 1 when the text was read to an allowed end without a syntax message, else 0. The builder
// gets BeginDocument before the first token is read and keeps what it was given before an error,
// so a result of 0 can leave a partly filled document behind.
int CRepLex::ParseUtf8(std::string_view text, const std::string& fileName)
{
    m_buffer.SetSource(text);
    m_fileName = fileName;
    std::string name = fileName;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    m_builder.BeginDocument(name);
    try
    {
        std::string value;
        if (NextToken().Kind() != FORMATVERSION)
            throw CRepParseError(LoadResString(kStrFormatVersion));
        if (ExpectString(value) != 1)
            throw CRepParseError(LoadResString(kStrVersionString));
        m_builder.SetFormatVersion(value);
        ParseFileKind();
        // The regime mark may be absent: the token is then pushed back and no closing kind is set.
        switch (NextToken().Kind())
        {
        case K2TAMRELL: m_builder.SetK2Closing(); break;
        case K3TAMRELL: m_builder.SetK3Closing(); break;
        case K1TAMRELL: m_builder.SetK1Closing(); break;
        case K3_21TAMRELL: m_builder.SetK3Closing21(); break;
        case K2_21TAMRELL: m_builder.SetK2Closing21(); break;
        default: PushBack(); break;
        }
        if (Optional(SIDFOT) && ExpectText(value) == 1)
            m_builder.SetFooter(value);
        if (Optional(SIDRUBRIK) && ExpectText(value) == 1)
            m_builder.SetPageHeading(value);
        // A report without a heading (the writer's form of one whose last
        // heading was deleted, or read from a file that ended in its first
        // heading's name) may end here.
        try
        {
            NextToken();
            PushBack();
        }
        catch (CRepEndOfToken& end)
        {
            end.SetCleanEnd();
            throw;
        }
        ParseCoverPage();
        // Headings come first and field definitions after them. A good file does not get past
        // these loops, because its end is thrown as a clean end from inside one of them. The
        // statement behind them is reached only when a token fits neither, for example a heading
        // after the first field definition.
        while (ParseHeading() == 1)
        {
        }
        while (ParseFieldDef() == 1)
        {
        }
        throw CRepParseError(LoadResString(kStrAfterFields));
    }
    catch (const CRepParseError& error)
    {
        ReportError(error.Message());
        return 0;
    }
    catch (const CRepEndOfToken& end)
    {
        // Any end that is not at a place where the structure may end is
        // reported, also within the first lines of the file.
        if (end.Code() != 3)
        {
            ReportError(LoadResString(kStrUnexpectedEnd));
            return 0;
        }
        // A file that needed a syntax message is not read, even when it
        // ends at an allowed place: the rest of it would be lost.
        return m_syntaxMessages == 0 ? 1 : 0;
    }
}

// A template carries no customer or closing, so both go to the builder empty. A data file must
// have both strings, though either may be empty.
int CRepLex::ParseFileKind()
{
    CRepToken& token = NextToken();
    if (token.Kind() == MALLFIL)
    {
        m_builder.SetFileKind(kRepFileTemplate, std::string(), std::string());
        return 1;
    }
    if (token.Kind() == DATAFIL)
    {
        std::string customer;
        std::string closing;
        if (ExpectString(customer) != 1)
            throw CRepParseError(LoadResString(kStrCustomerNo));
        if (ExpectString(closing) != 1)
            throw CRepParseError(LoadResString(kStrClosingName));
        m_builder.SetFileKind(kRepFileData, customer, closing);
        return 1;
    }
    throw CRepParseError(LoadResString(kStrFileKind));
}

// The cover page as a whole may be missing, but once begun it must be complete with the contents
// headings. The cover's own texts are checked and passed over; the builder gets the two contents
// headings alone. An end of input in here is not marked clean and so fails.
int CRepLex::ParseCoverPage()
{
    if (!Optional(FORSIDA))
        return 2;
    std::string value;
    if (ExpectString(value) != 1)
        throw CRepParseError(LoadResString(kStrCoverLead));
    bool company = false;
    bool orgNo = false;
    bool title = false;
    // The cover texts may come in any order. The general text may be repeated, the other three may
    // each come once.
    while (true)
    {
        const int kind = NextToken().Kind();
        if (kind == ALLMTEXT)
        {
            if (ExpectString(value) != 1)
                throw CRepParseError(LoadResString(kStrCoverGeneral));
        }
        else if (kind == FORETAGSTEXT)
        {
            if (company)
                throw CRepParseError(LoadResString(kStrCompanyTwice));
            company = true;
            if (ExpectString(value) != 1)
                throw CRepParseError(LoadResString(kStrCompany));
        }
        else if (kind == ORGNRTEXT)
        {
            if (orgNo)
                throw CRepParseError(LoadResString(kStrOrgNoTwice));
            orgNo = true;
            if (ExpectString(value) != 1)
                throw CRepParseError(LoadResString(kStrOrgNo));
        }
        else if (kind == TITELTEXT)
        {
            if (title)
                throw CRepParseError(LoadResString(kStrTitleTwice));
            title = true;
            if (ExpectString(value) != 1)
                throw CRepParseError(LoadResString(kStrTitle));
        }
        else
        {
            PushBack();
            break;
        }
    }
    if (!Optional(INHTEXT))
        throw CRepParseError(LoadResString(kStrContents));
    std::string left;
    std::string right;
    if (ExpectString(left) != 1)
        throw CRepParseError(LoadResString(kStrContentsLeft));
    if (ExpectString(right) != 1)
        throw CRepParseError(LoadResString(kStrContentsRight));
    m_builder.SetContentsHeadings(left, right);
    return 1;
}

// Returns 2 when the next token is no heading. Otherwise it reads the heading, its help text and
// its alternatives and returns 1. An end in place of the heading is a normal end of the file.
int CRepLex::ParseHeading()
{
    try
    {
        if (NextToken().Kind() != RepTok::kHeading)
        {
            PushBack();
            return 2;
        }
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        throw;
    }
    CRepHeadingArgs args;
    // Taken before the name is read, since reading the name overwrites m_token.
    args.level = m_token.Number();
    if (ExpectString(args.name) != 1)
        throw CRepParseError(LoadResString(kStrHeadingLead));
    // The counter counts the unnamed headings alone, so the third unnamed heading gets number 3
    // wherever it stands.
    if (args.name.empty())
    {
        ++m_headingCounter;
        m_headingName = Fill(LoadResString(kStrHeadingName), "%d", std::to_string(m_headingCounter));
        args.name = m_headingName;
    }
    bool k2Only = false;
    bool k3Only = false;
    // Says what an end of the input would mean at the present place. It is changed along the way
    // and read by the catch block below, so a mark added to the sequence must stand under the
    // right value.
    EEnd end = kEndClean;
    auto inRegime = [](int r) { return CurrentReportRegime() == r; };
    // In regimes 2 and 3 a condition is closed with a space: "KTRE" goes out as "KTRE ". Runs
    // last, after every mark that may set or clear the condition.
    auto finishCondition = [&]() {
        const int r = CurrentReportRegime();
        if ((r == 2 || r == 3) && !args.condition.empty())
            args.condition += " ";
    };
    auto addHeading = [&]() {
        finishCondition();
        args.line = m_token.Line();
        // A heading marked for one regime is not passed to the builder in another. The test has to
        // wait until here because the marks K2ONLY and K3ONLY come last in the heading.
        if ((k2Only && !inRegime(2)) || (k3Only && !inRegime(3)))
            return;
        m_builder.AddHeading(args);
    };
    try
    {
        std::string value;
        end = kEndClean;
        // A file may end behind the name. That end is clean, but no heading is made of a name
        // alone.
        ExpectString(args.text);
        if (Optional(NOTDEF))
        {
            // An end inside the note definition fails, since the heading would otherwise be kept
            // with half of it.
            end = kEndFails;
            args.noteMark = 1;
            ExpectString(value);
            args.noteList = RenumberNoteIds(value);
        }
        // From here the attributes are optional but stand in a fixed order, and each is tested
        // once. One out of place is not taken: with FET before STORLEK, the STORLEK token stays
        // unread and ParseUtf8 refuses it in the end.
        end = kEndCleanMake;
        if (Optional(TYPSNITT))
            ExpectString(args.font);
        if (Optional(STORLEK))
        {
            value.clear();
            ExpectString(value);
            args.size = ToNumber(value);
        }
        if (Optional(FET))
        {
            value.clear();
            ExpectString(value);
            args.bold = ToYesNo(value);
        }
        if (Optional(KURSIV))
        {
            value.clear();
            ExpectString(value);
            args.italic = ToYesNo(value);
        }
        if (Optional(UNDERSTRUKEN))
            args.underline = 1;
        if (Optional(TTEXTPLACERING))
            ExpectString(args.placement);
        end = kEndClean;
        {
            // FF breaks the page in every regime, PAGEBREAKEJK2 in all but regime 2.
            const int kind = NextToken().Kind();
            if (kind == FF)
                args.pageBreak = 1;
            else if (kind == PAGEBREAKEJK2)
                args.pageBreak = inRegime(2) ? 0 : 1;
            else
                PushBack();
        }
        if (Optional(DEFAULT))
        {
            end = kEndFails;
            std::string condition;
            ExpectString(condition);
            args.condition = condition;
            args.defaultMark = 1;
            // In regime 3 the default mark counts as that regime's own: a condition "A" becomes
            // "KTRE A", and an empty one "KTRE". In other regimes the condition stays as the file
            // has it.
            if (inRegime(3))
            {
                args.condition = condition.empty() ? "KTRE" : "KTRE " + condition;
                args.k3Default = 1;
            }
        }
        end = kEndFails;
        if (Optional(VISASIDHUVUD))
        {
            value.clear();
            ExpectString(value);
            args.showPageHeader = ToYesNo(value);
        }
        if (Optional(VISASIDNUM))
        {
            value.clear();
            ExpectString(value);
            args.showPageNumber = ToYesNo(value);
        }
        if (Optional(PABORJASIDNUM))
        {
            value.clear();
            ExpectString(value);
            args.restartPageNumbering = ToYesNo(value);
        }
        if (Optional(DOCID))
            ExpectString(args.docId);
        if (Optional(KOPPLINGALTIX))
        {
            value.clear();
            ExpectString(value);
            args.linkAltIndex = ToNumber(value);
        }
        if (Optional(KOPPLINGRADNIVA))
        {
            value.clear();
            ExpectString(value);
            // A value other than "Ja" or "Nej" is no value: the heading
            // keeps the default, as a save (which leaves it out) reads back.
            if (ToYesNo(value) != -1)
                args.linkRowLevel = ToYesNo(value);
        }
        // A second KOPPLINGALTIX is accepted at this place and its value dropped.
        if (Optional(KOPPLINGALTIX))
            ExpectString(value);
        if (Optional(STATUS))
        {
            value.clear();
            ExpectString(value);
            // -1 is the writer's "none", read back as the default 0.
            args.status = ToNumber(value) == -1 ? 0 : ToNumber(value);
        }
        end = kEndCleanMake;
        // Optional must stand before the regime test. It consumes the mark in every regime; with
        // the two swapped, a mark of another regime would stay unread and stop the parse. The same
        // holds for the tests of this form below.
        if (Optional(K2DEFAULT) && inRegime(2))
        {
            if (args.condition.empty())
                args.condition = "KTVÅ";
            args.k2Default = 1;
        }
        if (Optional(K3DEFAULT) && inRegime(3))
        {
            if (args.condition.empty())
                args.condition = "KTRE";
            args.k3Default = 1;
        }
        // The writer ends a heading with these marks; a file that ends
        // behind them keeps the heading.
        end = kEndCleanMake;
        // Unlike K2DEFAULT, which fills an empty condition, this replaces the condition whatever
        // came before it.
        if (Optional(K2OBLIG) && inRegime(2))
        {
            args.condition = "KTVÅ";
            args.k2Default = 1;
        }
        // Read past without effect.
        Optional(K2LOCKED);
        // Both strings are read in every regime so that the parse gets past them, but they are
        // stored for regime 2 alone. K3RUB below does the same for regime 3, so at most one of the
        // two takes effect.
        if (Optional(K2RUB))
        {
            std::string name;
            std::string text;
            ExpectString(name);
            ExpectString(text);
            if (inRegime(2))
            {
                args.overrideName = name;
                args.overrideText = text;
            }
        }
        // The HB marks count only in regime 2 for company form 3.
        const bool partnership = inRegime(2) && GetReportClosing().GetCompanyForm() == 3;
        if (Optional(HBDEFAULT) && partnership)
        {
            if (args.condition.empty())
                args.condition = "KTVÅ";
            args.k2Default = 1;
        }
        // Undoes what DEFAULT, K2DEFAULT, K2OBLIG or HBDEFAULT set above, and therefore has to
        // come after them.
        if (Optional(HBNODEFAULT) && partnership)
        {
            args.condition.clear();
            args.k2Default = 0;
            args.defaultMark = 0;
        }
        if (Optional(K3RUB))
        {
            std::string name;
            std::string text;
            ExpectString(name);
            ExpectString(text);
            if (inRegime(3))
            {
                args.overrideName = name;
                args.overrideText = text;
            }
        }
        if (Optional(K2ONLY))
            k2Only = true;
        if (Optional(K3ONLY))
            k3Only = true;
    }
    catch (CRepEndOfToken& endOfInput)
    {
        // Rethrown without the clean mark, so ParseUtf8 reports an unexpected end.
        if (end == kEndFails)
            throw;
        endOfInput.SetCleanEnd();
        if (end == kEndCleanMake)
            addHeading();
        throw;
    }
    // The builder gets the heading before its help text and alternatives, which follow it in file
    // order.
    addHeading();
    ParseHelpText();
    while (ParseAlternative() == 1)
    {
    }
    // Unnamed alternatives are numbered from 1 again under the next heading, while the numbers of
    // unnamed headings run on through the file.
    m_alternativeCounter = 0;
    return 1;
}

// The help text may be missing, and the file may end in its place. Once the keyword is there the
// text must follow; an end between the two fails.
int CRepLex::ParseHelpText()
{
    try
    {
        if (!Optional(HJALPTEXT))
            return 2;
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        throw;
    }
    std::string text;
    if (ExpectText(text) != 1)
        throw CRepParseError(LoadResString(kStrHelpText));
    m_builder.SetHelpText(text);
    return 1;
}

// Reads one alternative with its marks, its help text, at most one table and at most three body
// texts. Returns 2 when the next token starts no alternative.
int CRepLex::ParseAlternative()
{
    CRepAlternativeArgs args;
    try
    {
        const int kind = NextToken().Kind();
        if (kind != ALT && kind != ALTSTAR)
        {
            PushBack();
            return 2;
        }
        args.edited = kind == ALTSTAR ? 1 : 0;
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        throw;
    }
    if (ExpectString(args.name) != 1)
        throw CRepParseError(LoadResString(kStrAltLead));
    auto inRegime = [](int r) { return CurrentReportRegime() == r; };
    // The regime of this alternative only: nothing carries over from an
    // earlier alternative or file.
    args.altRegime = -1;
    // Completes the alternative and hands it over; runs once, either behind the marks or at a
    // clean end. An alternative that has no condition by then counts in regimes 2 and 3 as one
    // that is not default there.
    auto finish = [&]() {
        if (args.name.empty())
        {
            ++m_alternativeCounter;
            m_alternativeName = Fill(LoadResString(kStrAltName), "%d", std::to_string(m_alternativeCounter));
            args.name = m_alternativeName;
        }
        if (args.condition.empty())
        {
            if (inRegime(2))
            {
                args.k2NoDefault = 1;
                args.altRegime = 2;
            }
            else if (inRegime(3))
            {
                args.k3NoDefault = 1;
                args.altRegime = 3;
            }
        }
        m_builder.AddAlternative(args);
    };
    bool firstTest = true;
    int groups = 0;
    try
    {
        // Each pass tries all marks in order. It ends the loop when its first and last token are
        // of the same kind, which means that no mark took the token. With DEFAULT "A" and then
        // BRODTEXT, pass one sees DEFAULT and BRODTEXT and goes on; pass two sees BRODTEXT twice
        // and stops. Marks may thus also come in another order, spread over several passes.
        while (true)
        {
            std::string value;
            firstTest = true;
            CRepToken& first = NextToken();
            // Copied at once, because `first` refers to the shared token and would show the last
            // token's kind further down.
            const int firstKind = first.Kind();
            firstTest = false;
            if (firstKind == DEFAULT)
            {
                std::string condition;
                ExpectString(condition);
                args.condition = condition;
                args.defaultMark = 1;
                // The regime's own word is put before the condition: "A" becomes "KTVÅ A" in
                // regime 2 and "KTRE A" in regime 3.
                if (inRegime(2))
                {
                    args.condition = condition.empty() ? "KTVÅ" : "KTVÅ " + condition;
                    args.altRegime = 2;
                }
                else if (inRegime(3))
                {
                    args.condition = condition.empty() ? "KTRE" : "KTRE " + condition;
                    args.altRegime = 3;
                }
            }
            else
            {
                PushBack();
            }
            if (Optional(XBRLALT))
                args.xbrl = 1;
            if (Optional(INAKTIV))
                args.inactive = 1;
            if (Optional(XBRLNOEXPORT))
                args.noExport = 1;
            // For company form 3 in regime 2 the alternative is tied to that form. A condition
            // already set by DEFAULT is kept.
            if (Optional(HBALT) && inRegime(2) && GetReportClosing().GetCompanyForm() == 3)
            {
                args.altRegime = 2;
                args.companyForm = 3;
                if (args.condition.empty())
                    args.condition = "KTVÅ";
            }
            if (Optional(K2ALT) && inRegime(2))
            {
                args.altRegime = 2;
                if (args.condition.empty())
                    args.condition = "KTVÅ";
            }
            if (Optional(K3ALT) && inRegime(3))
            {
                args.altRegime = 3;
                args.condition = args.condition.empty() ? "KTRE" : "KTRE " + args.condition;
            }
            if (Optional(K2NODEFAULT) && inRegime(2))
            {
                args.k2NoDefault = 1;
                args.altRegime = 2;
            }
            if (Optional(K3NODEFAULT) && inRegime(3))
            {
                args.k3NoDefault = 1;
                args.altRegime = 3;
            }
            // The two marks are passed on with the alternative; unlike headings, alternatives are
            // not left out here.
            if (Optional(K2ONLY))
                args.k2Only = 1;
            if (Optional(K3ONLY))
                args.k3Only = 1;
            CRepToken& last = NextToken();
            const int lastKind = last.Kind();
            if (lastKind == VERSIONALT)
            {
                ExpectString(value);
                args.version = ToNumber(value);
            }
            else
            {
                PushBack();
            }
            ++groups;
            if (firstKind == lastKind)
                break;
        }
    }
    catch (CRepEndOfToken& end)
    {
        // An end is clean when it comes as a pass begins, and fails in the middle of one. In the
        // first pass it means that the file ends right behind the name; no alternative is made
        // then.
        if (firstTest)
        {
            end.SetCleanEnd();
            // Behind a group that read something the alternative is kept
            // with what was read (the writer ends alternatives that way).
            if (groups > 0)
                finish();
        }
        throw;
    }
    finish();
    ParseHelpText();
    int tables = 0;
    int texts = 0;
    const auto tooManyTables = [] { return CRepParseError(Fill(LoadResString(kStrMaxTables), "%d", "2")); };
    const auto tooManyTexts = [] {
        return CRepParseError(Fill(LoadResString(kStrMaxTexts), "%d", std::to_string(kMaxTexts)));
    };
    // Tables and texts may come in any order. Each round tries a table first and then a text, and
    // the loop ends at a token that starts neither. The limits are tested after reading, so the
    // builder has already got the element that is one too many when the parse fails.
    while (true)
    {
        int table = 2;
        try
        {
            table = ParseTable();
        }
        catch (const CRepEndOfToken&)
        {
            // A second table is one too many also where it ends the file:
            // no other place of a file could hold it.
            if (m_tableBegun && tables > 0)
                throw tooManyTables();
            throw;
        }
        if (table == 1)
        {
            if (++tables > 1)
                throw tooManyTables();
            continue;
        }
        int text = 2;
        try
        {
            text = ParseBodyText();
        }
        catch (const CRepEndOfToken&)
        {
            // One text too many is refused where it ends the file as well.
            if (m_textBegun && texts >= kMaxTexts)
                throw tooManyTexts();
            throw;
        }
        if (text == 1)
        {
            // Three texts, the message's number: a text before and after a
            // table and a third one, which a template may bring.
            if (++texts > kMaxTexts)
                throw tooManyTexts();
            continue;
        }
        break;
    }
    return 1;
}

// An end in place of the text block fails, but once the text is read the file may end among the
// attributes and the body text is kept.
int CRepLex::ParseBodyText()
{
    try
    {
        // Cleared before the keyword is looked for and set once it is found, so that
        // ParseAlternative can tell an end inside a body text from an end before one.
        m_textBegun = false;
        if (!Optional(BRODTEXT))
            return 2;
        m_textBegun = true;
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        throw;
    }
    CRepTextValues text;
    ExpectText(text.text);
    bool readingHelp = false;
    try
    {
        std::string value;
        if (Optional(ELEMENTNAMN))
            ExpectString(text.elementName);
        if (Optional(TYPSNITT))
            ExpectString(text.font);
        // The value is read and dropped, and the XBRLINSTANT mark behind it has no effect on a
        // body text.
        if (Optional(XBRLTAX))
            ExpectString(value);
        Optional(XBRLINSTANT);
        if (Optional(STORLEK))
        {
            value.clear();
            ExpectString(value);
            text.size = ToNumber(value);
        }
        if (Optional(FET))
        {
            value.clear();
            ExpectString(value);
            text.bold = ToYesNo(value);
        }
        if (Optional(KURSIV))
        {
            value.clear();
            ExpectString(value);
            text.italic = ToYesNo(value);
        }
        if (Optional(UNDERSTRUKEN))
            text.underline = 1;
        if (Optional(TTEXTPLACERING))
            ExpectString(text.placement);
        if (Optional(HJALPTEXT))
        {
            // From here an end fails, since the help text would be cut off. Note the order for the
            // builder: this help text reaches it before the body text, while a heading's comes
            // after the heading.
            readingHelp = true;
            std::string help;
            if (ExpectText(help) != 1)
                throw CRepParseError(LoadResString(kStrHelpText));
            m_builder.SetHelpText(help);
        }
    }
    catch (CRepEndOfToken& end)
    {
        if (readingHelp)
            throw;
        end.SetCleanEnd();
        m_builder.AddBodyText(text);
        throw;
    }
    m_builder.AddBodyText(text);
    return 1;
}

int CRepLex::ParseTable()
{
    try
    {
        // As with m_textBegun, tells the caller whether an end of input came inside a table or
        // before one.
        m_tableBegun = false;
        if (!Optional(TABELL))
            return 2;
        m_tableBegun = true;
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        throw;
    }
    int lines = 1;
    std::string tuple;
    std::string period;
    // The end may come anywhere among the table's own attributes (a table
    // without columns ends there): the table is kept with what was read.
    try
    {
        if (Optional(INGENLINJE))
            lines = 0;
        if (Optional(XBRLTUPLE))
            ExpectString(tuple);
        if (Optional(XBRLPERIOD))
            ExpectString(period);
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        m_builder.AddTable(lines, tuple, period);
        throw;
    }
    // The table goes to the builder before its columns and rows. The number of columns is counted
    // here because ParseRow needs it to fill up short rows.
    m_builder.AddTable(lines, tuple, period);
    int columns = 0;
    while (ParseColumn() == 1)
        ++columns;
    while (ParseRow(columns) == 1)
    {
    }
    return 1;
}

// The type and the heading must both be there, though the heading may be an empty string; an end
// before them fails. Behind the heading the file may end anywhere, and the column is kept with
// what was read.
int CRepLex::ParseColumn()
{
    try
    {
        if (!Optional(KOLUMN))
            return 2;
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        throw;
    }
    CRepToken& typeToken = NextToken();
    if (typeToken.Kind() != RepTok::kType || typeToken.Number() == -1)
        throw CRepParseError(LoadResString(kStrColumnType));
    CRepColumnValues column;
    // Read before the heading, as typeToken refers to the shared token that ExpectString
    // overwrites.
    column.type = typeToken.Number();
    if (ExpectString(column.heading) != 1)
        throw CRepParseError(LoadResString(kStrColumnHeading));
    // A line break in a heading is written as a backslash and the letter n, because a real line
    // break inside a quoted string is read as a space.
    column.heading = ReplaceExact(column.heading, "\\n", "\r\n");
    try
    {
        std::string value;
        if (Optional(TYPSNITT))
            ExpectString(column.font);
        if (Optional(STORLEK))
        {
            value.clear();
            ExpectString(value);
            column.size = ToNumber(value);
        }
        if (Optional(FET))
        {
            value.clear();
            ExpectString(value);
            column.bold = ToYesNo(value);
        }
        if (Optional(KURSIV))
        {
            value.clear();
            ExpectString(value);
            column.italic = ToYesNo(value);
        }
        if (Optional(UNDERSTRUKEN))
            column.underline = 1;
        if (Optional(TTEXTPLACERING))
            ExpectString(column.placement);
        if (Optional(KKOLUMNBREDD))
        {
            value.clear();
            ExpectString(value);
            column.width = ToNumber(value);
        }
        // Read to get past it; the value is not used.
        if (Optional(SKRIVUTHEADER))
            ExpectString(value);
        if (Optional(XBRLTAX))
            ExpectString(column.taxonomyElement);
        if (Optional(XBRLINSTANT))
            column.instant = 1;
        if (Optional(XBRLANDELAR))
            column.shares = 1;
        if (Optional(XBRLPROCENT))
            column.percent = 1;
        if (Optional(XBRLCREDIT))
            column.credit = 1;
        if (Optional(TUPLEKOLUMNELEMENTNAMN))
            ExpectString(column.tupleElementName);
        if (Optional(ARINFO))
        {
            value.clear();
            ExpectString(value);
            column.period = PeriodOfCode(value);
        }
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        m_builder.AddColumn(column);
        throw;
    }
    m_builder.AddColumn(column);
    return 1;
}

// Reads a row's marks and then its cells. A row that the regime leaves out is still read to its
// end, since the next row can be found in no other way, but the builder gets nothing of it.
int CRepLex::ParseRow(int columnCount)
{
    try
    {
        if (!Optional(RAD))
            return 2;
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        throw;
    }
    CRepRowValues row;
    bool k3Only = false;
    bool k3Skip = false;
    bool k2Skip = false;
    // Tells whether the regime drops the row: K3RADONLY outside regime 3, K3RADSKIP in regime 3,
    // K2RADSKIP in regime 2. Called after the marks are read, as they set its flags.
    auto leftOut = [&]() {
        const int regime = CurrentReportRegime();
        return (k3Only && regime != 3) || (k3Skip && regime == 3) || (k2Skip && regime == 2);
    };
    try
    {
        // Passes repeat as in ParseAlternative until first and last token are of the same kind.
        // With STORLEK "9" before a cell, pass one sees STORLEK and a string; pass two sees the
        // string twice and stops.
        while (true)
        {
            std::string value;
            if (Optional(ELEMENTNAMN))
                ExpectString(row.elementName);
            const int firstKind = NextToken().Kind();
            if (firstKind == TYPSNITT)
                ExpectString(row.font);
            else
                PushBack();
            if (Optional(STORLEK))
            {
                value.clear();
                ExpectString(value);
                row.size = ToNumber(value);
            }
            if (Optional(FET))
            {
                value.clear();
                ExpectString(value);
                row.bold = ToYesNo(value);
            }
            if (Optional(KURSIV))
            {
                value.clear();
                ExpectString(value);
                row.italic = ToYesNo(value);
            }
            if (Optional(TTEXTPLACERING))
                ExpectString(row.placement);
            if (Optional(RRADAVSTAND))
            {
                value.clear();
                ExpectString(value);
                row.rowSpacing = ToNumber(value);
            }
            if (Optional(INGAREJISUMMA))
                row.notInSum = 1;
            if (Optional(DELRUBRIK))
                row.subHeading = 1;
            if (Optional(UNDERDELRUBRIK))
                row.subSubHeading = 1;
            if (Optional(NYSUMMA))
                row.newSum = 1;
            if (Optional(KOPPLINGSREF))
                ExpectString(row.linkReference);
            if (Optional(XBRLTAX))
                ExpectString(value);
            // These marks are accepted in this order and have no effect on the row.
            for (int ignored : {XBRLINSTANT, XBRLCREDIT, XBRLTECKENVAND, XBRLINGAENDE, XBRLTEXT, XBRLPROCENT,
                                XBRLANDELAR, K2ROWSLOCKED})
                Optional(ignored);
            if (Optional(K3RADONLY))
                k3Only = true;
            if (Optional(K3RADSKIP))
                k3Skip = true;
            const int lastKind = NextToken().Kind();
            if (lastKind == K2RADSKIP)
                k2Skip = true;
            else
                PushBack();
            if (firstKind == lastKind)
                break;
        }
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        if (!leftOut())
            m_builder.AddRow(row);
        throw;
    }
    const bool leaveOut = leftOut();
    if (!leaveOut)
        m_builder.AddRow(row);
    // Counts down the cells still needed to reach the column count. With four columns and two
    // cells read, two empty cells are added. A row with more cells than columns makes the count
    // negative, and nothing is added.
    int missing = columnCount;
    auto fillUp = [&]() {
        if (leaveOut)
            return;
        for (; missing > 0; --missing)
            m_builder.AddCell(CRepCellValues());
    };
    try
    {
        while (ParseCell(leaveOut) == 1)
            --missing;
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        // A cell that the end of the file cuts off is added but not counted, because ParseCell
        // throws instead of returning 1. With three columns and an end behind the second cell, the
        // count goes from 2 to 1 here and one empty cell is added.
        if (m_cellMade)
            --missing;
        fillUp();
        throw;
    }
    fillUp();
    return 1;
}

// A cell has no keyword: a quoted string in this place starts one, and any other token ends the
// row. With `leaveOut` set the cell is read and counted but not passed to the builder.
int CRepLex::ParseCell(bool leaveOut)
{
    try
    {
        if (NextToken().Kind() != RepTok::kString)
        {
            PushBack();
            return 2;
        }
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        // No cell was begun, so ParseRow must not count one.
        m_cellMade = false;
        throw;
    }
    CRepCellValues cell;
    // Copied before the marks are read, which overwrite the token.
    cell.text = m_token.Text();
    try
    {
        std::string value;
        if (Optional(CELLELEMENTNAMN))
            ExpectString(cell.elementName);
        if (Optional(TYPSNITT))
            ExpectString(cell.font);
        if (Optional(STORLEK))
        {
            value.clear();
            ExpectString(value);
            cell.size = ToNumber(value);
        }
        if (Optional(FET))
        {
            value.clear();
            ExpectString(value);
            cell.bold = ToYesNo(value);
        }
        if (Optional(KURSIV))
        {
            value.clear();
            ExpectString(value);
            cell.italic = ToYesNo(value);
        }
        if (Optional(UNDERSTRUKEN))
            cell.underline = 1;
        if (Optional(TTEXTPLACERING))
            ExpectString(cell.placement);
        if (Optional(STAMAVNOT))
            cell.noteReconcile = 1;
        if (Optional(FGSTAMAVNOT))
            cell.previousNoteReconcile = 1;
        if (Optional(CELLAVRUNDDIFF))
            cell.roundingDifference = 1;
        if (Optional(KOPPLINGSRADREF))
            ExpectString(cell.linkRowReference);
        // A type at the end of the cell gives the cell a type of its own; without one the type
        // stays at -1.
        CRepToken& type = NextToken();
        if (type.Kind() == RepTok::kType)
        {
            if (type.Number() == -1)
                throw CRepParseError(LoadResString(kStrColumnType));
            cell.type = type.Number();
        }
        else
        {
            PushBack();
        }
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        if (!leaveOut)
            m_builder.AddCell(cell);
        // Set for a row that is left out too, since it says that a cell was read, not that the
        // builder got it.
        m_cellMade = true;
        throw;
    }
    if (!leaveOut)
        m_builder.AddCell(cell);
    return 1;
}

// Returns 2 when no field definition follows. Key and value must both be there, and an end between
// them fails. An end in place of the keyword is where a complete file with field definitions
// stops.
int CRepLex::ParseFieldDef()
{
    try
    {
        if (!Optional(FALTDEF))
            return 2;
    }
    catch (CRepEndOfToken& end)
    {
        end.SetCleanEnd();
        throw;
    }
    std::string key;
    std::string value;
    if (ExpectString(key) != 1)
        throw CRepParseError(LoadResString(kStrFieldKey));
    if (ExpectString(value) != 1)
        throw CRepParseError(LoadResString(kStrFieldValue));
    m_builder.AddFieldDef(key, value);
    return 1;
}
