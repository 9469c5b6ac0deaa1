/*
 * Checks how CLogMessage gathers messages into one string, wraps them in a heading and a footer,
 * and hands the result to a printer, a message box, a dialog or a file. The text tests use the
 * object alone. The box and dialog tests bind a scripted presenter through a scoped object and
 * install a print routine that only counts its calls. The file tests build on that fixture and add
 * a folder of their own, so setup runs base first and teardown base last.
 */
#include "util/file/log_message.h"

#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_ops.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
// Returns the raw m_messages, without the heading and footer that BuildText adds. joinBefore is
// the 1-based number of the message that gets m_joinNext set just before it is added; -1 matches
// none, as i starts at 1.
std::string ListOf(int limit, const std::string& separator, int count, int joinBefore = -1)
{
    CLogMessage log;
    log.m_limit = limit;
    log.m_separator = separator;
    for (int i = 1; i <= count; ++i)
    {
        // Set for one message only: "m1m2; m3" shows that the flag is used up by m2, as m3 gets
        // its separator again.
        if (i == joinBefore)
            log.m_joinNext = true;
        log.AddMessage("m" + std::to_string(i));
    }
    return log.m_messages;
}

TEST(LogMessage, MessagesSeparatorsAndLimit)
{
    // Message 4 passes the limit and leaves one "..."; message 5 adds nothing more. With "\r\n" a
    // line break also follows the dots, while with "; " the text ends at them.
    EXPECT_EQ(ListOf(3, "\r\n", 5), "m1\r\nm2\r\nm3\r\n...\r\n");
    // A limit of -1 means no limit, while 0 further down lets no message through and leaves only
    // the dots.
    EXPECT_EQ(ListOf(-1, "; ", 3), "m1; m2; m3");
    EXPECT_EQ(ListOf(-1, "; ", 3, 2), "m1m2; m3");
    EXPECT_EQ(ListOf(2, "; ", 4), "m1; m2; ...");
    EXPECT_EQ(ListOf(0, "\r\n", 2), "...\r\n");

    CLogMessage log;
    log.m_limit = 3;
    for (int i = 0; i < 5; ++i)
        log.AddMessage("x");
    EXPECT_EQ(log.m_count, 5); // dropped messages are counted
}

TEST(LogMessage, FullTextAndMarkup)
{
    CLogMessage empty;
    empty.m_heading = "Rubrik@n";
    empty.m_footer = "Slut";
    // The layout is heading, blank line, messages, blank line, footer, with a placeholder where no
    // message was added. The true variant also strips the markup, here the "@n" of the heading.
    EXPECT_EQ(empty.BuildText(false), "Rubrik@n\r\n\r\n<ingenting registrerat>\r\n\r\nSlut");
    EXPECT_EQ(empty.BuildText(true), "Rubrik\r\n\r\n<ingenting registrerat>\r\n\r\nSlut");

    CLogMessage joined;
    joined.m_separator = ", ";
    joined.AddMessage("a");
    joined.AddMessage("b");
    // An empty heading and footer still leave their line breaks around the messages.
    EXPECT_EQ(joined.BuildText(false), "\r\n\r\na, b\r\n\r\n");

    // "@@" stands for one "@", "@" plus another character is dropped, and a lone "@" at the end
    // stays. Codes are read from the left: "@@@n" is "@@" and then "@n", which leaves "@".
    const struct { const char* in; const char* out; } markup[] = {
        {"a@@b", "a@b"}, {"@nText", "Text"}, {"slut@", "slut@"}, {"@@@n", "@"}, {"@b@i", ""},
        {"@\xC3\xA5x", "x"}, // a code letter outside ASCII goes whole
    };
    for (const auto& c : markup)
    {
        std::string text = c.in;
        StripMarkupCodes(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// Flattens each call to "text|face|size|left-right", so that one string comparison covers all five
// arguments.
class CPrinted : public ITextBlockPrinter
{
public:
    void PrintTextBlock(const std::string& text, const std::string& face, int size, int left, int right) override
    {
        blocks.push_back(text + "|" + face + "|" + std::to_string(size) + "|" + std::to_string(left) + "-" +
                         std::to_string(right));
    }
    std::vector<std::string> blocks;
};

TEST(LogMessage, PrintsOneBlockThroughTheBoundPrinter)
{
    CLogMessage log;
    log.AddMessage("@bfet@b");
    EXPECT_EQ(log.PrintContent(), 1); // nothing bound: nothing printed, no failure
    CPrinted printer;
    log.BindPrinter(&printer);
    log.PrintContent();
    ASSERT_EQ(printer.blocks.size(), 1u);
    EXPECT_EQ(printer.blocks[0], "\r\n\r\n@bfet@b\r\n\r\n|Arial|11|0-100"); // markup kept for the printer
}

// The installed print routine captures `this`, so TearDown must remove it before the fixture
// object is gone.
class LogMessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPrintRoutine([this](CPrintContent&) {
            ++prints;
            return true;
        });
    }
    void TearDown() override { SetPrintRoutine(nullptr); }

    // Declared before scope, so that it is destroyed after the scope that points to it.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    int prints = 0;
};

TEST_F(LogMessageBoxTest, MessageBoxButtonsAndPrinting)
{
    // No answer is scripted for this first box, so the presenter comes back with the box's escape
    // result, 2.
    CLogMessage log;
    log.AddMessage("ett");
    // No title: no print button; Esc is the cancel button.
    EXPECT_EQ(log.ShowInMessageBox(true), 2);
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"OK", "Avbryt"}));
    EXPECT_EQ(presenter.boxes[0].escapeResult, 2);
    EXPECT_EQ(presenter.boxes[0].iconKind, kIconInformation);
    EXPECT_EQ(prints, 0);

    // A title adds the print button between them; printing shows the box again.
    log.m_title = "Import";
    // Position 2 is now the print button and cancel has moved to 3. The first answer prints and
    // brings the box back, the second is OK and ends the call: two boxes, on top of the one
    // already recorded.
    presenter.answers = {2, 1};
    EXPECT_EQ(log.ShowInMessageBox(true), 1);
    ASSERT_EQ(presenter.boxes.size(), 3u);
    EXPECT_EQ(presenter.boxes[1].buttons, (std::vector<std::string>{"OK", "Skriv &ut ...", "Avbryt"}));
    EXPECT_EQ(presenter.boxes[1].escapeResult, 3);
    EXPECT_EQ(prints, 1);

    presenter.answers = {1};
    EXPECT_EQ(log.ShowInMessageBox(false), 1);
    // Called with false, the box has no escape result, which is written as -1.
    EXPECT_EQ(presenter.boxes[3].escapeResult, -1);
}

TEST_F(LogMessageBoxTest, DialogCarriesTitleTextAndPrintAction)
{
    CLogMessage log;
    log.m_title = "Kontroll";
    log.AddMessage("@nrad");
    // Makes the presenter run the dialog's print action, which ends up in the counting routine.
    presenter.pressPrint = true;
    EXPECT_EQ(log.ShowInDialog(), 1);
    ASSERT_EQ(presenter.textDialogs.size(), 1u);
    EXPECT_EQ(presenter.textDialogs[0].templateId, 903);
    EXPECT_EQ(presenter.textDialogs[0].title, "Kontroll");
    // The dialog gets the text with its markup codes still in it.
    EXPECT_EQ(presenter.textDialogs[0].text, log.BuildText(false));
    EXPECT_EQ(prints, 1);
}

// The folder name holds the process id and the test name, so tests run in parallel processes don't
// share files. SetUp removes the folder first in case an earlier run with the same id left one.
class LogMessageFileTest : public LogMessageBoxTest
{
protected:
    void SetUp() override
    {
        LogMessageBoxTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("log_message_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        LogMessageBoxTest::TearDown();
    }
    // Binary mode keeps "\r\n" and single bytes as given. The temporary stream closes at the end
    // of the statement, so the file is complete on return.
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::filesystem::path folder;
};

TEST_F(LogMessageFileTest, SaveCreatesOneFolderLevelAndWritesTheText)
{
    CLogMessage log;
    log.m_heading = "@bRubrik";
    log.AddMessage("rad");
    const std::string path = (folder / "ny" / "logg.txt").string();
    ASSERT_TRUE(log.SaveToFile(path, true));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    // The "@b" of the heading is gone: the file holds the text without markup codes.
    EXPECT_EQ(bytes, "Rubrik\r\n\r\nrad\r\n\r\n");

    // Two missing levels: one is created, not the tree.
    EXPECT_FALSE(log.SaveToFile((folder / "a" / "b" / "logg.txt").string(), true));
}

TEST_F(LogMessageFileTest, ShowFileSplitsTheHeadingOrReportsTheFailure)
{
    // The first blank line parts heading from messages. hel.txt has none, so its whole content
    // becomes the heading.
    Write("delad.txt", "Rubrik\r\n\r\nrad 1\r\nrad 2");
    Write("hel.txt", "bara rubrik");
    // A lone E4 byte is not valid UTF-8; the text is expected back with "ä", converted from a
    // single-byte code page.
    Write("ansi.txt", "r\xE4kenskaper");

    CLogMessage log;
    log.ShowFile((folder / "delad.txt").string(), true);
    EXPECT_EQ(log.m_heading, "Rubrik");
    EXPECT_EQ(log.m_messages, "rad 1\r\nrad 2");

    log.ShowFile((folder / "hel.txt").string(), true);
    EXPECT_EQ(log.m_heading, "bara rubrik");
    // The placeholder shows that the messages of the file shown before were cleared.
    EXPECT_EQ(presenter.textDialogs.back().text, "bara rubrik\r\n\r\n<ingenting registrerat>\r\n\r\n");

    // With false nothing is split off as a heading: the whole file goes into m_messages.
    log.ShowFile((folder / "ansi.txt").string(), false);
    EXPECT_EQ(log.m_messages, "räkenskaper");

    const std::string missing = (folder / "saknas.txt").string();
    log.ShowFile(missing, true);
    // The error text takes the place of the messages and the dialog is still shown, so four calls
    // give four dialogs.
    EXPECT_EQ(log.m_messages, "Det gick inte att öppna filen '" + missing + "'");
    EXPECT_EQ(presenter.textDialogs.size(), 4u);
}
}
