/*
 * Checks a received closing and places its company file in the data folder. CheckReceivedClosing
 * answers with an empty text or a message about the bad field. PlaceReceivedCompanyFile writes a
 * new company file or changes the form in an existing one, asking through a callback first. The
 * last test covers the exchange service when no factory is set.
 */
#include "company/received_closing.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "company/exchange_service.h"
#include "closing/company_file.h"
#include "tests/util/file/temp_folder_fixture.h"

TEST(ReceivedClosing, ChecksWhatBecomesFolderNames)
{
    struct Case
    {
        const char* orgNo;
        const char* closing;
        const char* form;
        const char* messagePart; // empty: accepted
    };
    // An organisation number passes with or without its dash, and a closing name may hold a dot,
    // as in 2024.1, but not be "..", be empty or hold a slash or backslash. The forms 0, 5 and
    // empty lie outside the accepted range.
    const Case cases[] = {
        {"556000-0001", "2024", "1", ""},
        {"5560000001", "2024.1", "4", ""},
        {"../etc", "2024", "1", "organisationsnummer"},
        {"556000/01", "2024", "1", "organisationsnummer"},
        {"", "2024", "1", "organisationsnummer"},
        {"556000-0001", "..", "1", "namn"},
        {"556000-0001", "a/b", "1", "namn"},
        {"556000-0001", "a\\b", "1", "namn"},
        {"556000-0001", "", "1", "namn"},
        {"556000-0001", "2024", "5", "företagsform"},
        {"556000-0001", "2024", "0", "företagsform"},
        {"556000-0001", "2024", "", "företagsform"},
    };
    for (const Case& c : cases)
    {
        SReceivedClosing received;
        received.orgNo = c.orgNo;
        received.closing = c.closing;
        received.companyType = c.form;
        const std::string message = CheckReceivedClosing(received);
        if (*c.messagePart == '\0')
            EXPECT_EQ(message, "") << c.orgNo << " " << c.closing;
        else
            EXPECT_NE(message.find(c.messagePart), std::string::npos) << c.orgNo << " " << c.closing << message;
    }
}

class ReceivedCompanyFileTest : public CTempFolderTest
{
};

TEST_F(ReceivedCompanyFileTest, NewCompanyGetsItsFile)
{
    SReceivedClosing received{"", "Alfa AB", "556000-0001", "2", "2024", ""};
    std::string error;
    const std::string folder = Path("data/556000-0001/");
    // The answer no has no effect here: with no company file there is no form to change, and the
    // received one is written.
    EXPECT_TRUE(PlaceReceivedCompanyFile(folder, received, [](const std::string&) { return false; }, error));
    EXPECT_EQ(ReadCompanyName(folder), "Alfa AB");
    EXPECT_EQ(ReadCompanyType(folder), "2");
}

// The form changes in place: the company file's other lines stay as they were.
TEST_F(ReceivedCompanyFileTest, AChangedFormKeepsTheFilesOtherLines)
{
    const std::string folder = Path("data/556000-0002/");
    std::filesystem::create_directories(folder);
    const std::string before = "#BOLAG \"Beta AB\"\r\n#COMPANYTYPE 1\r\n#EGEN \"rad\"\r\n";
    // Binary mode here and in the reading below keeps \r\n untranslated, so the comparison is byte
    // for byte.
    std::ofstream(folder + kCompanyFileName, std::ios::binary) << before;
    SReceivedClosing received{"", "Beta AB", "556000-0002", "3", "2024", ""};
    std::string error;
    EXPECT_TRUE(PlaceReceivedCompanyFile(folder, received, [](const std::string&) { return true; }, error));
    std::ifstream in(folder + kCompanyFileName, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, "#BOLAG \"Beta AB\"\r\n#COMPANYTYPE 3\r\n#EGEN \"rad\"\r\n");
    EXPECT_EQ(ReadCompanyType(folder), "3");
}

TEST_F(ReceivedCompanyFileTest, OtherFormIsAskedAndBothLinesWritten)
{
    const std::string folder = Path("data/556000-0001/");
    std::filesystem::create_directories(folder);
    // A name that holds the old form's text must survive the form change.
    ASSERT_TRUE(WriteCompanyFile(folder, "COMPANYTYPE 1 AB", 1));
    SReceivedClosing received{"", "Annat namn", "556000-0001", "3", "2024", ""};
    std::string question, error;
    // Saying no is not a failure: the call returns true and the form on file stays 1.
    EXPECT_TRUE(PlaceReceivedCompanyFile(
        folder, received, [&](const std::string& q) { question = q; return false; }, error));
    EXPECT_NE(question.find("Vill du byta till"), std::string::npos);
    EXPECT_EQ(ReadCompanyType(folder), "1");

    EXPECT_TRUE(PlaceReceivedCompanyFile(folder, received, [](const std::string&) { return true; }, error));
    EXPECT_EQ(ReadCompanyType(folder), "3");
    // Saying yes changes the form only. The received name, Annat namn, does not replace the one on
    // file.
    EXPECT_EQ(ReadCompanyName(folder), "COMPANYTYPE 1 AB");

    // The form on file is now 3, the same as the received one, so no question may come. The text
    // left from the first call is cleared to show that.
    question.clear();
    EXPECT_TRUE(PlaceReceivedCompanyFile(
        folder, received, [&](const std::string& q) { question = q; return true; }, error));
    EXPECT_TRUE(question.empty());
}

TEST(ExchangeService, MissingLibrarySaysSo)
{
    // With an empty factory the creation gives null, and the text to show comes from
    // ExchangeMissingText.
    SetExchangeServiceFactory({});
    EXPECT_EQ(CreateExchangeService(), nullptr);
    EXPECT_NE(ExchangeMissingText().find("QMZExchange2"), std::string::npos);
}
