/*
 * Runs short texts through CRepLex and compares the tokens that come out. Tokens gathers them
 * until the lexer throws CRepEndOfToken, and passes on the lexer's messages when asked. The cases
 * cover keyword matching, strings, text blocks and the input that makes the lexer stop early.
 */
#include <gtest/gtest.h>

#include "tests/report/definition/definition_test_support.h"

namespace
{
// Holds copies, so the list outlives the lexer, which is local to Tokens. A token without a number
// gets -1.
struct CTok
{
    int kind;
    std::string text;
    int number;
    int line;
};

// Every token of a text up to the end of the input.
std::vector<CTok> Tokens(const std::string& utf8, std::vector<std::string>* messages = nullptr)
{
    CRepNullBuilder builder;
    CRepLex lex(builder);
    lex.SetShowMessages(false);
    std::string text;
    for (char c : utf8)
        text += c == '|' ? std::string("\r\n") : std::string(1, c);
    lex.SetSourceText(text);
    std::vector<CTok> tokens;
    try
    {
        // The exception is the loop's way out, both at the end of the text and at a lexical error;
        // the two differ in whether Messages holds anything.
        while (true)
        {
            CRepToken& t = lex.NextToken();
            tokens.push_back({t.Kind(), t.Text(), t.HasNumber() ? t.Number() : -1, t.Line()});
        }
    }
    catch (const CRepEndOfToken&)
    {
    }
    if (messages)
        *messages = lex.Messages();
    return tokens;
}

TEST(RepLexerTest, KeywordsAreRecognisedLongestFirstAndMayTouch)
{
    // TALSUMMA and TAL2 begin with TAL, and ALT* with ALT. If the shorter word won, the rest of
    // TALSUMMA would be stray letters, which end the input. Column types share one kind and differ
    // by number.
    const auto tokens = Tokens("\\TABELL\\INGENLINJE \\ALT*\"x\" \\ALT \\TALSUMMA \\TAL2 \\TAL \\RUB6 \\K2_21TAMRELL");
    ASSERT_EQ(tokens.size(), 10u);
    EXPECT_EQ(tokens[0].kind, RepKw::TABELL);
    EXPECT_EQ(tokens[1].kind, RepKw::INGENLINJE);
    EXPECT_EQ(tokens[2].kind, RepKw::ALTSTAR);
    EXPECT_EQ(tokens[3].kind, RepTok::kString);
    EXPECT_EQ(tokens[3].text, "x");
    EXPECT_EQ(tokens[4].kind, RepKw::ALT);
    EXPECT_EQ(tokens[5].kind, RepTok::kType);
    EXPECT_EQ(tokens[5].number, 63042);
    EXPECT_EQ(tokens[6].number, 63081);
    EXPECT_EQ(tokens[7].number, 63041);
    EXPECT_EQ(tokens[8].kind, RepTok::kHeading);
    EXPECT_EQ(tokens[8].number, 6);
    EXPECT_EQ(tokens[9].kind, RepKw::K2_21TAMRELL);
}

TEST(RepLexerTest, StringsJoinLinesWithBlanksAndKeepEscapedQuotes)
{
    const auto lines = Tokens("  \"ett|två|tre\"");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "ett två tre");
    EXPECT_EQ(lines[0].line, 3);
    EXPECT_EQ(Tokens("\"a\\\"b\"")[0].text, "a\"b");
    EXPECT_EQ(Tokens("\"a\\b\"")[0].text, "a\\b");
}

TEST(RepLexerTest, TextBlocks)
{
    // One line break or one blank after the keyword is dropped, so a second blank stays in the
    // text. White space before the end marker goes too, even a whole blank line, while inner line
    // breaks are kept. A doubled backslash lets the end marker itself stand in the text.
    struct
    {
        const char* input;
        const char* text;
    } cases[] = {
        {"\\BRÖDTEXT|Hello|\\TEXTSLUT", "Hello"},
        {"\\BRÖDTEXT Hello \\TEXTSLUT", "Hello"},
        {"\\BRÖDTEXT  two blanks\\TEXTSLUT", " two blanks"},
        {"\\HJÄLPTEXT|rad 1|rad 2\\TEXTSLUT", "rad 1\r\nrad 2"},
        {"\\SIDFOT|x\\\\TEXTSLUT y\\TEXTSLUT", "x\\TEXTSLUT y"},
        {"\\SIDRUBRIK|\"citat\" \\ och mer|  |\\TEXTSLUT", "\"citat\" \\ och mer"},
    };
    for (const auto& c : cases)
    {
        const auto tokens = Tokens(c.input);
        ASSERT_EQ(tokens.size(), 2u) << c.input;
        EXPECT_EQ(tokens[1].kind, RepTok::kTextBlock) << c.input;
        EXPECT_EQ(tokens[1].text, c.text) << c.input;
    }
}

TEST(RepLexerTest, PunctuationBetweenTokensIsSkippedButLettersStopTheInput)
{
    EXPECT_EQ(Tokens(" ,;:-\t|  \\RAD").size(), 1u);

    std::vector<std::string> messages;
    const auto stopped = Tokens("\\RAD|  stray \\RAD", &messages);
    EXPECT_EQ(stopped.size(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Syntax fel i data eller mall fil, på rad 2\n"), std::string::npos);
    EXPECT_NE(messages[0].find("Första tecknet förväntades vara början på en sträng,\" ,\n eller"), std::string::npos);
    EXPECT_EQ(messages[0].find("stray"), std::string::npos) << "what the file holds is never shown";

    // An unknown word after a backslash: both messages, and the input ends there.
    const auto lower = Tokens("\\rub1 \"x\"", &messages);
    EXPECT_TRUE(lower.empty());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Ett reserverat ord förväntades efter '\\', men fanns ej:"), std::string::npos);

    // The end marker outside a block is the TEXT type keyword and then letters.
    const auto marker = Tokens("\\TEXTSLUT", &messages);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].number, 63040);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(RepLexerTest, EmptyInputAndOpenStringsEndWithoutAToken)
{
    EXPECT_TRUE(Tokens("").empty());
    EXPECT_TRUE(Tokens("\"open|string").empty());
    // The one token is the keyword; the unfinished block gives none.
    EXPECT_EQ(Tokens("\\BRÖDTEXT|never ended").size(), 1u);
}

TEST(RepLexerTest, EveryByteOfTheCodePageSurvivesReading)
{
    std::string bytes;
    // The counter is an int because the bound 0x100 does not fit in a byte. The range includes the
    // codes that Windows-1252 leaves unassigned, and those must come back unchanged too.
    for (int b = 0x20; b < 0x100; ++b)
        bytes += static_cast<char>(b);
    EXPECT_EQ(EncodeFromUtf8(DecodeToUtf8(bytes, ECodePage::Windows1252), ECodePage::Windows1252), bytes);
}
} // namespace
