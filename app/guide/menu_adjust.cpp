/*
 * Brings the "&Arkiv" and "&Hjälp" popups in line with the open closing whenever a popup of the
 * frame's menu bar opens. GuideMenuFacts condenses the closing and the settings into plain facts,
 * AdjustMenus decides from them, and AdjustFrameMenus carries the decision out on the wx menus.
 * Nothing is remembered between two runs except the menus' own content, so each edit here must
 * stand being repeated.
 */
#include "app/guide/menu_adjust.h"

#include "ui/ctrl/menu_utils.h"
#include "ui/frame/frame_commands.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "util/value/char_case.h"

#include <wx/frame.h>
#include <wx/menu.h>

namespace {

constexpr const char* kEnglishText = "E&ngelsk årsredovisning till textfil...";
constexpr int kTemplatesFromInternet = 33096;

// Gives null for a missing bar as well as for an unknown title, so callers must test the result.
wxMenu* FindMenu(wxMenuBar* bar, const char* title)
{
    const int index = bar ? bar->FindMenu(wxString::FromUTF8(title)) : wxNOT_FOUND;
    return index == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(index));
}

void Remove(wxMenu* menu, int command)
{
    DeleteMenuItemById(menu, WxCommandId(command));
}

// Inserts the item right before (or after) another one of the same menu;
// at the end of `menu` when that one is not there.
void InsertBeside(wxMenu* menu, int command, const std::string& text, int neighbour, bool after)
{
    // An item that is already there stays put; without this test each opening of a popup would add
    // another copy.
    if (!menu || FindMenuItem(menu, WxCommandId(command), nullptr) >= 0)
        return;
    wxMenu* owner = nullptr;
    // The new item goes into `owner`, the menu reported for the neighbour. With the neighbour at
    // position 3 it lands at 3 (before) or 4 (after).
    const int position = FindMenuItem(menu, WxCommandId(neighbour), &owner);
    if (position >= 0)
        InsertMenuEntryAt(owner, position + (after ? 1 : 0), WxCommandId(command), text, false);
    else
        AppendMenuEntry(menu, WxCommandId(command), text);
}

} // namespace

SFileMenuFacts GuideMenuFacts(const CBokfData& closing)
{
    const CAppSettings& settings = CAppSettings::Get();
    SFileMenuFacts facts;
    facts.standAlone = settings.IsStandAlone();
    // Started by the advisory-connection product: it keeps no activity list.
    facts.advisoryProduct = TextEqualsNoCase(settings.GetStartData().m_clientName, "PemraLink");
    facts.regime = closing.m_framework;
    facts.digitalSubmission = closing.IsOpen() && closing.m_kFrameworkReport;
    // The version is read just for a digital submission; -1 tells AdjustMenus there is none.
    facts.digitalTemplateVersion = facts.digitalSubmission ? closing.GetTemplateVersion() : -1;
    facts.englishOffered =
        closing.IsOpen() && EnglishTextExportOffered(closing.m_englishReport.GetValue(), closing.m_framework,
                                                     closing.m_digitalReport);
    facts.updatesOffered = settings.GetSettingInt("UseLarnexUpdate", 1) != 0;
    return facts;
}

void AdjustFrameMenus(wxMenuBar* bar, const CBokfData& closing)
{
    using namespace menu_ids;
    const SMenuAdjustment adjustment = AdjustMenus(GuideMenuFacts(closing));
    wxMenu* file = FindMenu(bar, "&Arkiv");
    if (file)
    {
        for (int command : adjustment.fileRemoved)
            Remove(file, command);
        if (adjustment.englishShown)
            InsertBeside(file, kEnglishRtf, kEnglishText, kTemplateToFile, false);
        else
            Remove(file, kEnglishRtf);
        // An empty text is the signal that the item must go.
        if (adjustment.updateTemplateText.empty())
            Remove(file, kUpdateTemplate);
        else
            InsertBeside(file, kUpdateTemplate, adjustment.updateTemplateText, kTemplatesFromInternet, true);
    }
    if (wxMenu* help = FindMenu(bar, "&Hjälp"))
        for (int command : adjustment.helpRemoved)
            Remove(help, command);
}

void InstallGuideMenuAdjustment(wxFrame& frame)
{
    frame.Bind(wxEVT_MENU_OPEN, [&frame](wxMenuEvent& event) {
        // Skip lets other handlers of the event run too. GetClosing is called at each opening, not
        // once at installation.
        event.Skip();
        AdjustFrameMenus(frame.GetMenuBar(), GetClosing());
    });
}
