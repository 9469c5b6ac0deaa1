// The folding text areas and text buttons of the program's own pages, on
// the test company, reached as the user reaches them: each area shows its
// caption with the open triangle, a click on the caption folds the
// controls inside it away (pulling what follows up) and a second click
// brings them back; the appendix page's view texts act as buttons.
#include <gtest/gtest.h>

#include <functional>

#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/radiobox.h>
#include <wx/uiaction.h>
#include <string>
#include <vector>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/view/konto_menu.h"
#include "accounts/view/koppling_dlg.h"
#include "app/guide/welcome_dlg.h"
#include "app/mainframe/work_page_view.h"
#include "closing/settings/app_settings.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blocks_work.h"
#include "blocks/view/appendix_create_dialog.h"
#include "blocks/work/appendix_create.h"
#include "online/view/digital_inl_dlg.h"
#include "report/editor/view/ar_start_page.h"
#include "sie/view/open_dlg.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "report/editor/view/create_report_dlg.h"
#include "report/model/report_closing.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/drop_down_rows.h"
#include "tests/support/navigation_click.h"
#include "tests/support/text_button_click.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/frame/navigate_bar.h"
#include "ui/grid/grid_window.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/text_area.h"

namespace
{
constexpr int kDigitalPageId = 14004;

class TextAreasRoadTest : public CTestCompanySession
{
protected:
    TextAreasRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static void Quit(CMainFrame* frame)
    {
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
    // The appendix page, chosen in the navigation tree.
    static CTamrellBilDlg* ShowAppendixPage(CMainFrame& frame)
    {
        if (!windowtest::ClickNavigationPage(*frame.GetNavigateBar(), kAppendixPageId))
            return nullptr;
        windowtest::ProcessEvents();
        return GetAppendixDialog();
    }
    // The dialog of the page the main window shows.
    static CPDialog* ShownPage(CMainFrame& frame)
    {
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? view->GetDialog() : nullptr;
    }
};

// One area of a page: its id, its caption, a control inside it and one
// that follows it below.
struct SAreaCase
{
    int pageId;
    int areaId;
    const char* caption;
    int insideId;
    int belowId;
};

const SAreaCase kAreas[] = {
    {kDigitalPageId, 8173, "Signeringsinställningar - årsredovisning", 8198, 8179},
    {kDigitalPageId, 8184, "Signeringsinställningar - årsstämmoprotokoll", 8202, 8181},
};

// The position of a control in the page's coordinates.
wxPoint PositionIn(const wxWindow& page, const wxWindow& ctrl)
{
    return page.ScreenToClient(ctrl.GetScreenPosition());
}
} // namespace

TEST_F(TextAreasRoadTest, ThePagesAreasFoldAndOpenByTheirCaption)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    for (const SAreaCase& c : kAreas)
    {
        SCOPED_TRACE("area " + std::to_string(c.areaId));
        ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), c.pageId));
        windowtest::ProcessEvents();
        CPDialog* page = ShownPage(*frame);
        ASSERT_NE(page, nullptr);
        CPArea* area = dialog_texts::GetArea(*page, c.areaId);
        ASSERT_NE(area, nullptr) << "no area";
        EXPECT_TRUE(area->IsExpanded());
        CPTextButton* caption = windowtest::FindTextButton(*page, c.areaId);
        ASSERT_NE(caption, nullptr);
        EXPECT_NE(caption->GetText().find(c.caption), std::string::npos) << caption->GetText();
        EXPECT_NE(caption->GetText().find("{fm11:6}"), std::string::npos) << caption->GetText();
        wxWindow* inside = page->GetCtrl(c.insideId);
        wxWindow* below = page->GetCtrl(c.belowId);
        ASSERT_NE(inside, nullptr);
        ASSERT_NE(below, nullptr);
        EXPECT_TRUE(area->ContainsId(c.insideId));
        EXPECT_TRUE(area->GetRect().Contains(inside->GetRect()));
        EXPECT_TRUE(inside->IsShownOnScreen());
        const int belowTop = PositionIn(*page, *below).y;

        ASSERT_TRUE(windowtest::ClickTextButton(*page, c.areaId));
        EXPECT_FALSE(area->IsExpanded());
        EXPECT_FALSE(inside->IsShown());
        EXPECT_NE(caption->GetText().find("{fm11:4}"), std::string::npos) << caption->GetText();
        EXPECT_LT(PositionIn(*page, *below).y, belowTop) << "what follows moved up";
        EXPECT_TRUE(below->IsShownOnScreen());
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, "area_folded_" + std::to_string(c.areaId)).empty());

        ASSERT_TRUE(windowtest::ClickTextButton(*page, c.areaId));
        EXPECT_TRUE(area->IsExpanded());
        EXPECT_TRUE(inside->IsShownOnScreen());
        EXPECT_EQ(PositionIn(*page, *below).y, belowTop);
        EXPECT_NE(caption->GetText().find("{fm11:6}"), std::string::npos) << caption->GetText();
    }
    Quit(frame);
}

// "Expandera alla" and "Endast huvudbil." of the appendix page are text
// buttons: a click shows every line of the tree, the other only the main
// appendices.
TEST_F(TextAreasRoadTest, TheAppendixPagesViewTextsAreButtons)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CTamrellBilDlg* page = ShowAppendixPage(*frame);
    ASSERT_NE(page, nullptr);
    CPTreeList& list = page->GetTreeList();
    // How many main appendices (level 1) are open, and how many there are.
    const auto openMainAppendices = [&list] {
        std::pair<int, int> count{0, 0};
        for (int i = 0; i < list.GetNodeList().GetCount(); ++i)
            if (const CNodeInfo* node = list.GetNodeList().GetAt(i); node->m_level == 1)
            {
                count.first += node->m_expanded != 0 ? 1 : 0;
                ++count.second;
            }
        return count;
    };

    ASSERT_TRUE(windowtest::ClickTextButton(*page, 1953)) << "no text button \"Endast huvudbil.\"";
    ASSERT_GT(openMainAppendices().second, 0);
    EXPECT_EQ(openMainAppendices().first, 0);
    const int mainOnly = list.GetLineCount();
    ASSERT_TRUE(windowtest::ClickTextButton(*page, 1946)) << "no text button \"Expandera alla\"";
    EXPECT_EQ(openMainAppendices().first, openMainAppendices().second);
    EXPECT_GE(list.GetLineCount(), mainOnly);
    EXPECT_EQ(page->GetListBox()->GetItemCount(), static_cast<size_t>(list.GetLineCount()));
    ASSERT_TRUE(windowtest::ClickTextButton(*page, 1953));
    EXPECT_EQ(openMainAppendices().first, 0);
    EXPECT_EQ(list.GetLineCount(), mainOnly);

    // The buttons lie on their texts, in the page's bottom-right corner.
    for (int textId : {1946, 1953})
    {
        CPTextButton* button = windowtest::FindTextButton(*page, textId);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetText().find(textId == 1946 ? "Expandera alla" : "Endast huvudbil."), std::string::npos);
        EXPECT_TRUE(page->GetCtrl(textId)->GetRect().Intersects(button->GetRect())) << textId;
        EXPECT_GT(button->GetPosition().x, page->GetClientSize().x / 2) << textId;
    }
    Quit(frame);
}

// "&Ny bilaga" on the appendix page: the path row of an external document
// is a folded area unless that kind is chosen.
TEST_F(TextAreasRoadTest, TheCreateAppendixPathRowFoldsWithTheKind)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CTamrellBilDlg* page = ShowAppendixPage(*frame);
    ASSERT_NE(page, nullptr);
    page->GetTreeList().SetSelectedLine(1);
    wxButton* create = gridtest::FindButton(page, "&Ny bilaga");
    ASSERT_NE(create, nullptr);

    bool seen = false;
    const auto chooseKind = [](CBilagaSkapa& dialog, int kind) {
        dialog.SetKind(kind);
        wxCommandEvent event(wxEVT_RADIOBOX, dialog.Kinds()->GetId());
        event.SetEventObject(dialog.Kinds());
        event.SetInt(dialog.Kinds()->GetSelection());
        dialog.Kinds()->GetEventHandler()->ProcessEvent(event);
        windowtest::ProcessEvents();
    };
    const std::function<void(CBilagaSkapa&)> work = [&](CBilagaSkapa& dialog) {
        seen = true;
        CPArea* area = dialog_texts::GetArea(dialog, CBilagaSkapa::kPathArea);
        EXPECT_NE(area, nullptr) << "no path area";
        if (area != nullptr)
        {
            EXPECT_TRUE(area->ContainsId(dialog.Path()->GetId()));
            EXPECT_FALSE(area->IsExpanded()) << "a sub-appendix has no path";
            EXPECT_FALSE(dialog.Path()->IsShown());
            chooseKind(dialog, kCreateExternal);
            EXPECT_TRUE(area->IsExpanded());
            EXPECT_TRUE(dialog.Path()->IsShownOnScreen());
            EXPECT_TRUE(dialog.Path()->IsEnabled());
            chooseKind(dialog, kCreatePaper);
            EXPECT_FALSE(area->IsExpanded());
            EXPECT_FALSE(dialog.Path()->IsShown());
        }
        gridtest::ClickWindow(dialog.FindWindow(wxID_CANCEL));
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    };
    const wxRect rect = create->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    windowtest::ProcessEvents();
    WhenShown<CBilagaSkapa>(work);
    sim.MouseClick();
    windowtest::ProcessEvents();
    EXPECT_TRUE(seen);
    Quit(frame);
}

// "Välkommen" from the main window's command: the last-saved line is a
// folding area, open in stand-alone mode and folded away otherwise.
TEST_F(TextAreasRoadTest, TheWelcomeDialogsLastSavedLineIsAnAreaOpenInStandAloneMode)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CAppSettings& settings = CAppSettings::Get();
    const bool wasStandAlone = settings.IsStandAlone();
    settings.SetSignature("AB");
    for (const bool standAlone : {true, false})
    {
        SCOPED_TRACE(standAlone ? "stand-alone" : "under the client manager");
        settings.SetStandAlone(standAlone);
        bool seen = false;
        WhenShown<CWelcomeDlg>([&](CWelcomeDlg& dialog) {
            seen = true;
            CPArea* area = dialog_texts::GetArea(dialog, CWelcomeDlg::kLastSavedArea);
            EXPECT_NE(area, nullptr) << "no last-saved area";
            if (area != nullptr)
            {
                EXPECT_TRUE(area->ContainsId(CWelcomeDlg::kOpenLast));
                EXPECT_EQ(area->IsExpanded(), standAlone);
                EXPECT_EQ(dialog.FindWindow(CWelcomeDlg::kOpenLast)->IsShown(), standAlone);
            }
            dialog.EndDialog(wxID_CANCEL);
        });
        frame->RunCommand(33150);
        windowtest::ProcessEvents();
        EXPECT_TRUE(seen) << "no welcome dialog";
    }
    settings.SetStandAlone(wasStandAlone);
    Quit(frame);
}

namespace
{
class CreateReportAreaRoadTest : public CTestCompanySession
{
protected:
    CreateReportAreaRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked, false) {}
};
} // namespace

// The report link of "Årsredovisning" on a closing without a report opens
// "Skapa årsredovisning/delårsrapport/årstamrell": the size choice of the
// standard annual report lies in an area that is open for K3 and folded
// away for K2.
TEST_F(CreateReportAreaRoadTest, TheSizeChoiceIsAnAreaOpenForK3AndFoldedForK2)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    for (const int regime : {3, 2})
    {
        SCOPED_TRACE("regime K" + std::to_string(regime));
        ArTemplateVersion& version = GetReportClosing().TemplateVersion();
        version.SetRegime(regime);
        version.SetDigital(false);
        ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), CArStartPage::kPageId));
        windowtest::ProcessEvents();
        auto* start = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
        ASSERT_NE(start, nullptr);
        wxWindow* link = start->GetDialog()->FindWindow(CArStartPage::kIdReport);
        ASSERT_NE(link, nullptr);
        bool seen = false;
        const std::function<void(CARBolagTypDlg&)> work = [&](CARBolagTypDlg& dialog) {
            seen = true;
            CPArea* area = dialog_texts::GetArea(dialog, CARBolagTypDlg::kIdSizeArea);
            EXPECT_NE(area, nullptr) << "no size area";
            if (area != nullptr)
            {
                EXPECT_EQ(area->IsExpanded(), regime == 3);
            }
            for (int id : {9606, 9607})
                EXPECT_EQ(dialog.FindWindow(id)->IsShownOnScreen(), regime == 3) << id;
            dialog.EndDialog(wxID_CANCEL);
        };
        WhenShown<CARBolagTypDlg>(work);
        wxHyperlinkEvent click(link, link->GetId(), wxString());
        link->ProcessWindowEvent(click);
        windowtest::ProcessEvents();
        EXPECT_TRUE(seen) << "no create dialog";
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The marked-up text of the dialog that reads `text`, or null.
CPText* FindTextReading(CPDialog& dialog, const std::string& text)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* marked = dynamic_cast<CPText*>(child); marked != nullptr && !marked->IsArea() &&
                                                         marked->GetText() == text)
            return marked;
    return nullptr;
}
} // namespace

// "Kopplingstabell" from the menu with one used account left unmapped: the
// text naming it stands open in its area and "Alla konton är kopplade."
// lies folded away in the other; once the account gets its base account in
// the grid, the first folds and the second opens. The hint where the table
// is found stays.
TEST_F(TextAreasRoadTest, TheMappingTablesInfoTextsFoldWithTheUnmappedAccounts)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CKontoHanterare& store = GetKontoHanterare();
    CKopplingsTabellData* chart = store.GetEnvironment().GetMappingTable();
    ASSERT_NE(chart, nullptr);
    // A used account mapped to a base account of the base chart.
    CKonto* unmapped = nullptr;
    CKopplingsKontoInfo baseInfo;
    for (const auto& konto : store.GetKonton())
        if (konto->m_nummer >= 1000 && konto->m_baskonto > 0 && store.CalcSaldo(*konto).GetRaw() != 0 &&
            chart->FindBaskonto(konto->m_baskonto, &baseInfo) && !baseInfo.m_namn.empty())
        {
            unmapped = konto.get();
            break;
        }
    ASSERT_NE(unmapped, nullptr) << "no used mapped account";
    const int number = unmapped->m_nummer;
    const int base = unmapped->m_baskonto;
    unmapped->m_baskonto = 0;

    bool seen = false;
    // The checks, then the table closes without saving however they ended.
    const auto check = [&](CKopplingDlg& mapping) {
        CPArea* unmappedArea = dialog_texts::GetArea(mapping, CKopplingDlg::kIdUnmappedArea);
        CPArea* mappedArea = dialog_texts::GetArea(mapping, CKopplingDlg::kIdMappedArea);
        ASSERT_NE(unmappedArea, nullptr) << "no area around the unmapped accounts";
        ASSERT_NE(mappedArea, nullptr) << "no area around the all-mapped text";
        auto* info = dynamic_cast<CPText*>(mapping.GetCtrl(CKopplingDlg::kIdInfo));
        ASSERT_NE(info, nullptr);
        CPText* allMapped = FindTextReading(mapping, "Alla konton är kopplade.");
        ASSERT_NE(allMapped, nullptr);
        CPText* hint = FindTextReading(mapping, "Om du vid ett senare tillfälle vill arbeta med kopplingstabellen "
                                                "hittar du den i menyn Arbeta med - Start - Kopplingstabell");
        ASSERT_NE(hint, nullptr);
        for (CPText* text : {info, allMapped, hint})
            EXPECT_TRUE(text->IsSubInfo()) << text->GetText();
        EXPECT_TRUE(unmappedArea->ContainsId(info->GetId()));
        EXPECT_TRUE(mappedArea->ContainsId(allMapped->GetId()));
        EXPECT_FALSE(unmappedArea->ContainsId(hint->GetId()));
        EXPECT_FALSE(mappedArea->ContainsId(hint->GetId()));

        EXPECT_TRUE(unmappedArea->IsExpanded());
        EXPECT_FALSE(mappedArea->IsExpanded());
        EXPECT_TRUE(info->IsShownOnScreen());
        EXPECT_FALSE(allMapped->IsShown());
        EXPECT_TRUE(hint->IsShownOnScreen());
        EXPECT_NE(info->GetText().find("Observera att det finns konton som är okopplade."), std::string::npos);
        EXPECT_NE(info->GetText().find("Använda konton som är okopplade är: " + std::to_string(number)),
                  std::string::npos)
            << info->GetText();
        // Each text wrapped at the dialog's width fits its box, no taller;
        // the grid keeps the room below them.
        for (CPText* text : {info, hint})
        {
            SRect measure{0, 0, text->GetSize().x, 4096};
            const int height = MeasureMarkup(text, text->GetText(), measure, kDtWordBreak);
            EXPECT_GE(text->GetSize().y, height) << text->GetText();
            EXPECT_LE(text->GetSize().y, height + 12) << text->GetText();
            EXPECT_GT(text->GetSize().x, mapping.GetClientSize().x / 2);
            EXPECT_LE(text->GetSize().x, mapping.GetClientSize().x);
        }
        EXPECT_LT(hint->GetRect().GetBottom(), mapping.GetGrid()->GetPosition().y);
        EXPECT_GT(mapping.GetGrid()->GetSize().y, mapping.GetClientSize().y / 3);
        EXPECT_FALSE(windowtest::SaveScreenshot(wxGetTopLevelParent(&mapping), "mapping_unmapped_area").empty());

        // The account gets its base account back in its cell.
        const int gridTop = mapping.GetGrid()->GetPosition().y;
        ASSERT_TRUE(mapping.GoToNextUnmapped());
        int row = -1, col = -1;
        ASSERT_TRUE(mapping.GetGrid()->GetCurCell(row, col));
        CPGrid* grid = mapping.GetGrid();
        gridtest::ClickCell(grid, row, 2);
        if (!grid->IsCellEditControlShown())
            grid->EnableCellEditControl();
        windowtest::ProcessEvents();
        wxGridCellEditor* editor = grid->GetCellEditor(row, 2);
        ASSERT_NE(editor, nullptr);
        auto* box = dynamic_cast<wxComboBox*>(editor->GetControl());
        editor->DecRef();
        ASSERT_NE(box, nullptr) << "the base-account cell has no choice box";
        // The base account chosen in the cell's list, as "%d %s" lists it.
        const int choice = box->FindString(wxString::FromUTF8(std::to_string(base) + " " + baseInfo.m_namn));
        ASSERT_NE(choice, wxNOT_FOUND);
        box->SetSelection(choice);
        windowtest::ProcessEvents();
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
        windowtest::ProcessEvents();
        ASSERT_TRUE(mapping.IsModified()) << "the base account was not taken";

        EXPECT_FALSE(unmappedArea->IsExpanded()) << info->GetText();
        EXPECT_TRUE(mappedArea->IsExpanded());
        EXPECT_FALSE(info->IsShown());
        EXPECT_TRUE(allMapped->IsShownOnScreen());
        EXPECT_TRUE(hint->IsShownOnScreen());
        EXPECT_LT(mapping.GetGrid()->GetPosition().y, gridTop) << "the grid took the room of the longer text";
        EXPECT_FALSE(windowtest::SaveScreenshot(wxGetTopLevelParent(&mapping), "mapping_mapped_area").empty());
    };
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        seen = true;
        windowtest::ProcessEvents();
        check(mapping);
        m_presenter.answers = {2}; // not saved
        mapping.Cancel();
        windowtest::ProcessEvents();
        auto* container = dynamic_cast<wxDialog*>(wxGetTopLevelParent(&mapping));
        if (container != nullptr && container->IsModal())
            container->EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_TRUE(seen) << "the mapping table did not come up";
    store.FindKonto(number)->m_baskonto = base;
    Quit(frame);
}

// "Öppna" from the menu: the company box's list drops down on the
// library's dialog, whose "Ny ..." button, information text and "Fäll ut
// automatiskt" box each lie in an area of their own; the company box wants
// none of them, so all three areas are folded away, their controls hidden,
// and the list ends 2 pixels above the drop-down's bottom edge.
TEST_F(TextAreasRoadTest, TheCompanyListsDropDownFoldsTheAreasOfWhatItDoesNotShow)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CAppSettings& settings = CAppSettings::Get();
    const bool wasStandAlone = settings.IsStandAlone();
    settings.SetStandAlone(true);
    bool seen = false;
    // The checks, then the list and the dialog close however they ended.
    const auto check = [&](CFOpenDlg& open) {
        CPDialogCombo* combo = open.GetCompanyBox();
        ASSERT_NE(combo, nullptr);
        combo->OnButtonClick(wxPoint(combo->GetClientSize().x - 2, 2));
        windowtest::WaitFor([] { return CPDialogComboEdit::s_pDropDown != nullptr; });
        windowtest::ProcessEvents();
        auto* dropDown = dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown);
        ASSERT_NE(dropDown, nullptr) << "the list did not drop down";
        CPComboDialogPage* page = dropDown->GetPage();
        ASSERT_NE(page, nullptr);
        EXPECT_NE(dynamic_cast<CPDialog2*>(page), nullptr);
        const struct
        {
            int areaId;
            int insideId;
        } areas[] = {
            {IDC_COMBODLG_NEW_AREA, IDC_COMBODLG_NEW},
            {IDC_COMBODLG_INFO_AREA, IDC_COMBODLG_INFO},
            {IDC_COMBODLG_AUTODROP_AREA, IDC_COMBODLG_AUTODROP},
        };
        for (const auto& a : areas)
        {
            SCOPED_TRACE("area " + std::to_string(a.areaId));
            CPArea* area = dialog_texts::GetArea(*page, a.areaId);
            ASSERT_NE(area, nullptr) << "no area";
            EXPECT_TRUE(area->ContainsId(a.insideId));
            EXPECT_FALSE(area->IsExpanded());
            ASSERT_NE(page->GetCtrl(a.insideId), nullptr);
            EXPECT_FALSE(page->GetCtrl(a.insideId)->IsShown());
        }
        EXPECT_EQ(dropDown->GetInfo(), nullptr);
        // The list stands right under its column header, not behind it.
        windowtest::ExpectRowsUnderHeader(*dropDown);
        EXPECT_EQ(dropDown->GetClientSize().y, dropDown->GetList()->GetRect().GetBottom() + 1 + 2);
        EXPECT_GE(dropDown->GetSize().x, combo->GetSize().x);
        EXPECT_FALSE(windowtest::SaveScreenshot(dropDown, "company_list_drop_down").empty());
    };
    WhenShown<CFOpenDlg>([&](CFOpenDlg& open) {
        seen = true;
        check(open);
        CPDialogComboEdit::CancelOpenDropDown();
        windowtest::ProcessEvents();
        open.EndDialog(wxID_CANCEL);
    });
    frame->RunCommand(33061);
    windowtest::ProcessEvents();
    settings.SetStandAlone(wasStandAlone);
    EXPECT_TRUE(seen) << "no open dialog";
    Quit(frame);
}
