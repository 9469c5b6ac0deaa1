/*
 * Checks the entry of an account in two steps: CheckKontoEntry judges the entry, and
 * WriteKontoEntry puts it into the store. The check returns 0 when the entry may be written, else
 * the id of the control to go back to, and it warns or asks through the UI object it is given. The
 * fixture's store begins with 1930 and 3010, and a recording UI plays back prepared answers, so
 * both the result and the texts shown can be compared.
 */
#include "accounts/konto_skapa.h"

#include <gtest/gtest.h>

#include <deque>

#include "accounts/konto_hanterare.h"

namespace
{
// Warnings and questions go into one list in the order they come, so a test can tell which came
// first. A question takes its answer from the front of the queue, and an empty queue answers yes:
// a case with {} therefore passes a question instead of stopping at it.
class CUi : public IKontoSkapaUi
{
public:
    void Warn(const std::string& text) override { shown.push_back(text); }
    bool AskYesNo(const std::string& text, bool) override
    {
        shown.push_back(text);
        const bool answer = answers.empty() ? true : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    std::vector<std::string> shown;
    std::deque<bool> answers;
};

CKontoEntry Entry(const char* number, const char* name, int base)
{
    CKontoEntry entry;
    entry.numberText = number;
    entry.name = name;
    entry.baskonto = base;
    return entry;
}

class KontoSkapaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.GetOrCreateKonto(1930)->m_namn = "Bank";
        store.GetOrCreateKonto(3010)->m_namn = "Försäljning";
    }
    CKontoHanterare store;
    CUi ui;
};

TEST_F(KontoSkapaTest, CreateChecksInOrder)
{
    // The limit for a name lies between these two: 59 characters are accepted and 60 are refused.
    const std::string name59(59, 'n');
    const std::string name60(60, 'n');
    // The two rows for 999 show both ways out of a question: a no leads back to the number field,
    // a yes gives 0 although the base account is 0. For 1000 the same missing base account stops
    // the entry.
    struct
    {
        CKontoEntry entry;
        std::deque<bool> answers;
        int focus;
        const char* firstMessage;
    } cases[] = {
        {Entry("", "Namn", 1930), {}, kCtrlKontoNummer, "Kontonummer saknas."},
        {Entry("1234567", "Namn", 1930), {}, kCtrlKontoNummer, "Felaktigt kontonummer. Max 6 tecken."},
        // Letters, signs and blanks would be dropped from the number stored.
        {Entry("Rt1x1", "Namn", 1930), {}, kCtrlKontoNummer,
         "Felaktigt kontonummer. Ett kontonummer består bara av siffror."},
        {Entry("19a0", "Namn", 1930), {}, kCtrlKontoNummer,
         "Felaktigt kontonummer. Ett kontonummer består bara av siffror."},
        {Entry("-1940", "Namn", 1930), {}, kCtrlKontoNummer,
         "Felaktigt kontonummer. Ett kontonummer består bara av siffror."},
        {Entry("19 40", "Namn", 1930), {}, kCtrlKontoNummer,
         "Felaktigt kontonummer. Ett kontonummer består bara av siffror."},
        {Entry("1930", "Namn", 1930), {}, kCtrlKontoNummer, "Kontot '1930' fanns redan."},
        {Entry("999", "Namn", 0), {false}, kCtrlKontoNummer, "Larnex Tamrell hanterar endast"},
        {Entry("999", "Namn", 0), {true}, 0, "Larnex Tamrell hanterar endast"},
        {Entry("1000", "Namn", 0), {}, kCtrlBaskonto, "Baskonto saknas."},
        {Entry("1940", "", 1930), {false}, kCtrlKontoNamn, "Kontot saknar benämning"},
        // Main accounts 9000-9999 need no base account.
        {Entry("99991", "Namn", 0), {}, 0, nullptr},
        {Entry("9999", "Namn", 0), {}, 0, nullptr},
        {Entry("3011", "Namn", 1930), {false}, kCtrlBaskonto, "Kontot är felkopplat"},
        {Entry("19301", "Namn", 1930), {}, 0, nullptr},
        {Entry("1940", name59.c_str(), 1930), {}, 0, nullptr},
        {Entry("1940", name60.c_str(), 1930), {}, kCtrlKontoNamn, "Kan inte spara konto 1940 p.g.a. för långt kontonamn."},
    };
    for (auto& c : cases)
    {
        ui.shown.clear();
        ui.answers = c.answers;
        EXPECT_EQ(CheckKontoEntry(c.entry, true, 0, store, ui), c.focus) << c.entry.numberText;
        if (c.firstMessage)
        {
            ASSERT_FALSE(ui.shown.empty()) << c.entry.numberText;
            // With position 0, rfind can match only at the very start, so this compares the
            // beginning of the first text. The assertion above ends the test before an empty list
            // could be indexed.
            EXPECT_EQ(ui.shown[0].rfind(c.firstMessage, 0), 0u) << ui.shown[0];
        }
        else
            EXPECT_TRUE(ui.shown.empty()) << c.entry.numberText;
    }

    // A credit account needs a second base account. With none the check warns; with 3010 for
    // account 1630 it asks, and the no given here leads back to the credit field.
    CKontoEntry credit = Entry("1630", "Skattekonto", 1630);
    credit.credit = true;
    EXPECT_EQ(CheckKontoEntry(credit, true, 0, store, ui), kCtrlBaskontoKredit);
    EXPECT_EQ(ui.shown.back(), "Baskonto vid kreditsaldo saknas.");
    credit.baskontoKredit = 3010;
    ui.answers = {false};
    EXPECT_EQ(CheckKontoEntry(credit, true, 0, store, ui), kCtrlBaskontoKredit);
    EXPECT_EQ(ui.shown.back().rfind("Kontot är felkopplat för kreditsaldo", 0), 0u);
}

TEST_F(KontoSkapaTest, ChangeModeRefusesANumberAnotherAccountHas)
{
    CKontoEntry entry = CKontoEntry::FromKonto(*store.FindKonto(3010));
    // SetUp gives 3010 only a name, so a base account is set here to leave the number as the one
    // thing under test.
    entry.baskonto = 3010;
    EXPECT_EQ(CheckKontoEntry(entry, false, 3010, store, ui), 0) << "its own number";
    entry.numberText = "1930";
    EXPECT_EQ(CheckKontoEntry(entry, false, 3010, store, ui), kCtrlKontoNummer);
    EXPECT_EQ(ui.shown.back(), "Kontot '1930' fanns redan.");

    // Moving 3010 to the free number 3020 renames the account instead of adding one: the old
    // number is gone, the name follows, and the count stays at 2.
    entry.numberText = "3020";
    ASSERT_EQ(CheckKontoEntry(entry, false, 3010, store, ui), 0);
    ASSERT_NE(WriteKontoEntry(entry, false, 3010, store), nullptr);
    EXPECT_FALSE(store.KontoExists(3010));
    EXPECT_EQ(store.FindKonto(3020)->m_namn, "Försäljning");
    EXPECT_EQ(store.GetKontoCount(), 2);
}

TEST_F(KontoSkapaTest, CreateWritesAFreshAccount)
{
    CKontoEntry entry = Entry("1630", "Skattekonto", 1630);
    entry.faltkod1 = 7281;
    entry.baskontoKredit = 2510; // not ticked: not written
    CKonto* konto = WriteKontoEntry(entry, true, 0, store);
    ASSERT_NE(konto, nullptr);
    EXPECT_EQ(konto->m_baskonto, 1630);
    EXPECT_EQ(konto->m_faltkod1, 7281);
    EXPECT_EQ(konto->m_baskontoKredit, 0);
    EXPECT_TRUE(konto->m_bokfSaldo.IsEmpty());
    EXPECT_TRUE(konto->m_ingarBrRr);
    // Although written last, 1630 stands before 1930 and 3010.
    EXPECT_EQ(store.GetKontoAt(0)->m_nummer, 1630) << "sorted into place";
}
}
