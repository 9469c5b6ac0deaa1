#pragma once

// Every number box with arrows in a window shows its text and both of its
// buttons: it is laid out at least as wide as it needs, and its parent does
// not cut it off.
#include <string>

#include <gtest/gtest.h>
#include <wx/spinctrl.h>
#include <wx/window.h>

namespace windowtest
{
// The spin controls under `top`, each checked; returns how many there were.
inline int ExpectSpinControlsWhole(wxWindow& top, const std::string& where)
{
    int found = 0;
    const auto walk = [&](const auto& self, wxWindow& window) -> void {
        for (wxWindow* child : window.GetChildren())
        {
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(child); spin && spin->IsShownOnScreen())
            {
                ++found;
                const wxSize size = spin->GetSize();
                const wxSize best = spin->GetBestSize();
                EXPECT_GE(size.x, best.x) << where << ": spin control " << spin->GetId() << " is " << size.x
                                          << " wide, its text and buttons need " << best.x;
                const wxRect inside(wxPoint(0, 0), spin->GetParent()->GetClientSize());
                EXPECT_TRUE(inside.Contains(spin->GetRect()))
                    << where << ": spin control " << spin->GetId() << " is cut by its parent";
            }
            self(self, *child);
        }
    };
    walk(walk, top);
    return found;
}
} // namespace windowtest
