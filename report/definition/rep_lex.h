#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/definition/rep_abstract_builder.h"
#include "report/definition/rep_lang_db.h"

// Token kinds besides the keyword ids: the six heading keywords share one
// kind, the twelve type keywords another; strings and text blocks.
namespace RepTok
{
constexpr int kNone = -1;
constexpr int kHeading = 1;
constexpr int kType = 2;
constexpr int kString = 3;
constexpr int kTextBlock = 4;
} // namespace RepTok

class CRepToken
{
public:
    CRepToken() { m_text.reserve(10000); }
    virtual ~CRepToken() = default;

    void Set(const std::string* keyword, int line, int kind);

    const std::string& Keyword() const { return m_keyword ? *m_keyword : m_empty; }
    int Kind() const { return m_kind; }
    const std::string& Text() const { return m_text; }
    int HasText() const { return m_hasText; }
    int Number() const { return m_number; }
    int HasNumber() const { return m_hasNumber; }
    int Line() const { return m_line; }

    std::string m_text;
    int m_hasText = 0;
    int m_number = -1;
    int m_hasNumber = 0;

private:
    const std::string* m_keyword = nullptr;
    std::string m_empty;
    int m_kind = RepTok::kNone;
    int m_line = -1;
};

// The input: lines of the file (already UTF-8), handed out one at a time;
// each line enters the rest followed by CR LF.
class CRepLexBuff
{
public:
    CRepLexBuff();
    virtual ~CRepLexBuff() = default;

    void SetSource(std::string_view utf8Text);
    // Reads the next line into an empty rest; counts a failed read.
    bool Fill();
    bool StartsWith(std::string_view text) const;
    void Consume(std::size_t count);
    std::size_t Find(std::string_view text) const;
    // The unread rest (valid until the next Consume or Fill).
    std::string_view Rest() const { return std::string_view(m_rest).substr(m_pos); }
    bool RestEmpty() const { return m_pos >= m_rest.size(); }

    int m_lineCount = 0;
    int m_endCount = 0;

private:
    // The rest is m_rest from m_pos on: reading moves the position instead
    // of shifting the text, so long lines cost no more than short ones.
    std::string m_rest;
    std::size_t m_pos = 0;
    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
};

// Raised when the input ends; code 3 once a parse operation found the end
// at a place where the structure may end.
class CRepEndOfToken
{
public:
    explicit CRepEndOfToken(int code = 0) : m_code(code) {}
    virtual ~CRepEndOfToken() = default;
    void SetCleanEnd() { m_code = 3; }
    int Code() const { return m_code; }

private:
    int m_code;
};

class CRepParseError
{
public:
    explicit CRepParseError(std::string message) : m_message(std::move(message)) {}
    virtual ~CRepParseError() = default;
    const std::string& Message() const { return m_message; }

private:
    std::string m_message;
};

// Rewrites a note list: items 4000000000-4294967295 lose 2000000000 (as a
// signed 32-bit number), an item 2147483647 is dropped, others stay.
std::string RenumberNoteIds(const std::string& list);

// Lexer and recursive-descent parser of one report definition text; it
// hands every construct to its builder.
class CRepLex : public CRepLangDb
{
public:
    explicit CRepLex(CRepAbstractBuilder& builder);
    ~CRepLex() override = default;

    // Messages are shown in warning boxes unless `show` is off; they are
    // recorded in either case.
    void SetShowMessages(bool show) { m_showMessages = show; }
    const std::vector<std::string>& Messages() const { return m_messages; }

    // Reads a definition text (Windows-1252 bytes). 1 when it ended where the
    // structure may end and no syntax message was raised, else 0.
    int Parse(std::string_view bytes, const std::string& fileName);
    // The same on UTF-8 text (the lines are taken as they are).
    int ParseUtf8(std::string_view text, const std::string& fileName);

    // Lexer steps (public for tests of the lexer alone).
    CRepToken& NextToken();
    void PushBack();
    int Lex();
    void SetSourceText(std::string_view utf8Text) { m_buffer.SetSource(utf8Text); }

private:
    bool ReadStringPart();
    bool ReadTextPart();
    void SyntaxMessage(const std::string& text);
    // "Fil: <name>" and a line break; empty without a file name.
    std::string FileLine() const;
    void ReportError(const std::string& message);
    void Show(const std::string& text);

    int ExpectString(std::string& out);
    int ExpectText(std::string& out);
    bool Optional(int keyword);
    std::string OptionalString(int keyword, bool& present);
    int ParseFileKind();
    int ParseCoverPage();
    int ParseHeading();
    int ParseHelpText();
    int ParseAlternative();
    int ParseBodyText();
    int ParseTable();
    int ParseColumn();
    int ParseRow(int columnCount);
    int ParseCell(bool leaveOut);
    int ParseFieldDef();

    CRepToken m_token;
    bool m_pushedBack = false;
    bool m_haveToken = false;
    CRepLexBuff m_buffer;
    std::string m_accumulated;
    int m_inString = 0;
    int m_pendingTexts = 0;
    CRepAbstractBuilder& m_builder;
    std::string m_alternativeName;
    std::string m_headingName;
    int m_alternativeCounter = 0;
    int m_headingCounter = 0;
    int m_syntaxMessages = 0;
    std::string m_fileName; // as the messages name it
    bool m_cellMade = false;
    bool m_tableBegun = false; // the last table test met "TABELL"
    bool m_textBegun = false;  // the last text test met "BRÖDTEXT"
    bool m_showMessages = true;
    std::vector<std::string> m_messages;
};
