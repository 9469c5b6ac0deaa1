#include "ui/frame/program_icons.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <wx/image.h>

#include "ui/frame/frame_commands.h"

namespace
{
// How many pixels of the picture are not see-through.
int PaintedPixels(const wxBitmapBundle& bundle, const wxSize& size)
{
    const wxImage image = bundle.GetBitmap(size).ConvertToImage();
    int painted = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.HasAlpha() || image.GetAlpha(x, y) > 0)
                ++painted;
    return painted;
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

// Every SVG file of resources/icons is in the program, listed in the
// folder's README, and draws something at the sizes of a normal and a
// doubled screen.
TEST(ProgramIconsTest, EveryOwnIconIsEmbeddedListedAndDraws)
{
    const std::vector<std::string> names = programicons::OwnIconNames();
    ASSERT_FALSE(names.empty());
    const std::string readme = ReadText(std::string(TAMRELL_SOURCE_DIR) + "/resources/icons/README.md");
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        EXPECT_NE(readme.find("`" + name + ".svg`"), std::string::npos);
        const wxBitmapBundle icon = OwnIcon(name);
        ASSERT_TRUE(icon.IsOk());
        for (const wxSize size : {wxSize(16, 16), wxSize(32, 32)})
        {
            EXPECT_EQ(icon.GetBitmap(size).GetSize(), size);
            // A picture, not a blank square nor a filled one.
            const int painted = PaintedPixels(icon, size);
            EXPECT_GT(painted, size.x * size.y / 20);
            EXPECT_LT(painted, size.x * size.y);
        }
    }
    EXPECT_FALSE(OwnIcon("no-such-icon").IsOk());
}

// Each tool-bar button shows a picture of its own, and the pictures the
// header buttons' captions name are all there.
TEST(ProgramIconsTest, ToolBarButtonsAndCaptionsHavePictures)
{
    for (int id : kToolBarButtons)
    {
        if (id == 0 || id == cmd::kSearchBox)
            continue;
        SCOPED_TRACE(id);
        const wxBitmapBundle picture = ToolBarPicture(id, wxSize(19, 19));
        ASSERT_TRUE(picture.IsOk());
        EXPECT_GT(PaintedPixels(picture, wxSize(19, 19)), 19);
    }
    for (const char* name : {"BTNNEWTAMRELL", "BTNCHANGE", "KLARUTANTEXT|KLARUTANTEXTDISABLED", "BOLD_TEXT_BTN",
                             "ITALIC_TEXT_BTN|ITALIC_TEXT_BTN_DIS", "UNDERLINE_TEXT_BTN", "ATGARDER"})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CaptionPicture(name).IsOk());
    }
    EXPECT_FALSE(CaptionPicture("NO_SUCH_PICTURE").IsOk());
    for (EFindingPicture kind : {EFindingPicture::kError, EFindingPicture::kWarning, EFindingPicture::kInformation})
        EXPECT_GT(PaintedPixels(FindingPicture(kind), wxSize(16, 16)), 16);
}
