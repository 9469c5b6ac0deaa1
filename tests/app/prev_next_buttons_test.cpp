/*
 * Builds a real frame with a panel, a plain button and the button pair, then checks ids, texts,
 * placement and tab order in turn. The steps share one live window, so later checks see what
 * earlier ones set.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include "app/prev_next_buttons.h"
#include "tests/support/window_test.h"

TEST(PrevNextButtons, CreatedPlacedAndNamed)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Sidor", wxDefaultPosition, wxSize(760, 200));
    auto* view = new wxPanel(frame);
    auto* field = new wxButton(view, wxID_ANY, "Fält", wxPoint(10, 100));
    auto* buttons = new CPrevNextButtons;
    ASSERT_TRUE(buttons->Create(view));
    frame->Show();
    windowtest::ProcessEvents();

    EXPECT_EQ(buttons->GetId(), CPrevNextButtons::kIdPrevious);
    EXPECT_EQ(buttons->GetNextButton()->GetId(), CPrevNextButtons::kIdNext);
    EXPECT_EQ(buttons->GetLabel().utf8_string(), "< Föregående");
    EXPECT_EQ(buttons->GetToolTipText().utf8_string(), "Visa föregående sida");

    buttons->SetTexts("", "Noter");
    EXPECT_EQ(buttons->GetToolTipText().utf8_string(), "Visa föregående sida");
    EXPECT_EQ(buttons->GetNextButton()->GetToolTipText().utf8_string(), "Visa nästa sida (F4) (Noter)");

    buttons->MoveTo(wxRect(0, 0, 700, 30));
    // The right edge of the first button falls at 700 - 87 - 9 = 604, hence the subtracted width,
    // and its top lies 3 below the rectangle's height of 30.
    EXPECT_EQ(buttons->GetPosition(), wxPoint(700 - 87 - 9 - buttons->GetSize().GetWidth(), 33));
    EXPECT_EQ(buttons->GetNextButton()->GetPosition().x - buttons->GetPosition().x, 90);

    // Tab moves through siblings in the order read here.
    buttons->FixTabOrder(field);
    EXPECT_EQ(field->GetNextSibling(), buttons);
    EXPECT_EQ(buttons->GetNextSibling(), buttons->GetNextButton());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "prev_next_buttons").empty());
    frame->Destroy();
    windowtest::ProcessEvents();
}
