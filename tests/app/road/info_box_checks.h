#pragma once

// What the road tests check of an info box filled from the program's
// info-text resource: the section's text in place of the reference, the
// frame, and a height that holds the text.

#include <gtest/gtest.h>

#include <string>

#include <wx/window.h>

#include "ui/text/text_ctrl.h"

struct SInfoBox
{
    int id;            // the info control
    const char* first; // the section's first line
    const char* last;  // a later line, after a line break; null: one line
    bool framed;
};

inline void ExpectInfoBox(wxWindow& page, const SInfoBox& expected)
{
    SCOPED_TRACE(expected.id);
    auto* info = dynamic_cast<CPText*>(page.FindWindow(expected.id));
    ASSERT_NE(info, nullptr) << "no marked-up info text";
    const std::string& text = info->GetText();
    // The section replaced the reference, line breaks as the resource has them.
    EXPECT_EQ(text.rfind(expected.first, 0), 0u) << text;
    if (expected.last)
    {
        EXPECT_NE(text.find(std::string("\r\n") + expected.last), std::string::npos) << text;
    }
    // Nothing of the reference or of the directive is left.
    EXPECT_EQ(text.find('['), std::string::npos) << text;
    EXPECT_EQ(text.find("#INFO"), std::string::npos) << text;
    EXPECT_EQ(info->IsInfoBox(), expected.framed);
    EXPECT_TRUE(info->IsShownOnScreen());
    // The box grew to its text: the template gave room for one line at most.
    EXPECT_GT(info->GetSize().y, (expected.last ? 2 : 1) * info->GetCharHeight()) << info->GetSize().y;
}
