#include "app/guide/model/frame_link_rules.h"

#include <gtest/gtest.h>

#include <map>

TEST(ReportSiteAddress, SettingsOrTheBodiesHomePagesAndOnlyWebAddresses)
{
    std::map<std::string, std::string> settings;
    const auto read = [&](const char* key) {
        const auto found = settings.find(key);
        return found == settings.end() ? std::string() : found->second;
    };
    EXPECT_EQ(ReportSiteAddress(33159, read), "https://www.far.se/");
    EXPECT_EQ(ReportSiteAddress(33160, read), "https://www.srfkonsult.se/");
    EXPECT_EQ(ReportSiteAddress(33161, read), "");

    const struct
    {
        const char* setting;
        const char* opened;
    } cases[] = {
        {"https://example.se/rapport", "https://example.se/rapport"},
        {"  HTTP://example.se/a  ", "HTTP://example.se/a"},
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

TEST(AccountCellCommand, OnlyAnEditableAccountCellTakesTheAnswer)
{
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
            account = "1930";
            return c.answer;
        });
        EXPECT_EQ(result, c.written) << c.name;
        EXPECT_EQ(dialogs, c.dialogs) << c.name;
        EXPECT_EQ(written, c.written ? "1930" : "") << c.name;
        if (c.dialogs)
            EXPECT_EQ(given, "19") << c.name;
    }
}
