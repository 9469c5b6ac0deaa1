// A form in its block window keeps the lines of its cells: the light-yellow
// marking of an input cell leaves the cell's right frame line standing, and
// a check box sits inside the lines of its cell. Read from the window: the
// view's pixels as the screen shows them and the check-box controls' places.

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_descr.h"
#include "blocks/document/blk_view_rules.h"
#include "blocks/vat/blk111_2.h"
#include "blocks/view/blk_view.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/support/window_test.h"

namespace
{
// The smallest box of the page with lines on both sides that holds `inner`,
// or null.
const BlkPageItem* BoxAround(const BlkPage& page, const BlkPageItem& inner)
{
    const BlkPageItem* found = nullptr;
    for (const BlkPageItem& box : page.items)
    {
        const bool sides = (box.flags & kPiLeftSolid) && (box.flags & kPiRightSolid);
        if (box.kind != kItemBox || !sides || box.left > inner.left || box.right < inner.left + 1
            || box.top > inner.top || box.bottom < inner.top + 1)
            continue;
        if (!found || box.right - box.left < found->right - found->left)
            found = &box;
    }
    return found;
}

bool IsDark(const wxImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return false;
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160;
}

// Whether a pixel of the page's own colour lies strictly between two columns
// of a row.
bool LightBetween(const wxImage& image, int from, int to, int y)
{
    for (int x = from + 1; x < to; ++x)
        if (x >= 0 && x < image.GetWidth() && y >= 0 && y < image.GetHeight() && image.GetRed(x, y) > 240
            && image.GetGreen(x, y) > 240 && image.GetBlue(x, y) > 240)
            return true;
    return false;
}

class FormLinesWindow : public ::testing::Test
{
protected:
    FormLinesWindow()
    {
        RegisterVatBlockClasses();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }
    CBlkFrame* Open(int type)
    {
        blocks.CreateBlock(type, false, true);
        block = blocks.GetBlockData(type, 0);
        EXPECT_NE(block, nullptr);
        block->RecalculateAll();
        auto* frame = new CBlkFrame(nullptr, *block);
        EXPECT_TRUE(frame->IsBuilt());
        frame->SetSize(1100, 900);
        frame->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        return frame;
    }
    static void Close(CBlkFrame* frame)
    {
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    CBlkData* block = nullptr;
};
} // namespace

// The VAT reconciliation's months are input cells side by side: every one
// keeps the line on its right on screen, as the computed cells do.
TEST_F(FormLinesWindow, TheInputCellsOfTheVatFormKeepTheirRightFrameLines)
{
    CBlkFrame* frame = Open(120);
    CBlkView* view = frame->GetView();
    const BlkPage* page = block->GetDescr()->GetPage(0);
    ASSERT_NE(page, nullptr);
    const std::filesystem::path shot = windowtest::SaveScreenshot(view, "form_lines_111_2");
    ASSERT_FALSE(shot.empty());
    const wxImage image(wxString(shot.string()), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    const wxPoint origin = view->CalcUnscrolledPosition(wxPoint(0, 0));
    const int zoom = view->GetZoom();
    int checked = 0;
    std::vector<std::string> cut;
    for (const BlkPageItem& item : page->items)
    {
        if (item.kind != kItemText || item.content != 2 || (item.extraFlags & 4) || item.cell <= 0
            || !(block->HighlightsInput() || block->IsInputCell(item.cell)))
            continue;
        const CBlkCellDesc* desc = block->Cells().Lookup(item.cell);
        if (desc && desc->status != kCellStatusNormal)
            continue;
        const BlkPageItem* box = BoxAround(*page, item);
        if (!box)
            continue;
        const int x = BlkLayoutToClient(box->right, origin.x, zoom);
        const int y = BlkLayoutToClient(box->bottom - 3, origin.y, zoom);
        if (y >= image.GetHeight() || x >= image.GetWidth())
            continue;
        ++checked;
        if (!IsDark(image, x, y))
            cut.push_back("cell " + std::to_string(item.cell) + " at " + std::to_string(x) + "," + std::to_string(y));
    }
    EXPECT_GT(checked, 40);
    std::string named;
    for (const std::string& c : cut)
        named += c + "\n";
    EXPECT_TRUE(cut.empty()) << cut.size() << " right lines missing:\n" << named;
    Close(frame);
}

// The period boxes ("Månad", "Kvartal", "År") stand in narrow cells: each
// check box lies between its cell's lines with room on both sides, as the
// screen shows it (a column of the page's own colour beside each line).
TEST_F(FormLinesWindow, TheVatFormsCheckBoxesSitInsideTheirCells)
{
    CBlkFrame* frame = Open(120);
    CBlkView* view = frame->GetView();
    const BlkPage* page = block->GetDescr()->GetPage(0);
    ASSERT_NE(page, nullptr);
    for (const int zoom : {100, 150})
    {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        view->SetZoom(zoom);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        const std::filesystem::path shot =
            windowtest::SaveScreenshot(view, "form_check_boxes_111_2_" + std::to_string(zoom));
        ASSERT_FALSE(shot.empty());
        const wxImage image(wxString(shot.string()), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(image.IsOk());
        const wxPoint origin = view->CalcUnscrolledPosition(wxPoint(0, 0));
        int boxes = 0;
        for (const BlkPageItem& item : page->items)
        {
            if (item.kind != kItemText || !(item.extraFlags & 4) || item.cell <= 0)
                continue;
            auto* control = dynamic_cast<wxCheckBox*>(view->FindCellControl(item.cell));
            if (!control || !control->IsShown())
                continue;
            const BlkPageItem* box = BoxAround(*page, item);
            ASSERT_NE(box, nullptr) << item.cell;
            const wxRect at = control->GetRect();
            const int left = BlkLayoutToClient(box->left, origin.x, zoom);
            const int right = BlkLayoutToClient(box->right, origin.x, zoom);
            const int top = BlkLayoutToClient(box->top, origin.y, zoom);
            const int bottom = BlkLayoutToClient(box->bottom, origin.y, zoom);
            if (bottom >= image.GetHeight())
                continue;
            ++boxes;
            SCOPED_TRACE("cell " + std::to_string(item.cell) + " box " + std::to_string(left) + "," +
                         std::to_string(top) + "-" + std::to_string(right) + "," + std::to_string(bottom) +
                         " control " + std::to_string(at.GetLeft()) + "," + std::to_string(at.GetTop()) + "-" +
                         std::to_string(at.GetRight()) + "," + std::to_string(at.GetBottom()));
            EXPECT_GT(at.GetLeft(), left + 1);
            EXPECT_LT(at.GetRight(), right - 1);
            EXPECT_GE(at.GetTop(), top);
            EXPECT_LE(at.GetBottom(), bottom);
            const int middle = at.GetTop() + at.GetHeight() / 2;
            EXPECT_TRUE(IsDark(image, right, middle) || IsDark(image, right - 1, middle)) << "the line on the right";
            EXPECT_TRUE(LightBetween(image, at.GetRight(), right, middle)) << "room before the line on the right";
            EXPECT_TRUE(LightBetween(image, left, at.GetLeft(), middle)) << "room after the line on the left";
        }
        EXPECT_EQ(boxes, 3);
    }
    Close(frame);
}
