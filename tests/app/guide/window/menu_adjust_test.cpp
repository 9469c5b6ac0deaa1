#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/menu.h>

#include "ui/frame/frame_commands.h"
#include "app/guide/menu_adjust.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "tests/support/window_test.h"

namespace {

wxMenuBar* MakeBar()
{
    auto* bar = new wxMenuBar;
    auto* file = new wxMenu;
    auto* exports = new wxMenu;
    for (int id : {33034, 33037, 33035, 33092})
        exports->Append(WxCommandId(id), "x");
    file->AppendSubMenu(exports, "Export");
    for (int id : {33090, 33088, 33067, 33133, 33096, 33095})
        file->Append(WxCommandId(id), "x");
    bar->Append(file, "&Arkiv");
    auto* help = new wxMenu;
    help->Append(WxCommandId(40832), "x");
    bar->Append(help, wxString::FromUTF8("&Hjälp"));
    return bar;
}

bool Has(wxMenuBar* bar, int id)
{
    return bar->FindItem(WxCommandId(id)) != nullptr;
}

} // namespace

// A stand-alone K2 closing with the English report chosen: the client-
// manager items go, the English export appears before the template export
// in the same sub-menu, and 33095 has no text to show.
TEST(GuideMenuAdjust, ArchiveMenuOfAStandAloneClosing)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell");
    wxMenuBar* bar = MakeBar();
    frame->SetMenuBar(bar);
    CAppSettings::Get().SetStandAlone(true);
    CBokfData closing;
    closing.SetOpen(true);
    closing.m_framework = 2;
    closing.m_englishReport = 1;
    AdjustFrameMenus(bar, closing);
    EXPECT_FALSE(Has(bar, 33090));
    EXPECT_FALSE(Has(bar, 33088));
    EXPECT_TRUE(Has(bar, 33067));
    EXPECT_TRUE(Has(bar, 33133));
    EXPECT_FALSE(Has(bar, 33095));
    wxMenu* owner = nullptr;
    wxMenuItem* english = bar->GetMenu(0)->FindItem(WxCommandId(33049), &owner);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(owner->FindItemByPosition(2)->GetId(), WxCommandId(33049));
    EXPECT_EQ(owner->FindItemByPosition(3)->GetId(), WxCommandId(33035));
    // Shown once only, and gone again when the setting is off.
    AdjustFrameMenus(bar, closing);
    EXPECT_EQ(owner->GetMenuItemCount(), 5u);
    closing.m_englishReport = 0;
    AdjustFrameMenus(bar, closing);
    EXPECT_FALSE(Has(bar, 33049));
    frame->Destroy();
    windowtest::ProcessEvents();
}

// Under the client-manager program the activity item (33088) stays, unless
// the start data name the advisory-connection product as the client.
TEST(GuideMenuAdjust, TheAdvisoryProductHasNoActivityItem)
{
    CAppSettings& settings = CAppSettings::Get();
    const CKHAppData* saved = &settings.GetStartData();
    CKHAppData start = *saved;
    settings.SetStandAlone(false);
    CBokfData closing;
    closing.SetOpen(true);
    for (const auto& [client, shown] : {std::pair<const char*, bool>{"Larnex Gelvik", true}, {"PemraLink", false},
                                        {"pemralink", false}})
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell");
        wxMenuBar* bar = MakeBar();
        frame->SetMenuBar(bar);
        start.m_clientName = client;
        settings.SetStartData(&start);
        AdjustFrameMenus(bar, closing);
        EXPECT_EQ(Has(bar, 33088), shown) << client;
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    settings.SetStartData(saved);
    settings.SetStandAlone(true);
}
