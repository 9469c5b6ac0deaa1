#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/image.h>

#include "app/lifecycle/work_view_header.h"
#include "app/main_window.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/app_view_model.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/frame/dialog_page_view.h"

namespace
{
class HeaderBandWindowTest : public CTestCompanySession
{
protected:
    HeaderBandWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

struct SPixelRgb
{
    int r, g, b;
};

SPixelRgb Pixel(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

bool Near(const SPixelRgb& seen, const SPixelRgb& wanted, int tolerance = 8)
{
    return std::abs(seen.r - wanted.r) <= tolerance && std::abs(seen.g - wanted.g) <= tolerance &&
           std::abs(seen.b - wanted.b) <= tolerance;
}

std::string Text(const SPixelRgb& c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

SPixelRgb FromBgr(unsigned bgr)
{
    return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF)};
}

// The colour a horizontal gradient from `from` at x0 to `to` at x1 has at x.
SPixelRgb Between(const SPixelRgb& from, const SPixelRgb& to, int x0, int x1, int x)
{
    const double t = x1 > x0 ? static_cast<double>(x - x0) / (x1 - x0) : 0.0;
    return {static_cast<int>(from.r + (to.r - from.r) * t + 0.5), static_cast<int>(from.g + (to.g - from.g) * t + 0.5),
            static_cast<int>(from.b + (to.b - from.b) * t + 0.5)};
}

// Whether a shown child window of the view covers the point.
bool Covered(const wxWindow& view, int x, int y)
{
    for (const wxWindow* child : view.GetChildren())
        if (child->IsShown() && child->GetRect().Contains(x, y))
            return true;
    return false;
}

const SPixelRgb kTitleBlue{4, 37, 71};
const SPixelRgb kStripeGreen{169, 226, 48};
} // namespace

// A work page's header band as the user sees it on screen: the start's
// colour gradient lined up with the main window and ending before the
// band's right end, the page title in a dark blue box with a green stripe
// at that end, and "Sök:" left of the header's search box. Nothing of the
// box reaches the footer band.
TEST_F(HeaderBandWindowTest, AWorkPagesHeaderShowsTheGradientTheTitleBoxAndTheSearchLabel)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(1200, 800);
    windowtest::ProcessEvents();
    // The chart of accounts, whose header has the search box.
    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), workview::kPageChartOfAccounts));
    auto* view = dynamic_cast<CDialogPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetHeaderCombo(), nullptr);
    ASSERT_TRUE(view->GetHeaderCombo()->IsShown());
    windowtest::ProcessEvents();

    const wxImage image = windowtest::ScreenImage(view);
    ASSERT_TRUE(image.IsOk());
    const int width = view->GetClientSize().x;
    ASSERT_EQ(image.GetWidth(), width);
    const SPlaceRect place = view->GetPlacement();
    ASSERT_FALSE(place.IsEmpty());
    const int bandHeight = place.y;
    const int middleRow = bandHeight / 2;

    // The title box ends 4 pixels before the right edge, the green stripe
    // directly left of it; the page-step buttons stand over part of them, so
    // only pixels no child window covers count.
    int greenLeft = width, greenRight = -1, blueLeft = width, blueRight = -1, blues = 0;
    bool white = false;
    for (int y = 4; y < bandHeight - 2; ++y)
        for (int x = width - 320; x < width; ++x)
        {
            if (Covered(*view, x, y))
                continue;
            const SPixelRgb c = Pixel(image, x, y);
            if (Near(c, kStripeGreen))
            {
                greenLeft = std::min(greenLeft, x);
                greenRight = std::max(greenRight, x);
            }
            else if (Near(c, kTitleBlue))
            {
                blueLeft = std::min(blueLeft, x);
                blueRight = std::max(blueRight, x);
                ++blues;
            }
            else if (x > greenRight && greenRight >= 0 && Near(c, {255, 255, 255}, 40))
                white = true; // the title's lettering
        }
    EXPECT_EQ(blueRight, width - 5);
    EXPECT_EQ(blueLeft, greenRight + 1);
    EXPECT_GE(blueRight - blueLeft + 1, kTitleBoxMinWidth);
    EXPECT_GT(blues, 200);
    EXPECT_EQ(greenRight - greenLeft + 1, kTitleStripeWidth);
    EXPECT_TRUE(white);
    // The box stays in the band: the footer band below it shows none of it.
    const int footerRow = place.y + place.height + 10;
    ASSERT_LT(footerRow, image.GetHeight());
    EXPECT_FALSE(Near(Pixel(image, width - 5, footerRow), kTitleBlue)) << Text(Pixel(image, width - 5, footerRow));

    // The gradient: from the start colour to the middle one up to the split,
    // then on to the end colour, laid out over the main window's width.
    const SHeaderGradient& colours = HeaderGradient();
    ASSERT_TRUE(colours.IsSet());
    const SGradientSpans spans = LayoutHeaderGradient(0, width, wxTheApp->GetTopWindow()->GetSize().x, colours.split);
    const SPixelRgb start = FromBgr(colours.start), middle = FromBgr(colours.middle), end = FromBgr(colours.end);
    // Left of the header buttons, which begin at x 20.
    const int leftX = 5;
    const SPixelRgb leftWanted = leftX < spans.middle ? Between(start, middle, spans.x0, spans.middle, leftX)
                                                 : Between(middle, end, spans.middle, spans.x1, leftX);
    EXPECT_TRUE(Near(Pixel(image, leftX, middleRow), leftWanted))
        << Text(Pixel(image, leftX, middleRow)) << " wanted " << Text(leftWanted);
    // Between the last header button and the stripe.
    int buttonsRight = 0;
    for (const SHeaderButtonLayout& entry : view->GetHeaderButtonTable())
        if (wxWindow* button = view->GetHeaderButton(entry.id); button && button->IsShown())
            buttonsRight = std::max(buttonsRight, button->GetRect().GetRight());
    ASSERT_LT(buttonsRight + 20, greenLeft);
    const int rightX = (buttonsRight + greenLeft) / 2;
    ASSERT_FALSE(Covered(*view, rightX, middleRow));
    const SPixelRgb rightWanted = rightX < spans.middle ? Between(start, middle, spans.x0, spans.middle, rightX)
                                                   : Between(middle, end, spans.middle, spans.x1, rightX);
    EXPECT_TRUE(Near(Pixel(image, rightX, middleRow), rightWanted))
        << Text(Pixel(image, rightX, middleRow)) << " wanted " << Text(rightWanted);

    // "Sök:" ends 5 pixels before the search box, in the window's text colour.
    const wxRect combo = view->GetHeaderCombo()->GetRect();
    bool lettered = false;
    for (int lx = combo.x - 5 - 30; lx < combo.x - 5 && !lettered; ++lx)
        for (int ly = combo.y + 2; ly < bandHeight - 2 && !lettered; ++ly)
            lettered = Near(Pixel(image, lx, ly), {0, 0, 0}, 90);
    EXPECT_TRUE(lettered);
    windowtest::SaveScreenshot(view, "header_band_work_page");
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
