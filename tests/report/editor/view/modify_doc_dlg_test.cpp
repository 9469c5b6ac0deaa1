// The group boxes of the document dialog and what each of them holds.

#include "report/editor/view/modify_doc_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/modify_doc_model.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"

TEST(DocumentDialogLayout, EachGroupBoxCarriesItsCaptionAndItsControls)
{
    CReportCtrl report;
    ASSERT_TRUE(report.LoadDataFile(TAMRELL_TEST_DATA_DIR "/report/data_k2.txt"));
    ardlgtest::CFirstDocumentModel doc(report);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(900, 760));
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* page = new CModifyDocDlg(doc.model, false);
    ASSERT_TRUE(page->Create(frame));
    frame->GetSizer()->Add(page, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();

    auto boxCalled = [&](const char* caption) -> wxStaticBox* {
        for (wxWindow* child : page->GetChildren())
            if (auto* box = dynamic_cast<wxStaticBox*>(child))
                if (box->GetLabel().utf8_string() == caption)
                    return box;
        return nullptr;
    };
    const struct
    {
        const char* caption;
        wxWindow* inside;
        wxWindow* outside;
    } cases[] = {
        {"Här anger du dokumentets egenskaper i trädet. ", page->GetHeadingBox(),
         page->GetCheck(CModifyDocDlg::kIdTable)},
        {"Här anger du vilka delar dokumentet består av", page->GetCheck(CModifyDocDlg::kIdTable),
         page->GetPlaceBox()},
        {"Utskriftsegenskaper", page->GetCheck(CModifyDocDlg::kIdPageHeader), page->GetHeadingBox()},
        {"Här anger du till vilken rad i balans-/ och resultaträkning som noten är kopplad till",
         page->GetNoteLinksBox(), page->GetHeadingBox()},
    };
    for (const auto& c : cases)
    {
        wxStaticBox* box = boxCalled(c.caption);
        ASSERT_NE(box, nullptr) << c.caption;
        EXPECT_TRUE(box->GetRect().Contains(c.inside->GetRect())) << c.caption;
        EXPECT_FALSE(box->GetRect().Intersects(c.outside->GetRect())) << c.caption;
    }
    EXPECT_TRUE(boxCalled("Här anger du dokumentets egenskaper i trädet. ")->GetRect().Contains(page->GetPlaceBox()->GetRect()));
    frame->Destroy();
    windowtest::ProcessEvents();
}
