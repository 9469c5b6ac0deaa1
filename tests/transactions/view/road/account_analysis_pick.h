#pragma once

// The account picked in the "Kontoanalys" window's account list, as the
// user picks it.
#include <string>

#include <gtest/gtest.h>
#include <wx/combobox.h>

#include "tests/support/window_test.h"
#include "transactions/view/track_konto_dlg.h"

inline void PickAnalysisAccount(CTrackKontoDlg& window, const std::string& text)
{
    auto* combo = dynamic_cast<wxComboBox*>(window.FindWindow(1691));
    ASSERT_NE(combo, nullptr);
    const int item = combo->FindString(wxString::FromUTF8(text));
    ASSERT_NE(item, wxNOT_FOUND) << text;
    combo->SetSelection(item);
    wxCommandEvent picked(wxEVT_COMBOBOX, 1691);
    picked.SetEventObject(combo);
    picked.SetInt(item);
    combo->GetEventHandler()->ProcessEvent(picked);
    windowtest::ProcessEvents();
}
