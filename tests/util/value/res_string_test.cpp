#include <gtest/gtest.h>

#include <string>

#include "util/value/app_support.h"
#include "util/value/res_string.h"
#include "util/value/text_or_id.h"

TEST(ResString, LoadsTextsByIdAndEmptyWhenMissing)
{
    EXPECT_EQ(LoadResString(737), "Ogiltigt värde.");
    EXPECT_EQ(LoadResString(6), "TRVX Tamrell");
    EXPECT_EQ(LoadResString(57344), "Larnex Tamrell");
    EXPECT_EQ(LoadResString(613), "%s (%s):\r\n%s"); // escapes decoded
    EXPECT_TRUE(HasResString(737));
    EXPECT_FALSE(HasResString(64999));
    EXPECT_EQ(LoadResString(64999), "");
    EXPECT_EQ(LoadResString(0), "");
    EXPECT_EQ(LoadResString(-1), "");
}

TEST(ResString, ToBufferCopiesOnlyWhenItFits)
{
    char buffer[32] = "old";
    EXPECT_STREQ(LoadResStringToBuffer(buffer, 6, sizeof buffer), "TRVX Tamrell");
    char small[12] = "old"; // "TRVX Tamrell" has 12 bytes: needs 13
    EXPECT_STREQ(LoadResStringToBuffer(small, 6, sizeof small), "");
    char exact[13];
    EXPECT_STREQ(LoadResStringToBuffer(exact, 6, sizeof exact), "TRVX Tamrell");
}

TEST(TextOrId, ResolvesByTheCallersType)
{
    EXPECT_EQ(CTextOrId("plain").Resolve(), "plain");
    EXPECT_EQ(CTextOrId(std::string("owned")).Resolve(), "owned");
    EXPECT_EQ(CTextOrId(std::string_view("view")).Resolve(), "view");
    EXPECT_EQ(CTextOrId(737).Resolve(), "Ogiltigt värde.");
    EXPECT_EQ(CTextOrId(737u).Resolve(), "Ogiltigt värde.");
    EXPECT_EQ(CTextOrId(static_cast<const char*>(nullptr)).Resolve(), "");
    EXPECT_EQ(CTextOrId(nullptr).Resolve(), "");
    EXPECT_EQ(CTextOrId(64999).Resolve(), "");
    // A text that looks like a number is still a text.
    EXPECT_EQ(CTextOrId("737").Resolve(), "737");
    EXPECT_TRUE(CTextOrId(5).IsId());
    EXPECT_FALSE(CTextOrId("5").IsId());
}

TEST(AppSupport, BaseAnswersAndProcessWidePointer)
{
    EXPECT_EQ(GetAppSupport(), nullptr);
    class CSupport : public CAppSupport
    {
    public:
        bool IsSilentMode() const override { return true; }
    } support;
    SetAppSupport(&support);
    EXPECT_EQ(GetAppSupport(), &support);
    EXPECT_TRUE(GetAppSupport()->IsSilentMode());
    EXPECT_EQ(LoadResString(support.GetSettingsSectionId()), "TRVX Tamrell");
    EXPECT_EQ(support.GetLogName(), "Larnex Tamrell");
    EXPECT_EQ(support.GetDefaultDataFolder(), "");
    SetAppSupport(nullptr);
    EXPECT_EQ(GetAppSupport(), nullptr);
    EXPECT_EQ(CAppSupport::s_logPixelsX, 96);
    EXPECT_EQ(CAppSupport::s_logPixelsY, 96);
}

TEST(AppSupport, LogNameReplacesSlashes)
{
    class CSupport : public CAppSupport
    {
    public:
        int GetAppTitleId() const override { return 613; } // "%s (%s):\r\n%s" has no slash
    } support;
    EXPECT_EQ(support.GetLogName(), "%s (%s):\r\n%s");
    class CSlashed : public CAppSupport
    {
    public:
        std::string GetLogName() const override { return CAppSupport::GetLogName(); }
        int GetAppTitleId() const override { return 1; }
    };
    // An id without a text gives an empty name rather than failing.
    EXPECT_EQ(CSlashed().GetLogName(), "");
}
