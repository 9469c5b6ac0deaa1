/*
 * Checks that a mail, given as a coded descriptor, a MapiMessage or an address with a body,
 * becomes the right command line for the mail program, and that the program's outcome becomes the
 * return code. In place of a mailer the fixture installs a shell script that writes its arguments
 * to a file and ends with a chosen exit code. The mail program is a setting that outlives a test,
 * so TearDown resets it.
 */
#include "util/file/mail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
class MailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("mail_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        UseExitCode(0);
        // The file must exist, as attachments that don't are left out of the command line. The
        // space in the name shows that a path stays one argument.
        attachment = (folder / "Bokslut 2025.pdf").string();
        std::ofstream(attachment) << "%PDF";
    }
    void TearDown() override
    {
        SetMailProgram({});
        fs::remove_all(folder);
    }
    // The script puts each argument in brackets, and the quoted "$@" keeps spaces and line breaks
    // inside one pair. Its ">" empties the file on each run, so Args() shows the latest call only.
    void UseExitCode(int code)
    {
        const fs::path script = folder / ("mailer" + std::to_string(code));
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > '"
                              << (folder / "args").string() << "'\nexit " << code << "\n";
        fs::permissions(script, fs::perms::owner_all);
        SetMailProgram(script.string());
    }
    std::string Args()
    {
        std::ifstream in(folder / "args");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    fs::path folder;
    std::string attachment;
};

TEST_F(MailTest, DescriptorFieldsBecomeComposeArguments)
{
    // Byte 1 parts the fields, byte 2 the attachments and a comma the addresses; the empty address
    // and the empty third field give no argument. The separators are characters of their own
    // because "\x01cc" in one literal would read the c's as hex digits.
    const std::string descriptor = std::string("anna@example.se,,bo@example.se") + '\x01' + "cc@example.se" + '\x01' +
                                   "" + '\x01' + "Årsredovisning" + '\x01' + "Hej!\nSe bilaga." + '\x01' +
                                   attachment + '\x02' + (folder / "saknas.pdf").string();
    EXPECT_EQ(SendMailWithDescriptor(descriptor), SUCCESS_SUCCESS);
    EXPECT_EQ(Args(), "[--utf8][--cc][cc@example.se][--subject][Årsredovisning][--body][Hej!\nSe bilaga.][--attach][" +
                          attachment + "][anna@example.se][bo@example.se]");

    // Only an attachment: five separators and a path.
    EXPECT_EQ(SendMailWithDescriptor(std::string(5, '\x01') + attachment), SUCCESS_SUCCESS);
    EXPECT_EQ(Args(), "[--utf8][--attach][" + attachment + "]");

    // An attachment that does not exist gives a mail without one; a short descriptor is fine.
    EXPECT_EQ(SendMailWithDescriptor(std::string(5, '\x01') + (folder / "borta.pdf").string()), SUCCESS_SUCCESS);
    EXPECT_EQ(Args(), "[--utf8]");
    EXPECT_EQ(SendMailWithDescriptor("ensam@example.se"), SUCCESS_SUCCESS);
    EXPECT_EQ(Args(), "[--utf8][ensam@example.se]");
}

TEST_F(MailTest, AddressesAreNeverOptionsOrQueries)
{
    // An address that starts with "--" or carries a "?" query is dropped whole, and the mail goes
    // to the rest. The "SMTP:" prefix is not passed on.
    MapiMessage message;
    message.recips = {{MAPI_TO, "--attach=/etc/passwd", {}},
                      {MAPI_TO, "x@example.se?attach=/etc/passwd", {}},
                      {MAPI_BCC, "dold@example.se", {}},
                      {MAPI_TO, "ok@example.se", "SMTP:ok@example.se"}};
    EXPECT_EQ(BuildMailArguments(message),
              (std::vector<std::string>{"--utf8", "--bcc", "dold@example.se", "ok@example.se"}));
}

TEST_F(MailTest, SendMailToAndFailures)
{
    EXPECT_EQ(SendMailTo("info@example.se", "Text"), SUCCESS_SUCCESS);
    EXPECT_EQ(Args(), "[--utf8][--body][Text][info@example.se]");
    EXPECT_EQ(SendMailTo("SMTP:typ@example.se", ""), SUCCESS_SUCCESS);
    EXPECT_EQ(Args(), "[--utf8][typ@example.se]");

    // A mailer that ends with a code other than 0 and one that cannot be started give the same
    // error.
    UseExitCode(3);
    EXPECT_EQ(SendMailTo("info@example.se", ""), MAPI_E_FAILURE);
    SetMailProgram((folder / "no-such-mailer").string());
    EXPECT_EQ(SendMailTo("info@example.se", ""), MAPI_E_FAILURE);
}
}
