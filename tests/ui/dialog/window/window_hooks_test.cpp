/*
 * Checks that hooks on one window see an event newest first and let go when the window is
 * destroyed, and that a frame stays frozen just as long as its guard object lives.
 */
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include "tests/support/window_test.h"
#include "ui/dialog/no_redraw.h"
#include "ui/dialog/subclass_wnd.h"

namespace
{
class CCountingHook : public CSubclassWnd
{
public:
    CCountingHook(std::vector<int>& order, int tag) : m_order(order), m_tag(tag) {}

protected:
    bool WindowProc(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_BUTTON)
            m_order.push_back(m_tag);
        // Returning true here would claim the event; false leaves it to the older hook, which
        // gives {2, 1}.
        return false;
    }

private:
    std::vector<int>& m_order;
    int m_tag;
};

TEST(SubclassWnd, NewestHookFirstAndAllOffWhenTheWindowGoes)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "hooks");
    auto* button = new wxButton(frame, 7, "x");
    std::vector<int> order;
    CCountingHook older(order, 1);
    CCountingHook newer(order, 2);
    older.HookWindow(button);
    newer.HookWindow(button);
    wxCommandEvent click(wxEVT_BUTTON, 7);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));

    // Detaching out of order must leave the newer hook in place.
    older.HookWindow(nullptr);
    order.clear();
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(order, std::vector<int>{2});

    // No HookWindow(nullptr) comes first: the destruction itself must clear the pointer.
    button->Destroy();
    EXPECT_EQ(newer.GetHookedWindow(), nullptr);
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST(NoRedraw, FreezesUnlessSwitchedOff)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "freeze");
    {
        CNoRedraw none;
        EXPECT_FALSE(none.IsCovering());
    }
    // Done before the covering object is made, so a setting cached earlier does not decide the
    // result.
    CNoRedraw::ResetSettingCache();
    {
        CNoRedraw cover(frame);
        EXPECT_TRUE(cover.IsCovering());
        EXPECT_TRUE(frame->IsFrozen());
    }
    EXPECT_FALSE(frame->IsFrozen());
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace
