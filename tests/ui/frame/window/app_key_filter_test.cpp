/*
 * Feeds hand-made key events straight to a CAppKeyFilter and records which menu commands a dialog
 * and its parent frame receive. Record keys count only when they come from inside the dialog that
 * CScopedCurrentDialog has made current, while F8 goes to the main frame.
 */
#include "ui/frame/app_key_filter.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "ui/frame/frame_commands.h"
#include "tests/support/window_test.h"

namespace
{
// Builds only the event object; nothing is queued. The window set as event object is what tells
// the filter where the key was pressed.
wxKeyEvent KeyDown(wxWindow* at, int code, bool ctrl)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    key.m_controlDown = ctrl;
    key.SetEventObject(at);
    return key;
}
}

TEST(AppKeyFilter, RecordKeysReachOnlyTheCurrentDialog)
{
    auto* mainWindow = new wxFrame(nullptr, wxID_ANY, "main");
    auto* dialog = new wxDialog(mainWindow, wxID_ANY, "page");
    auto* field = new wxTextCtrl(dialog, wxID_ANY);
    auto* other = new wxDialog(mainWindow, wxID_ANY, "other");
    auto* otherField = new wxTextCtrl(other, wxID_ANY);

    std::vector<int> dialogCommands, mainCommands;
    dialog->Bind(wxEVT_MENU, [&](wxCommandEvent& e) { dialogCommands.push_back(CommandFromWxId(e.GetId())); });
    mainWindow->Bind(wxEVT_MENU, [&](wxCommandEvent& e) { mainCommands.push_back(CommandFromWxId(e.GetId())); });

    CAppKeyFilter filter([&] { return static_cast<wxWindow*>(mainWindow); });
    CScopedCurrentDialog current(dialog);

    wxKeyEvent ctrlN = KeyDown(field, 'N', true);
    EXPECT_EQ(filter.FilterEvent(ctrlN), wxEventFilter::Event_Skip); // still typed normally
    wxKeyEvent ctrlPgUp = KeyDown(field, WXK_PAGEUP, true);
    filter.FilterEvent(ctrlPgUp);
    wxKeyEvent plainN = KeyDown(field, 'N', false);
    filter.FilterEvent(plainN);
    wxKeyEvent elsewhere = KeyDown(otherField, 'N', true);
    filter.FilterEvent(elsewhere);
    // Four keys leave two commands: plain N lacks Ctrl, and the last Ctrl+N came from a field of
    // the other dialog.
    EXPECT_EQ(dialogCommands, (std::vector<int>{64126, 64130}));

    wxKeyEvent f8 = KeyDown(field, WXK_F8, false);
    EXPECT_EQ(filter.FilterEvent(f8), wxEventFilter::Event_Processed);
    EXPECT_EQ(mainCommands, (std::vector<int>{cmd::kCalculator}));

    {
        // While `other` is current, Ctrl+R from `field` adds nothing; leaving the block makes
        // `dialog` current again.
        CScopedCurrentDialog nested(other);
        wxKeyEvent again = KeyDown(field, 'R', true);
        filter.FilterEvent(again);
    }
    EXPECT_EQ(GetCurrentDialogWindow(), dialog);
    EXPECT_EQ(dialogCommands.size(), 2u);

    mainWindow->Destroy();
    windowtest::ProcessEvents();
}
