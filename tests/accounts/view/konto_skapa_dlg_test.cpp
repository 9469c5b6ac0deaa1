/*
 * Drives the dialog that creates or changes an account, and the placement of base accounts under
 * the headings of the report templates. The dialog tests type into the real controls and read back
 * what the dialog filled in, while a table plays the mapping service and a fake plays the
 * placement, so that both the answers and the questions asked can be checked. The fixture
 * registers the fake placement globally for the length of a test. The template test does without
 * the fixture and works on the shared template state, which it empties before and after.
 */
#include "accounts/view/konto_skapa_dlg.h"

#include <gtest/gtest.h>

#include <map>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/mapping_service.h"
#include "accounts/view/template_placement.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// 1930 and 1931 share the code 7281, so a check of the field code alone can't tell which of the
// two was proposed; the tests compare the base account's text as well.
const char* const kBaseChart =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting><Accounts>"
    "<Account><BaseId>1930</BaseId><Name>Företagskonto</Name><SRU corporation='7281'/></Account>"
    "<Account><BaseId>1931</BaseId><Name>Bank</Name><SRU corporation='7281'/></Account>"
    "<Account><BaseId>2330</BaseId><Name>Checkräkningskredit</Name><SRU corporation='7351'/></Account>"
    "<Account><BaseId>3001</BaseId><Name>Försäljning</Name><SRU corporation='7410'/></Account>"
    "</Accounts></Accounting>";

// A mapping service in the process that answers from a table.
class CTableMappingService : public IMappingService
{
public:
    bool Execute(const std::string&, std::string&) override { return false; }
    // Records the whole request before answering it. A number missing from the table adds nothing
    // to the result, and the call still succeeds: no proposal is a shorter answer, not a failure.
    bool MapAccounts(const std::vector<int>& numbers, const std::string&, std::vector<CKoppladeKonto>& mapped) override
    {
        asked.push_back(numbers);
        for (int number : numbers)
            if (const auto it = table.find(number); it != table.end())
                mapped.push_back(it->second);
        return true;
    }
    // Replaces an earlier entry for the same account. The default credit of -1 means that there is
    // no base account for the credit side.
    void Map(int account, int base, int credit = -1) { table[account] = CKoppladeKonto{account, base, credit, ""}; }
    std::map<int, CKoppladeKonto> table;
    std::vector<std::vector<int>> asked;
};

// A template placement that knows the bank accounts' heading only.
class CFakePlacement : public IBaskontoPlacement
{
public:
    // Leaves both output strings as they were when it returns false, as for 3001, which lies
    // outside 1900..1999.
    bool FindPlacement(int base, std::string& rowName, std::string& intervals) const override
    {
        if (base < 1900 || base > 1999)
            return false;
        rowName = "Kassa och bank";
        intervals = "1900..1999";
        return true;
    }
    // Keeps the question for the test and returns the prepared answer, which declines by default.
    // A yes places nothing here: FindPlacement goes on reporting 3001 as unplaced.
    bool AskPlacement(int base, const std::string& text) override
    {
        asked.push_back(base);
        askedText = text;
        return answer;
    }
    std::vector<int> asked;
    std::string askedText;
    bool answer = false;
};

// Members are built in the order they are declared, so the service must stand before the table
// that takes its address, and the presenter before the scope that points at it.
class KontoSkapaDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.ParseBaseAccounts(kBaseChart);
        store.GetOrCreateKonto(1930)->m_namn = "Företagskonto";
        // The global registration points into the fixture, so TearDown must clear it before the
        // members are destroyed.
        SetBaskontoPlacement(&placement);
    }
    void TearDown() override { SetBaskontoPlacement(nullptr); }

    // Gives "?" when the id belongs to neither kind of control or to no window at all; a failed
    // lookup then shows up as a wrong text instead of a crash.
    std::string Text(CKontoSkapaDlg& dialog, int id)
    {
        auto* window = dialog.FindWindow(id);
        if (auto* combo = dynamic_cast<wxComboBox*>(window))
            return combo->GetValue().utf8_string();
        if (auto* text = dynamic_cast<wxTextCtrl*>(window))
            return text->GetValue().utf8_string();
        return "?";
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CTableMappingService service;
    CKopplingsTabellData table{true, CMappingContext(), &service};
    CKontoHanterare store;
    CFakePlacement placement;
};

TEST_F(KontoSkapaDlgTest, ATypedNumberGetsTheServicesBaseAccountAndFieldCodes)
{
    // 1940 maps to 1931, which the current chart (type 2) names 1930.
    service.Map(1940, 1931);
    // 2331 maps to 2330, which has a base account for each balance side.
    service.Map(2331, 2330);
    // A second step: 2331 leads to 2330, and asking about 2330 gives 1930 for debit and 2330 for
    // credit.
    service.Map(2330, 1930, 2330);
    CKontoSkapaRun shownDialog(nullptr, store, nullptr, 0, 1, &table);
    ASSERT_NE(shownDialog.Get(), nullptr);
    CKontoSkapaDlg& dialog = *shownDialog.Get();
    shownDialog.GetContainer()->Show();
    static_cast<wxTextCtrl*>(dialog.FindWindow(kCtrlKontoNummer))->SetValue("1940");
    EXPECT_EQ(Text(dialog, kCtrlBaskonto), "1930 Företagskonto");
    EXPECT_EQ(dialog.GetFieldCodeValue(kCtrlFaltkod1), 7281);
    EXPECT_FALSE(static_cast<wxCheckBox*>(dialog.FindWindow(kCtrlKreditBox))->GetValue());
    EXPECT_EQ(dialog.GetPlacementText(CKontoSkapaDlg::kIdPlaceDebit), "Kassa och bank");
    EXPECT_EQ(dialog.GetPlacementText(CKontoSkapaDlg::kIdPlaceDebitBase), "1900..1999");

    static_cast<wxTextCtrl*>(dialog.FindWindow(kCtrlKontoNummer))->SetValue("2331");
    // At least one request for 1940 and two for 2331. The assert also keeps back() from being
    // called on an empty list.
    ASSERT_GE(service.asked.size(), 3u);
    EXPECT_EQ(service.asked.back(), (std::vector<int>{2331, 2330})) << "asked again with the proposal";
    EXPECT_TRUE(static_cast<wxCheckBox*>(dialog.FindWindow(kCtrlKreditBox))->GetValue());
    EXPECT_EQ(Text(dialog, kCtrlBaskonto), "1930 Företagskonto");
    EXPECT_EQ(Text(dialog, kCtrlBaskontoKredit), "2330 Checkräkningskredit");
    EXPECT_EQ(dialog.GetFieldCodeValue(kCtrlFaltkod1Kredit), 7351);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "accounts_create_dialog_proposal").empty());

    // Emptying the debit base account empties the debit field codes only.
    static_cast<wxComboBox*>(dialog.FindWindow(kCtrlBaskonto))->SetValue("");
    EXPECT_EQ(dialog.GetFieldCodeValue(kCtrlFaltkod1), 0);
    EXPECT_EQ(dialog.GetFieldCodeValue(kCtrlFaltkod1Kredit), 7351);
}

TEST_F(KontoSkapaDlgTest, AnUnplacedBaseAccountIsPlacedBeforeTheAccountIsSaved)
{
    CKontoSkapaRun shownDialog(nullptr, store, nullptr, 0, 1, &table);
    ASSERT_NE(shownDialog.Get(), nullptr);
    CKontoSkapaDlg& dialog = *shownDialog.Get();
    // The service has no entry for 3010, so the base account is filled in by hand below.
    static_cast<wxTextCtrl*>(dialog.FindWindow(kCtrlKontoNummer))->SetValue("3010");
    static_cast<wxTextCtrl*>(dialog.FindWindow(kCtrlKontoNamn))->SetValue(wxString::FromUTF8("Försäljning"));
    static_cast<wxComboBox*>(dialog.FindWindow(kCtrlBaskonto))->SetValue(wxString::FromUTF8("3001 Försäljning"));
    EXPECT_EQ(dialog.GetPlacementText(CKontoSkapaDlg::kIdPlaceDebit), "");
    // Declined: nothing is written.
    EXPECT_FALSE(dialog.RunOk());
    EXPECT_EQ(placement.asked, std::vector<int>{3001});
    EXPECT_EQ(placement.askedText, "3001 Försäljning");
    EXPECT_FALSE(store.KontoExists(3010));
    // The same dialog is confirmed again, which shows that a declined placement leaves it usable
    // with its input intact.
    placement.answer = true;
    EXPECT_TRUE(dialog.RunOk());
    EXPECT_TRUE(store.KontoExists(3010));

    // Without placement (the guide's change mode) nothing is asked.
    placement.asked.clear();
    CKontoSkapaRun shownChange(nullptr, store, store.FindKonto(3010), 0, 1, &table);
    ASSERT_NE(shownChange.Get(), nullptr);
    CKontoSkapaDlg& change = *shownChange.Get();
    // Base account 3001 is still unplaced in the fake, so the empty list checked below comes from
    // this setting and not from a placement found.
    change.SetNoPlacement(true);
    change.SetChanged();
    EXPECT_TRUE(change.RunOk());
    EXPECT_TRUE(placement.asked.empty());
    EXPECT_FALSE(change.FindWindow(CKontoSkapaDlg::kIdPlaceDebit)->IsShown());
}

TEST_F(KontoSkapaDlgTest, AFieldCodeLineGivesItsOwnCode)
{
    CKontoSkapaRun shownDialog(nullptr, store, nullptr, 0, 1, &table);
    ASSERT_NE(shownDialog.Get(), nullptr);
    CKontoSkapaDlg& dialog = *shownDialog.Get();
    const std::vector<std::string> lines = dialog.GetFieldCodeLines(kCtrlFaltkod1);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "") << "the empty row comes first";
    // Looks for the line that begins with "2.26"; rfind with position 0 is a prefix test. With
    // several such lines the last one would win, and -1 stays when there is none.
    int bank = -1;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("2.26", 0) == 0)
            bank = static_cast<int>(i);
    ASSERT_NE(bank, -1);
    ASSERT_TRUE(dialog.ChooseFieldCodeLine(kCtrlFaltkod1, bank));
    // The control keeps just the short code of the chosen line, while the value behind it is 7281.
    EXPECT_EQ(Text(dialog, kCtrlFaltkod1), "2.26");
    EXPECT_EQ(dialog.GetFieldCodeValue(kCtrlFaltkod1), 7281);
    ASSERT_TRUE(dialog.ChooseFieldCodeLine(kCtrlFaltkod1, 0));
    EXPECT_EQ(dialog.GetFieldCodeValue(kCtrlFaltkod1), 0);
}

TEST(TemplatePlacementTest, FindsTheHeadingAndPlacesANewBaseAccount)
{
    // The template state is shared by the process, so both trees are emptied here and again at the
    // end to keep rows from leaking between tests.
    CBrRrState& state = BrRr();
    // Builds one template row; level 0 makes it a root and a higher level a folder.
    auto heading = [](int id, const char* text, const char* intervals, int level) {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_id = id;
        row->m_kind = level == 0 ? kNodeRoot : kNodeFolder;
        row->m_level = level;
        row->m_text = text;
        row->m_intervals = intervals;
        return row;
    };
    state.balanceSheet.DeleteAll();
    state.incomeStatement.DeleteAll();
    state.balanceSheet.Append(heading(3, "Tillgångar", "", 0));
    state.balanceSheet.Append(heading(4, "Kassa\r\noch bank", "1900..1999", 1));
    state.incomeStatement.Append(heading(5, "Nettoomsättning", "3000..3799", 0));
    state.incomeStatement.Append(heading(6, "Övriga rörelseintäkter", "3900..3999", 0));
    int placed = 0;
    CTemplatePlacement placement([&placed] { ++placed; });
    std::string name, intervals;
    ASSERT_TRUE(placement.FindPlacement(1930, name, intervals));
    EXPECT_EQ(name, "Kassaoch bank") << "line breaks left out";
    // 3850 falls in the gap between 3000..3799 and 3900..3999.
    EXPECT_FALSE(placement.FindPlacement(3850, name, intervals));

    std::vector<std::string> offered;
    std::string caption;
    // The chooser stands in for the user and returns an index into the offered headings. Index 1
    // is "Övriga rörelseintäkter", whose intervals grow from "3900..3999" to "3900..3999, 3850".
    // The balance sheet's headings are not offered for 3850.
    placement.SetChooser([&](const std::vector<std::string>& headings, const std::string& text) {
        offered = headings;
        caption = text;
        return 1;
    });
    ASSERT_TRUE(placement.AskPlacement(3850, "3850 Fakturerade kostnader"));
    EXPECT_EQ(caption, "Bestäm var baskontot ska ligga i Resultaträkningen");
    EXPECT_EQ(offered, (std::vector<std::string>{"Nettoomsättning", "Övriga rörelseintäkter"}));
    EXPECT_EQ(state.incomeStatement.Row(1)->m_intervals, "3900..3999, 3850");
    EXPECT_EQ(placed, 1);
    ASSERT_TRUE(placement.FindPlacement(3850, name, intervals));
    EXPECT_EQ(name, "Övriga rörelseintäkter");

    // -1 means that no heading was chosen: the placement fails and the callback is not run, so the
    // count stays at 1.
    placement.SetChooser([](const std::vector<std::string>&, const std::string&) { return -1; });
    EXPECT_FALSE(placement.AskPlacement(1400, "1400 Lager"));
    EXPECT_EQ(placed, 1);
    state.balanceSheet.DeleteAll();
    state.incomeStatement.DeleteAll();
}
}
