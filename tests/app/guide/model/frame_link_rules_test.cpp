/*
 * Checks two kinds of commands: those that open a report site in the browser, and the one that
 * puts an account into the active cell. Settings, browser, dialog and cell are all handed in as
 * callbacks, so the tests can feed them and log what is called. Message boxes are caught by a
 * scripted presenter for as long as its scope object lives. In both cases the command's result
 * tells whether something was really done: a page opened or an account written.
 */
#include "app/guide/model/frame_link_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/util/file/scripted_presenter.h"

TEST(ReportSiteAddress, SettingsOrTheBodiesHomePagesAndOnlyWebAddresses)
{
    std::map<std::string, std::string> settings;
    // A setting that does not exist reads as empty text, which counts as not set and leads to the
    // built-in address.
    const auto read = [&](const char* key) {
        const auto found = settings.find(key);
        return found == settings.end() ? std::string() : found->second;
    };
    EXPECT_EQ(ReportSiteAddress(33159, read), "https://www.far.se/");
    EXPECT_EQ(ReportSiteAddress(33160, read), "https://www.srfkonsult.se/");
    // A command that has no report site gets no address.
    EXPECT_EQ(ReportSiteAddress(33161, read), "");

    const struct
    {
        const char* setting;
        const char* opened;
    } cases[] = {
        {"https://example.se/rapport", "https://example.se/rapport"},
        {"  HTTPS://example.se/a  ", "HTTPS://example.se/a"},
        {"http://example.se/a", ""},
        {"   ", "https://www.far.se/"},
        {"file:///etc/passwd", ""},
        {"mailto:info@example.se", ""},
        {"javascript:alert(1)", ""},
        {"https://", ""},
        {"https://example.se/a b", ""},
        {"https://example.se/\r\nx", ""},
        {"-https://example.se/", ""},
        {"https://example.se/\ta", ""},
    };
    for (const auto& c : cases)
    {
        settings[kFarReportAddressKey] = c.setting;
        EXPECT_EQ(ReportSiteAddress(33159, read), c.opened) << c.setting;
    }
}

// The commands open the address or, for a setting that is no web address,
// name that setting to the user and open nothing.
TEST(ReportSiteCommand, OpensTheAddressOrNamesTheSettingToMend)
{
    // A null opened means that no page may be opened, and a null message that no box may be shown.
    // The last row has both: a command without a site stays silent even though the setting is bad.
    const struct
    {
        int command;
        const char* key;
        const char* setting;
        const char* opened;
        const char* message;
    } cases[] = {
        {33159, kFarReportAddressKey, "", "https://www.far.se/", nullptr},
        {33160, kSrfReportAddressKey, " https://example.se/srf ", "https://example.se/srf", nullptr},
        {33159, kFarReportAddressKey, "ftp://example.se/",  nullptr,
         "Adressen i inställningen 'FarReportAddress' är ingen webbadress. "
         "Ange en adress som börjar med http:// eller https://."},
        {33160, kSrfReportAddressKey, "www.example.se", nullptr,
         "Adressen i inställningen 'SrfReportAddress' är ingen webbadress. "
         "Ange en adress som börjar med http:// eller https://."},
        {33161, kFarReportAddressKey, "ftp://example.se/", nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        std::vector<std::string> opened;
        // Answers for the row's own key alone. A command that read the other setting would get
        // empty text and open the built-in address, and the row would fail.
        const auto read = [&](const char* key) { return std::string(key) == c.key ? c.setting : ""; };
        const bool result = RunReportSiteCommand(c.command, read, [&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        EXPECT_EQ(result, c.opened != nullptr) << c.setting;
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{}) << c.setting;
        // Must stop the test on failure, since boxes[0] is read below.
        ASSERT_EQ(presenter.boxes.size(), c.message ? 1u : 0u) << c.setting;
        if (c.message)
        {
            EXPECT_EQ(presenter.boxes[0].text, c.message);
            EXPECT_EQ(presenter.boxes[0].iconKind, kIconInformation);
        }
    }

    // A browser that cannot be started has told the user itself.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    EXPECT_FALSE(RunReportSiteCommand(
        33159, [](const char*) { return std::string(); }, [](const std::string&) { return false; }));
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST(AccountCellCommand, OnlyAnEditableAccountCellTakesTheAnswer)
{
    // The dialog opens for kind 4 alone. A read-only account cell still shows it, but the chosen
    // account is not written.
    const struct
    {
        const char* name;
        bool hasCell;
        int kind;
        bool editable;
        bool answer;
        int dialogs;
        bool written;
    } cases[] = {
        {"editable account cell, OK", true, 4, true, true, 1, true},
        {"editable account cell, cancel", true, 4, true, false, 1, false},
        {"read-only account cell", true, 4, false, true, 1, false},
        {"amount cell", true, 3, true, true, 0, false},
        {"no active cell", false, 4, true, true, 0, false},
    };
    for (const auto& c : cases)
    {
        int dialogs = 0;
        std::string given, written;
        SAccountCellAccess access;
        // The cell is filled in even when the result is false. The row without an active cell thus
        // looks like an editable account cell, and the return value has to decide.
        access.read = [&](SAccountCell& cell) {
            cell.kind = c.kind;
            cell.text = "19";
            cell.editable = c.editable;
            return c.hasCell;
        };
        access.write = [&](const std::string& account) { written = account; };
        const bool result = RunAccountCellCommand(access, [&](const std::string& text, std::string& account) {
            ++dialogs;
            given = text;
            // Set on cancel too, so a command that ignored the dialog's answer would write 1930
            // and be caught.
            account = "1930";
            return c.answer;
        });
        EXPECT_EQ(result, c.written) << c.name;
        EXPECT_EQ(dialogs, c.dialogs) << c.name;
        EXPECT_EQ(written, c.written ? "1930" : "") << c.name;
        if (c.dialogs)
        {
            EXPECT_EQ(given, "19") << c.name;
        }
    }
}
