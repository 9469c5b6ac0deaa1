// The rows that take the rounding differences: which rows are offered, the
// dialog's choices applied all together, and the page's two commands.

#include "report/templates/page/rounding_rows.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"
#include "tests/util/file/scripted_presenter.h"

using namespace tpl_test;

namespace
{
// Two sides in one template: the rows under 10, which carries #TILLGÅNGSIDA, and the rows under
// 20. Row 12 starts with a rounding flag of 0 and row 21 with -1, so one slot on either side is
// taken from the start. Row 11 has no interval of its own, only headings below it, and row 13 is
// the one with an #ELEMENTNAME.
const char kBalanceSheet[] =
    "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Omsättningstillgångar\r\n#ID 11\r\n#NIVÅ 1\r\n#DELRUBRIK 1\r\n#SLUT\r\n"
    "#RUBRIK Kundfordringar\r\n#ID 12\r\n#NIVÅ 2\r\n#INTERVALL 1510..1519\r\n#AVRUNDNINGDIFF 0\r\n#SLUT\r\n"
    "#RUBRIK Goodwill\r\n#ID 13\r\n#NIVÅ 2\r\n#INTERVALL 1070..1079\r\n#ELEMENTNAME Goodwill\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 14\r\n#NIVÅ 2\r\n#INTERVALL 1910..1939\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 16\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\"\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK Aktiekapital\r\n#ID 21\r\n#NIVÅ 1\r\n#INTERVALL 2081\r\n#AVRUNDNINGDIFF -1\r\n#SLUT\r\n"
    "#RUBRIK Skulder\r\n#ID 22\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\"\r\n#ID 23\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";

struct Fixture
{
    // The order matters: the accounts and the divisor are in the shared state before the template
    // is read, the account rows are rebuilt once the headings they hang under exist, and the
    // editor is created last, over the finished list.
    Fixture()
    {
        // The balances add up to zero: 3 * 1400 on the asset side against -4200 on 2081. Account
        // 2390 has no balance and is there to give row 22 an account directly under it.
        for (const auto& [number, balance] : std::vector<std::pair<int, int>>{
                 {1510, 1400}, {1070, 1400}, {1910, 1400}, {2081, -4200}, {2390, 0}})
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_baskonto = number;
            // Both balances get the same amount, so the two years differ only in which rows hold
            // their rounding difference.
            konto->m_bokfSaldo = balance;
            konto->m_fgSaldo = balance;
        }
        BrRr().accounts = &accounts;
        BrRr().unitDivisor = 1000;
        BrRr().showAllRows = true;
        WriteBytes(folder / "br.mal", Ansi(kBalanceSheet));
        EXPECT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        RebuildAccountRows(BrRr().balanceSheet);
        editor = std::make_unique<CBrRrMallEditor>(true);
        editor->ExpandAll();
    }
    // Keeps the ids and drops the texts. The id -1 in the results is the empty item, which stands
    // for no row.
    std::vector<int> Offered(int slot, bool digital)
    {
        std::vector<int> ids;
        for (const auto& [text, id] : OfferedRoundingRows(slot, digital))
            ids.push_back(id);
        return ids;
    }
    // Dereferences the lookup directly, so the id must be one that the template above contains.
    CBrRrMallNodeInfo& Row(int id) { return *BrRr().balanceSheet.FindRowById(id); }
    bool Select(int id) { return editor->Tree().SelectNode(&Row(id)); }

    // Members are destroyed in reverse order: the editor goes first and the guard last, after the
    // accounts that the shared state points to. The presenter must stay above scoped, which takes
    // its address.
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    std::unique_ptr<CBrRrMallEditor> editor;
};
} // namespace

TEST(RoundingRows, OfferedRowsHaveAccountsDirectlyUnderThemOnTheSlotsSide)
{
    Fixture f;
    // Rows 10 and 11 have only headings directly below them and row 16 is a sum, which leaves 12,
    // 13 and 14 after the empty item.
    EXPECT_EQ(f.Offered(kSlotBrAssetCur, false), (std::vector<int>{-1, 12, 13, 14}));
    EXPECT_EQ(f.Offered(kSlotBrAssetCur, true), (std::vector<int>{-1, 12, 14})); // Goodwill is computed
    EXPECT_EQ(f.Offered(kSlotBrOtherPrev, false), (std::vector<int>{-1, 21, 22}));
    // The row a slot holds stays offered when its accounts are gone.
    RemoveAccountRows(BrRr().balanceSheet);
    // Without account rows 13 and 14 drop out, while 12 remains because it holds this slot.
    EXPECT_EQ(f.Offered(kSlotBrAssetCur, false), (std::vector<int>{-1, 12}));
    RebuildAccountRows(BrRr().balanceSheet);
    EXPECT_EQ(GetRoundingSlot(kSlotBrAssetCur), 12);
    EXPECT_EQ(GetRoundingSlot(kSlotBrOtherPrev), 21); // last year's flag read outside the asset side
    EXPECT_EQ(f.Row(21).m_roundPrevOther, 1);
    EXPECT_EQ(f.Row(21).m_roundPrev, 0);
    // Accepts 0 as well as -1, since neither is the id of a row.
    EXPECT_LE(GetRoundingSlot(kSlotBrAssetPrev), 0); // not left naming the other side's row
}

TEST(RoundingRows, DifferencesOfThreeGroupsOf1400InThousands)
{
    // On the asset side the rounded rows give 1 + 1 + 1 = 3 against a rounded total of 4, so the
    // difference is 1. On the other side -4.2 is the only amount that isn't zero; row and total
    // both round to -4 and the difference is 0.
    Fixture f;
    CNum2 differences[kRoundingSlots];
    ComputeRoundingDifferences(differences);
    // 1.4 thousand rounds to 1 three times; the exact 4.2 to 4.
    EXPECT_EQ(differences[kSlotBrAssetCur].FormatText(0, U'.', kNumSepNone), "1.00");
    EXPECT_EQ(differences[kSlotBrOtherCur].FormatText(0, U'.', kNumSepNone), "0.00");
    // The scaling flag lives in the shared state, so the computation has to leave it off for
    // whatever reads amounts next.
    EXPECT_FALSE(BrRr().scaling);
}

TEST(RoundingRows, ChoicesApplyAllOrNothingAfterTheLockQuestion)
{
    Fixture f;
    // Starting from the current slots means that a later call differs only in the entries the test
    // changes.
    int unchanged[kRoundingSlots];
    for (int slot = 0; slot < kRoundingSlots; ++slot)
        unchanged[slot] = GetRoundingSlot(slot);
    // OK without a change asks nothing and changes nothing.
    EXPECT_TRUE(ApplyRoundingChoices(unchanged));
    EXPECT_TRUE(f.presenter.boxes.empty());

    int chosen[kRoundingSlots];
    std::copy(std::begin(unchanged), std::end(unchanged), chosen);
    chosen[kSlotBrAssetCur] = 14;
    chosen[kSlotBrAssetPrev] = 14;
    // The scripted answers are button numbers: 1 agrees and 2 declines.
    f.presenter.answers = {2}; // "Avbryt" to moving last year's difference
    EXPECT_FALSE(ApplyRoundingChoices(chosen));
    EXPECT_EQ(GetRoundingSlot(kSlotBrAssetCur), 12); // this year's move is not made either
    EXPECT_EQ(f.Row(12).m_roundCur, 1);

    // With mayChange returning false the page's version gives up and the slot still names 12. An
    // empty mayChange, as set further down, doesn't stop the change.
    f.editor->mayChange = [] { return false; };
    EXPECT_FALSE(ApplyRoundingChoicesOnPage(*f.editor, chosen));
    EXPECT_EQ(GetRoundingSlot(kSlotBrAssetCur), 12);

    f.editor->mayChange = nullptr;
    f.presenter.answers = {1};
    EXPECT_TRUE(ApplyRoundingChoicesOnPage(*f.editor, chosen));
    EXPECT_EQ(GetRoundingSlot(kSlotBrAssetCur), 14);
    // A move touches two rows: the flag is cleared on the old row and set on the new one. If 12
    // kept its flag, two rows would claim the same difference.
    EXPECT_EQ(f.Row(12).m_roundCur, 0);
    EXPECT_EQ(f.Row(14).m_roundCur, 1);
    EXPECT_EQ(f.Row(14).m_roundPrev, 1);
    EXPECT_EQ(f.editor->viewState, 20);

    // The array still holds the 14s that were just applied, so only this slot differs from the
    // current state and one answer is enough.
    chosen[kSlotBrOtherPrev] = -1; // the empty item
    f.presenter.answers = {1};
    EXPECT_TRUE(ApplyRoundingChoices(chosen));
    EXPECT_EQ(f.presenter.boxes.back().text,
              "Ska avrundningsdifferensen för balansräkningens skuldsida föregående år flyttas?");
    EXPECT_EQ(GetRoundingSlot(kSlotBrOtherPrev), -1);
    // Choosing the empty item clears the flag on the row that held the difference, besides
    // emptying the slot.
    EXPECT_EQ(f.Row(21).m_roundPrevOther, 0);
}

TEST(RoundingRows, PlaceAndRemoveCommands)
{
    Fixture f;
    // An account row stands for its heading.
    ASSERT_TRUE(f.editor->Tree().SelectNode(BrRr().balanceSheet.GetNext(&f.Row(22))));
    // The selected row is the one right after heading 22, its account row for 2390. Both 21 and 22
    // lie outside the asset side, so the command works on kSlotBrOtherPrev.
    f.presenter.answers = {2}; // "Nej" to moving the difference 21 holds
    EXPECT_FALSE(PlacePreviousYearDifference(*f.editor));
    EXPECT_EQ(GetRoundingSlot(kSlotBrOtherPrev), 21);
    f.presenter.answers = {1};
    EXPECT_TRUE(PlacePreviousYearDifference(*f.editor));
    EXPECT_EQ(f.presenter.boxes.back().text, "Ska avrundningsdifferensen för föregående år flyttas?");
    // After the yes the flag has left 21 and sits on 22, the heading, not on the account row that
    // was selected.
    EXPECT_EQ(f.Row(21).m_roundPrevOther, 0);
    EXPECT_EQ(GetRoundingSlot(kSlotBrOtherPrev), 22);
    EXPECT_EQ(f.Row(22).m_roundPrevOther, 1);
    // A heading without accounts directly under it is refused; a root does nothing.
    ASSERT_TRUE(f.Select(11));
    EXPECT_FALSE(PlacePreviousYearDifference(*f.editor));
    EXPECT_EQ(f.presenter.boxes.back().text,
              "Avrundningsdifferensen kan endast knytas till rader till vilka konton kopplats.");
    ASSERT_TRUE(f.Select(10));
    // The count is taken before the call because a root is turned down without a message, unlike
    // heading 11 above. Looking at the last box would only find the earlier refusal.
    const size_t boxes = f.presenter.boxes.size();
    EXPECT_FALSE(PlacePreviousYearDifference(*f.editor));
    EXPECT_EQ(f.presenter.boxes.size(), boxes);

    // Remove: this year "Nej", last year "Ja".
    f.presenter.answers = {2, 1};
    // The two questions are independent: declining the first doesn't stop the second, and the
    // command reports a change when only the second is accepted.
    EXPECT_TRUE(RemoveRoundingDifferences(*f.editor));
    EXPECT_EQ(f.presenter.boxes[f.presenter.boxes.size() - 2].text,
              "Ska balansräkningens avrundningsdifferens tas bort?");
    EXPECT_EQ(f.presenter.boxes.back().text, "Ska avrundningsdifferens för föregående år tas bort?");
    // Last year's difference is gone from 22, where the first half of the test put it, while this
    // year's stays on 12.
    EXPECT_EQ(GetRoundingSlot(kSlotBrOtherPrev), -1);
    EXPECT_EQ(f.Row(22).m_roundPrevOther, 0);
    EXPECT_EQ(GetRoundingSlot(kSlotBrAssetCur), 12);
}
