/*
 * Checks that action lists survive being written to an XML file and read back, and that a bad file
 * leaves the lists alone. WriteActionFile takes three stores (general, appendix and annual
 * report), and ImportActionText fills stores from its text. Appendix posts travel by account
 * interval: the writer asks the lookup for an appendix's intervals, and the reader asks it which
 * appendix an account belongs to. CAppendices answers both questions from one small table, so the
 * expected codes can be worked out by hand.
 */
#include "transactions/actions/action_exchange.h"

#include <gtest/gtest.h>

#include <map>

#include "util/value/codepage.h"

namespace
{
// Main appendix 101 documents 1900-1999, 202 documents 2400-2499.
class CAppendices : public IMainAppendixLookup
{
public:
    // The number pair answers account lookups; the string is what goes into the file. Appendix 202
    // has its single range split in two in the string, so the text may hold several intervals for
    // one appendix.
    std::map<int, std::pair<std::pair<int, int>, std::string>> appendices{
        {101, {{1900, 1999}, "1900..1999"}}, {202, {{2400, 2499}, "2400..2449,2450..2499"}}};
    int FindMainAppendixForAccount(int account) const override
    {
        for (const auto& [id, entry] : appendices)
        {
            // Both ends are included, so 1900 and 1999 both give 101. The ranges don't overlap, so
            // the order of the map doesn't affect the answer.
            if (account >= entry.first.first && account <= entry.first.second)
                return id;
        }
        return -1;
    }
    bool GetAppendixIntervals(int blockId, std::string& intervals) const override
    {
        const auto it = appendices.find(blockId);
        // An unknown id returns false and leaves `intervals` as it was. Code 999 in the round trip
        // has no entry here.
        if (it == appendices.end())
            return false;
        intervals = it->second.second;
        return true;
    }
};

std::unique_ptr<CAtgardPost> Post(int number, int sortOrder, const std::string& text, int code = 0)
{
    auto post = std::make_unique<CAtgardPost>();
    post->number = number;
    post->sortOrder = sortOrder;
    post->text = text;
    post->code = code;
    // Each post starts with progress filled in, so a test can tell whether it leaks into the file.
    // "klar" must not occur in any text meant to be exported, as the round trip searches the whole
    // file for it.
    post->ready = 1;
    post->comment = "klar";
    return post;
}

class ActionExchangeTest : public ::testing::Test
{
protected:
    CStandardAtgardHanterare general{CStandardAtgardHanterare::kGeneral};
    CStandardAtgardHanterare annual{CStandardAtgardHanterare::kAnnualReport};
    CBilageAtgardHanterare appendix;
    CAppendices lookup;
    CActionFileFacts facts{"Testab & Söner", "556677-8899", CPDateEx(2025, 2, 3)};
};

TEST_F(ActionExchangeTest, RoundTripCarriesContentsNotProgress)
{
    general.AddPost(Post(3, 300, "Stäm av <kassa>"));
    // XML line-end handling turns a plain CR LF into LF, so this text shows whether the writer and
    // reader keep both characters.
    general.AddPost(Post(10001, 10100, "Egen åtgärd\r\nrad två"));
    appendix.AddPost(Post(7, 700, "Bankavstämning", 101));
    appendix.AddPost(Post(8, 800, "Utan bilaga", 999));
    annual.AddPost(Post(20, 2000, "Förvaltningsberättelse"));
    const std::string text = WriteActionFile(general, appendix, annual, facts, &lookup);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Åtgärder ", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("savedOn='2025-02-03'"), std::string::npos);
    EXPECT_NE(text.find("companyName='Testab &amp; Söner'"), std::string::npos);
    EXPECT_NE(text.find("<KontoIntervall>1900..1999</KontoIntervall>"), std::string::npos);
    EXPECT_EQ(text.find("klar"), std::string::npos) << "no state in the file";

    // Separate stores make sure that what is checked below came from the text and not from the
    // posts added above.
    CStandardAtgardHanterare general2{CStandardAtgardHanterare::kGeneral};
    CStandardAtgardHanterare annual2{CStandardAtgardHanterare::kAnnualReport};
    CBilageAtgardHanterare appendix2;
    CActionImportResult result;
    ASSERT_TRUE(ImportActionText(text, "a.mal", general2, appendix2, annual2, lookup, result)) << result.error;
    ASSERT_EQ(general2.GetCount(), 2);
    EXPECT_EQ(general2.GetPost(0)->text, "Stäm av <kassa>");
    EXPECT_EQ(general2.GetPost(1)->text, "Egen åtgärd\r\nrad två");
    EXPECT_EQ(general2.GetPost(1)->sortOrder, 10100);
    // The post was written with ready set to 1 and comes back as 0: an imported action starts
    // undone.
    EXPECT_EQ(general2.GetPost(0)->ready, 0);
    ASSERT_EQ(appendix2.GetCount(), 1);
    EXPECT_EQ(appendix2.GetPost(0)->code, 101);
    // The post whose appendix did not exist carried no intervals: reported.
    EXPECT_EQ(result.notPlaced, std::vector<std::string>{"8 Utan bilaga"});
    ASSERT_EQ(annual2.GetCount(), 1);
    EXPECT_EQ(annual2.GetPost(0)->text, "Förvaltningsberättelse");
}

TEST_F(ActionExchangeTest, OldFilesInWindows1252AndDerivedSortOrders)
{
    const std::string utf8 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><Åtgärder savedBy=\"x\" version=\"130\">\r\n"
        "<Generella>\r\n<Åtgärd>\r\n<Nr>60</Nr>\r\n<Kontroll>Kontrollera €-konton</Kontroll>\r\n</Åtgärd>\r\n"
        "<Åtgärd>\r\n<Nr>5</Nr>\r\n<SortOrder>1</SortOrder>\r\n</Åtgärd>\r\n</Generella>\r\n"
        "<Bilage>\r\n<Åtgärd>\r\n<Nr>7</Nr>\r\n<Kontroll>Två bilagor</Kontroll>\r\n<Kod>5</Kod>\r\n"
        "<KontoIntervall>1910..1920,2440..2441</KontoIntervall>\r\n</Åtgärd>\r\n</Bilage>\r\n"
        "<AtgarderArsredovisning>\r\n</AtgarderArsredovisning>\r\n</Åtgärder>\r\n";
    // The bytes are Windows-1252 although the header says ISO-8859-1. The euro sign tells them
    // apart: it is byte 0x80 in Windows-1252 and doesn't exist in ISO-8859-1, so a reader that
    // took the header literally would lose it.
    const std::string bytes = EncodeFromUtf8(utf8, ECodePage::Windows1252);
    CActionImportResult result;
    ASSERT_TRUE(ImportActionText(bytes, "gammal.mal", general, appendix, annual, lookup, result)) << result.error;
    ASSERT_EQ(general.GetCount(), 2);
    EXPECT_EQ(general.GetPost(0)->text, "Kontrollera €-konton");
    // Number 60 has no SortOrder in this version 130 file and comes in as 10060 with sort order
    // 10600. Number 5 has SortOrder 1 but gets 500. The posts stay in file order, even though
    // 10600 is greater than 500.
    EXPECT_EQ(general.GetPost(0)->number, 10060);
    EXPECT_EQ(general.GetPost(0)->sortOrder, 10600);
    EXPECT_EQ(general.GetPost(1)->sortOrder, 500);
    // One element, two main appendices: two posts with their own codes.
    ASSERT_EQ(appendix.GetCount(), 2);
    // The intervals decide the code, not the file's Kod of 5: 1910..1920 lies in 1900-1999, giving
    // 101, and 2440..2441 lies in 2400-2499, giving 202.
    EXPECT_EQ(appendix.GetPost(0)->code, 101);
    EXPECT_EQ(appendix.GetPost(1)->code, 202);
    EXPECT_EQ(appendix.GetPost(1)->text, "Två bilagor");
    EXPECT_TRUE(result.notPlaced.empty());
}

TEST_F(ActionExchangeTest, AFileMissingASectionReplacesNothing)
{
    general.AddPost(Post(1, 100, "kvar"));
    appendix.AddPost(Post(2, 200, "kvar", 101));
    // The first case has a readable Generella section with number 9. An import that replaced each
    // list as it read it would already have overwritten the general store before finding that
    // Bilage is absent.
    const std::pair<const char*, std::string> cases[] = {
        {"no Bilage", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Åtgärder version=\"280\"><Generella><Åtgärd><Nr>9</Nr>"
                      "</Åtgärd></Generella><AtgarderArsredovisning/></Åtgärder>"},
        {"another root", "<?xml version=\"1.0\"?><Annat><Generella/><Bilage/><AtgarderArsredovisning/></Annat>"},
        {"not XML", "#ATG\r\n#NR 1\r\n"},
        {"empty", ""},
    };
    for (const auto& [what, text] : cases)
    {
        CActionImportResult result;
        EXPECT_FALSE(ImportActionText(text, "fel.mal", general, appendix, annual, lookup, result)) << what;
        EXPECT_EQ(result.error, "Filen 'fel.mal' är inte en godkänd åtgärdsfil.") << what;
        ASSERT_EQ(general.GetCount(), 1) << what;
        EXPECT_EQ(general.GetPost(0)->text, "kvar");
        EXPECT_EQ(appendix.GetCount(), 1) << what;
    }
}
}
