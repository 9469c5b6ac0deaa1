#include <gtest/gtest.h>

#include "app/report_settings_store.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "app/lifecycle/work_view_header.h"
#include "app/main_window.h"
#include "app/prev_next_buttons.h"
#include "app/work_page_steps.h"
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

// The title box with its stripe as read from the screen: on the box's top
// row, blue at 4 pixels before the view's right edge, and the first green
// run left of it (the title's lettering may reach that row). Empty when the
// row shows no such box.
wxRect TitleBoxOnScreen(const wxImage& image, int width, int bandHeight)
{
    const int row = 4;
    int x = width - 5;
    if (!Near(Pixel(image, x, row), kTitleBlue))
        return wxRect();
    while (x >= 0 && !Near(Pixel(image, x, row), kStripeGreen))
        --x;
    while (x >= 0 && Near(Pixel(image, x, row), kStripeGreen))
        --x;
    const int greenLeft = x + 1;
    if (greenLeft <= 0)
        return wxRect();
    return wxRect(greenLeft, row, width - 4 - greenLeft, bandHeight - 2 - row);
}

CWorkPageView* ActiveWorkPage(CMainFrame& frame)
{
    return dynamic_cast<CWorkPageView*>(frame.GetActiveView());
}

// A click with the mouse in the middle of a button, as the user steps a page;
// true when the page `pageId` is shown afterwards.
bool ClickAndSee(CMainFrame& frame, wxWindow& button, int pageId)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(button.ClientToScreen(wxPoint(button.GetSize().x / 2, button.GetSize().y / 2)));
    windowtest::ProcessEvents();
    mouse.MouseClick();
    return windowtest::WaitFor([&] {
        const CWorkPageView* page = ActiveWorkPage(frame);
        return page && page->GetShownPageId() == pageId;
    });
}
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
    // directly left of it.
    int greenLeft = width, greenRight = -1, blueLeft = width, blueRight = -1, blues = 0;
    bool white = false;
    for (int y = 4; y < bandHeight - 2; ++y)
        for (int x = width - 320; x < width; ++x)
        {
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
    // Between the last header button and the page-step buttons left of the stripe.
    int buttonsRight = 0;
    for (const SHeaderButtonLayout& entry : view->GetHeaderButtonTable())
        if (wxWindow* button = view->GetHeaderButton(entry.id); button && button->IsShown())
            buttonsRight = std::max(buttonsRight, button->GetRect().GetRight());
    auto* stepped = dynamic_cast<CSteppedWorkPageView*>(view);
    ASSERT_NE(stepped, nullptr);
    ASSERT_NE(stepped->GetStepButtons(), nullptr);
    const int stepsLeft = stepped->GetStepButtons()->GetRect().x;
    ASSERT_LT(buttonsRight + 20, stepsLeft);
    const int rightX = (buttonsRight + stepsLeft) / 2;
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

// The page-step buttons never stand over the title box: with room between
// the header's own buttons and the box they stand right before it in the
// header band, also in a narrowed window; where a page's header buttons fill
// the band they go to the right end of the footer band. Wherever they are,
// a click on them steps to the neighbouring page and back.
TEST_F(HeaderBandWindowTest, ThePageStepButtonsLeaveTheTitleBoxFreeAndStepThePages)
{
    ASSERT_TRUE(m_company.Written());
    // The navigation bar stays beside the annual report, which leaves the
    // report's page the width of the other pages.
    GetReportSettings().hideNavigateBarInAR = false;
    SaveReportSettings();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    struct Case
    {
        int pageId;
        int frameWidth;
        bool inBand; // else in the footer band
    };
    const Case cases[] = {
        {workview::kPageChartOfAccounts, 1200, true},
        {workview::kPageChartOfAccounts, 1000, false}, // the header buttons and the search box fill the band
        {workview::kPageGrundStart, 800, true},       // a narrowed page without header buttons
        {13002, 1200, false},                         // the annual report's row of header buttons
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.pageId) + " at " + std::to_string(c.frameWidth));
        frame->SetSize(c.frameWidth, 800);
        windowtest::ProcessEvents();
        ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), c.pageId));
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CSteppedWorkPageView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetShownPageId(), c.pageId);
        CPrevNextButtons* previous = view->GetStepButtons();
        ASSERT_NE(previous, nullptr);
        wxWindow* next = previous->GetNextButton();
        ASSERT_TRUE(previous->IsShown() && next->IsShown());

        const int width = view->GetClientSize().x;
        const SPlaceRect place = view->GetPlacement();
        ASSERT_FALSE(place.IsEmpty());
        // Read once the page's header is painted.
        wxImage image;
        wxRect box;
        ASSERT_TRUE(windowtest::WaitFor([&] {
            image = windowtest::ScreenImage(view);
            box = image.IsOk() ? TitleBoxOnScreen(image, width, place.y) : wxRect();
            return !box.IsEmpty();
        }));
        EXPECT_GE(box.width, kTitleStripeWidth + kTitleBoxMinWidth);
        // The whole box shows: its stripe green, the rest blue but for the
        // title's lettering.
        int greens = 0, blues = 0;
        for (int y = box.y; y <= box.GetBottom(); ++y)
            for (int x = box.x; x <= box.GetRight(); ++x)
            {
                const SPixelRgb seen = Pixel(image, x, y);
                if (x < box.x + kTitleStripeWidth)
                    greens += Near(seen, kStripeGreen);
                else
                    blues += Near(seen, kTitleBlue);
            }
        EXPECT_EQ(greens, kTitleStripeWidth * box.height);
        EXPECT_GT(blues, (box.width - kTitleStripeWidth) * box.height * 3 / 5);
        // No window of the view, the two buttons or a header button, stands over it.
        for (const wxWindow* child : view->GetChildren())
            if (child->IsShown())
            {
                EXPECT_FALSE(child->GetRect().Intersects(box)) << child->GetId();
            }

        // The buttons stay whole in the view, clear of the header's own controls.
        for (const wxWindow* button : {static_cast<wxWindow*>(previous), next})
        {
            const wxRect r = button->GetRect();
            EXPECT_TRUE(wxRect(view->GetClientSize()).Contains(r)) << button->GetId();
            if (c.inBand)
                EXPECT_LT(r.GetBottom(), place.y) << button->GetId();
            else
                EXPECT_GE(r.y, place.y + place.height) << button->GetId();
            for (const wxWindow* child : view->GetChildren())
                if (child != previous && child != next && child->IsShown())
                {
                    EXPECT_FALSE(child->GetRect().Intersects(r)) << button->GetId() << " under " << child->GetId();
                }
        }
        windowtest::SaveScreenshot(view, "page_steps_" + std::to_string(c.pageId) + "_" + std::to_string(c.frameWidth));

        // A click on one button shows the neighbouring page, whose other
        // button comes back ("< Föregående" first where there is a previous page).
        const bool back = view->GetPreviousPageId() != 0;
        const int neighbourId = back ? view->GetPreviousPageId() : view->GetNextPageId();
        ASSERT_NE(neighbourId, 0);
        wxWindow* first = back ? static_cast<wxWindow*>(previous) : next;
        ASSERT_TRUE(first->IsEnabled());
        ASSERT_TRUE(ClickAndSee(*frame, *first, neighbourId));
        auto* neighbour = dynamic_cast<CSteppedWorkPageView*>(frame->GetActiveView());
        ASSERT_NE(neighbour, nullptr);
        ASSERT_EQ(back ? neighbour->GetNextPageId() : neighbour->GetPreviousPageId(), c.pageId);
        windowtest::ProcessEvents();
        CPrevNextButtons* steps = neighbour->GetStepButtons();
        ASSERT_TRUE(ClickAndSee(*frame, back ? *steps->GetNextButton() : static_cast<wxWindow&>(*steps), c.pageId));
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
