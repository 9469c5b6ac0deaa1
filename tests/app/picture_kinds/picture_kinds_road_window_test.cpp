// "Infoga bild ..." in a table of the annual report in the running program,
// with a test main that makes no picture kind known to the toolkit: what
// reads the pictures is the program's own registration. A JPEG goes into
// the table as a reference to its copy in the closing folder; a PNG and a
// GIF are read as pictures and refused for their type, never as pictures
// that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/wfstream.h>

#include "closing/bokf_data.h"
#include "report/editor/alt_grid_data.h"
#include "report/editor/view/alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/model/report_rub.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/window_test.h"

namespace fs = std::filesystem;

namespace
{
constexpr const char* kInsertPictureLabel = "Infoga bild ...";

bool HasTable(CReportRub& heading)
{
    CReportAlt* alt = heading.GetActiveAlt();
    for (int i = 0; alt && i < alt->GetPartCount(); ++i)
        if (alt->GetPart(i)->IsTable())
            return true;
    return false;
}

// A picture of a few pixels written by a decoder of the test's own, which
// the toolkit's list of picture kinds never hears of.
template <class Handler>
bool WritePicture(const fs::path& path)
{
    wxImage image(6, 4);
    image.SetRGB(wxRect(0, 0, 6, 4), 40, 90, 160);
    Handler handler;
    wxFileOutputStream out(wxString::FromUTF8(path.string()));
    return out.IsOk() && handler.SaveFile(&image, out, false) && out.Close();
}

// A GIF of one white pixel, as the format's description gives its bytes
// (the toolkit writes no GIF of its own without a palette).
bool WriteGif(const fs::path& path)
{
    static const unsigned char bytes[] = {'G',  'I',  'F',  '8',  '9',  'a',  1,    0,    1,    0,    0x80, 0,
                                          0,    0xff, 0xff, 0xff, 0,    0,    0,    ',',  0,    0,    0,    0,
                                          1,    0,    1,    0,    0,    2,    2,    'D',  1,    0,    ';'};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    return static_cast<bool>(out);
}

class PictureKindsRoadTest : public CRoadProgramTest
{
protected:
    // The report page with a table shown and the grid's cursor on an empty
    // cell whose context menu offers "Infoga bild ..." enabled.
    CArDlg* ShowEmptyTableCell()
    {
        auto* editor = dynamic_cast<CArDlg*>(OpenReportPage(CArDlg::kPageId));
        if (!editor)
            return nullptr;
        editor->SetReviewMode(false);
        for (int line = 0; line < static_cast<int>(editor->GetLines().size()); ++line)
        {
            CReportRub* heading = editor->GetLines()[static_cast<size_t>(line)].heading;
            if (!heading || !HasTable(*heading) || !editor->SelectLine(line))
                continue;
            windowtest::ProcessEvents();
            CAltGrid* grid = editor->GetGrid();
            if (!grid || !grid->IsShown())
                continue;
            // The grid's last row only takes a new row: the table's own rows.
            for (int r = 0; r + 1 < grid->GetNumberRows(); ++r)
                for (int c = 0; c < grid->GetNumberCols(); ++c)
                {
                    if (!grid->GetTableCellText(r, c).empty())
                        continue;
                    grid->SetGridCursor(r, c);
                    for (const CAltMenuItem& item : grid->MenuItems(r))
                        if (item.enabled && item.text == kInsertPictureLabel)
                        {
                            m_row = r;
                            m_col = c;
                            return editor;
                        }
                }
        }
        return nullptr;
    }
    // The user's choice of a file and then the menu entry.
    static void InsertThrough(CArDlg& editor, const std::string& file)
    {
        CArDlg::CDocumentDialogs dialogs;
        dialogs.choosePicture = [file] { return file; };
        editor.SetDocumentDialogs(dialogs);
        editor.GetGrid()->RunMenuCommand(AltGridCommand::kInsertPicture);
        windowtest::ProcessEvents();
    }
    int m_row = -1;
    int m_col = -1;
};
} // namespace

TEST_F(PictureKindsRoadTest, AJpegGoesIntoAReportTableAndPngAndGifAreReadAsPictures)
{
    InstallShippedTemplates();
    ASSERT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_JPEG), nullptr) << "the test main registers no picture kind";
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    CArDlg* editor = ShowEmptyTableCell();
    ASSERT_NE(editor, nullptr) << "no empty table cell offers " << kInsertPictureLabel;

    const fs::path pictures = m_company.Root() / "bilder";
    fs::create_directories(pictures);
    const fs::path jpeg = pictures / "logga.jpg";
    const fs::path png = pictures / "logga.png";
    const fs::path gif = pictures / "logga.gif";
    ASSERT_TRUE(WritePicture<wxJPEGHandler>(jpeg));
    ASSERT_TRUE(WritePicture<wxPNGHandler>(png));
    ASSERT_TRUE(WriteGif(gif));

    // PNG and GIF: read, and refused by their type; the cell stays empty.
    for (const fs::path& other : {png, gif})
    {
        SCOPED_TRACE(other.filename().string());
        m_presenter.boxes.clear();
        InsertThrough(*editor, other.string());
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, "Endast bilder av typen jpg och bmp kan användas.");
        EXPECT_TRUE(editor->GetGrid()->GetTableCellText(m_row, m_col).empty());
    }

    // The JPEG goes in: the cell refers to its copy in the closing folder.
    m_presenter.boxes.clear();
    InsertThrough(*editor, jpeg.string());
    std::string said;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        said += box.text + "\n";
    EXPECT_TRUE(m_presenter.boxes.empty()) << said;
    EXPECT_EQ(editor->GetGrid()->GetTableCellText(m_row, m_col), "#Bild1j#,100");
    EXPECT_TRUE(fs::exists(fs::path(GetClosing().Environment().closingFolder) / "Bild1j.jpg"));
    GetClosing().SetModified(false);
}

// The grid's last row only takes a new row of the table: there "Infoga
// bild ..." is offered disabled, and the command run anyway says why and
// copies nothing into the closing folder.
TEST_F(PictureKindsRoadTest, TheNewRowOfATableTakesNoPicture)
{
    InstallShippedTemplates();
    ASSERT_NE(Start(), nullptr);
    CArDlg* editor = ShowEmptyTableCell();
    ASSERT_NE(editor, nullptr) << "no table on the report page";
    CAltGrid* grid = editor->GetGrid();
    const int newRow = grid->GetNumberRows() - 1;
    grid->SetGridCursor(newRow, 0);
    bool offered = false;
    for (const CAltMenuItem& item : grid->MenuItems(newRow))
        if (item.text == kInsertPictureLabel)
        {
            offered = true;
            EXPECT_FALSE(item.enabled) << "enabled on the row for a new one";
        }
    EXPECT_TRUE(offered);

    const fs::path jpeg = m_company.Root() / "logga.jpg";
    ASSERT_TRUE(WritePicture<wxJPEGHandler>(jpeg));
    const fs::path folder = GetClosing().Environment().closingFolder;
    const auto filesIn = [&folder] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = filesIn();
    const int rows = grid->GetNumberRows();
    m_presenter.boxes.clear();
    InsertThrough(*editor, jpeg.string());
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "En bild kan bara infogas i en cell i tabellens rader.");
    EXPECT_EQ(filesIn(), before) << "a picture was copied that no cell takes";
    EXPECT_EQ(grid->GetNumberRows(), rows);
    EXPECT_TRUE(grid->GetTableCellText(newRow, 0).empty());
}
