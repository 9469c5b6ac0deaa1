// The info-text resource the program ships (resource 1000 of type 257): every
// section the program's windows name is there, in the resource's own form.
#include <gtest/gtest.h>

#include <string>

#include "ui/text/info_text_model.h"
#include "util/value/res_text.h"

namespace
{
std::string ShippedInfoTexts()
{
    return LoadTextResource(GetProgramResources(), CResName(1000), CResName(257));
}

TEST(InfoTextResource, HasEverySectionTheWindowsNameWithItsText)
{
    const std::string source = ShippedInfoTexts();
    ASSERT_FALSE(source.empty()) << "the program has no info-text resource";
    // The key and the opening of its text, as the pages show them.
    const struct
    {
        const char* key;
        const char* opening;
    } cases[] = {
        {"[SGuideBolag]", "Om du ska arbeta med ett helt nytt företag"},
        {"[SGuide0]", "Första gången du gör ett tamrell"},
        {"[SGuide1_4MEDK3]", "K2 Årstamrell - För årstamrell"},
        {"[SGuide1_5]", "{uPH352:Läs mer om årsredovisning på engelska}"},
        {"[SGuide2]", "Du ska här välja hur du vill"},
        {"[SGuideMan]", "Du har valt att mata in saldon"},
        {"[SGuideBas]", "Programmet har gjort ett par tester"},
        {"[SGuideKonto]", "Kontoplanen är inläst"},
        {"[SGuideKoppl]", "Kopplingstabellen är till för"},
        {"[SelectCompanyType]", "För att Larnex Tamrell ska kunna hantera SRU-koder"},
        {"[KonvertTax17To21]", "Då det är nya fält i mallen"},
        {"[KontrollBalansDlg]", "Kontrollbalansräkningen upprättas"},
        {"[DigitalInlKontroll]", "Kontrollera uppgifter som räkenskapsår"},
        {"[DigitalInlInlamning]", "Lämna in årsredovisningen till bolagets eget utrymme"},
    };
    for (const auto& c : cases)
    {
        std::string section;
        ASSERT_TRUE(FindInfoSection(source, c.key, section)) << c.key;
        EXPECT_EQ(section.rfind(c.opening, 0), 0u) << c.key << ": " << section;
        // A section ends at the next "["; a bracket in a text would cut it.
        EXPECT_EQ(section.find('['), std::string::npos) << c.key;
        EXPECT_FALSE(IsHideText(section)) << c.key;
    }
}

TEST(InfoTextResource, IsInItsOwnForm)
{
    const std::string source = ShippedInfoTexts();
    ASSERT_FALSE(source.empty());
    // The first line is a comment, not a section.
    EXPECT_NE(source.front(), '[');
    // Lines end with CR LF: no lone line feed or carriage return.
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        if (source[i] == '\n')
        {
            ASSERT_TRUE(i > 0 && source[i - 1] == '\r') << "a bare line feed at " << i;
        }
        if (source[i] == '\r')
        {
            ASSERT_TRUE(i + 1 < source.size() && source[i + 1] == '\n') << "a bare carriage return at " << i;
        }
    }
    // The end marker was cut off on loading: nothing of it is left.
    EXPECT_EQ(FindEndMarker(source), -1);
    // Every section header stands on a line of its own.
    for (std::size_t at = source.find('['); at != std::string::npos; at = source.find('[', at + 1))
    {
        EXPECT_TRUE(at >= 2 && source.compare(at - 2, 2, "\r\n") == 0) << "a '[' inside a line at " << at;
        const std::size_t close = source.find(']', at);
        ASSERT_NE(close, std::string::npos);
        EXPECT_EQ(source.compare(close + 1, 2, "\r\n"), 0) << "text after a section name at " << close;
    }
}

} // namespace
