// The extended dialog binds plain check boxes and radio buttons to values
// once the library's controls are installed: the check box is taken over in
// its place, a click is asked for and stored, and a value set by the program
// shows at once.
#include <gtest/gtest.h>

#include <vector>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "tests/support/button_press.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/check_button.h"
#include "ui/ctrl/ctrl_bindings.h"
#include "ui/dialog/extended_dialog.h"
#include "util/value/int_value.h"

namespace
{
constexpr int kCheckId = 1500;
constexpr int kFirstRadio = 1510;

// A dialog whose code builds its controls: a check box and three radio
// buttons in a sizer.
class CChoicesDialog : public CPDialog2
{
public:
    explicit CChoicesDialog(wxWindow* parent)
    {
        CreateWindow(parent);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxCheckBox(this, kCheckId, "Avrunda till hela kronor"), 0, wxALL, 3);
        for (int i = 0; i < 3; ++i)
            sizer->Add(new wxRadioButton(this, kFirstRadio + i, wxString::Format("Val %d", i), wxDefaultPosition,
                                         wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                       0, wxALL, 3);
        SetSizer(sizer);
    }
    bool OnCtrlMayInput(int ctrlId, int) override { return ctrlId != refusedId; }
    void OnCtrlInputDone(int ctrlId, int code) override
    {
        CPDialog2::OnCtrlInputDone(ctrlId, code);
        done.push_back(ctrlId);
    }

    int refusedId = 0;
    std::vector<int> done;
};

class CtrlBindingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallCtrlBindings();
        frame = new wxFrame(nullptr, wxID_ANY, "Val", wxDefaultPosition, wxSize(300, 200));
        dialog = new CChoicesDialog(frame);
        frame->Show();
        windowtest::ProcessEvents();
    }
    void TearDown() override
    {
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    // Button id and value pairs of the three radio buttons, ended by -1.
    static std::vector<int> Pairs() { return {kFirstRadio, 0, kFirstRadio + 1, 2, kFirstRadio + 2, 5, -1}; }
    wxRadioButton* Radio(int i) const { return dynamic_cast<wxRadioButton*>(dialog->FindWindow(kFirstRadio + i)); }

    wxFrame* frame = nullptr;
    CChoicesDialog* dialog = nullptr;
};

TEST_F(CtrlBindingsTest, ACheckBoxIsTakenOverInItsPlaceAndStoresItsClicks)
{
    wxWindow* plain = dialog->FindWindow(kCheckId);
    const wxSizerItem* slot = dialog->GetSizer()->GetItem(plain);
    ASSERT_NE(slot, nullptr);
    CDInt rounding(1);
    ASSERT_TRUE(dialog->ConnectCtrl(rounding, kCheckId));
    auto* box = dynamic_cast<CPCheckButton*>(dialog->FindWindow(kCheckId));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(dialog->GetSizer()->GetItem(box), dialog->GetSizer()->GetItem(static_cast<size_t>(0)));
    EXPECT_EQ(box->GetLabel(), "Avrunda till hela kronor");
    EXPECT_TRUE(box->GetValue()) << "the bound value shows";
    EXPECT_EQ(dialog->GetCtrlConnector(kCheckId), static_cast<CPCtrlConnector*>(&rounding));

    windowtest::ClickCheckBox(*dialog, kCheckId);
    EXPECT_EQ(rounding.GetValue(), 0);
    EXPECT_EQ(dialog->done, std::vector<int>{kCheckId});
    rounding = 1;
    EXPECT_TRUE(box->GetValue());

    // A refused click leaves the value and shows it again.
    dialog->refusedId = kCheckId;
    windowtest::ClickCheckBox(*dialog, kCheckId);
    EXPECT_EQ(rounding.GetValue(), 1);
    EXPECT_TRUE(box->GetValue());
    EXPECT_EQ(dialog->done.size(), 1u);

    // Bound again, the library box stays and takes the new value.
    CDInt other(0);
    ASSERT_TRUE(dialog->ConnectCtrl(other, kCheckId));
    EXPECT_EQ(dialog->FindWindow(kCheckId), box);
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(rounding.GetCtrl(), nullptr);
}

TEST_F(CtrlBindingsTest, ARadioGroupStoresTheValueOfTheClickedButton)
{
    CDInt choice(2);
    const std::vector<int> pairs = Pairs();
    ASSERT_TRUE(dialog->ConnectRadioGroup(choice, pairs.data()));
    EXPECT_TRUE(Radio(1)->GetValue());

    windowtest::ClickRadio(*dialog, kFirstRadio + 2);
    EXPECT_EQ(choice.GetValue(), 5);
    EXPECT_EQ(dialog->done, std::vector<int>{kFirstRadio + 2});
    // The checked button clicked again changes nothing.
    windowtest::ClickRadio(*dialog, kFirstRadio + 2);
    EXPECT_EQ(dialog->done.size(), 1u);

    dialog->refusedId = kFirstRadio;
    windowtest::ClickRadio(*dialog, kFirstRadio);
    EXPECT_EQ(choice.GetValue(), 5);
    EXPECT_TRUE(Radio(2)->GetValue());
    EXPECT_FALSE(Radio(0)->GetValue());

    // A value set by the program checks its button.
    choice = 0;
    EXPECT_TRUE(Radio(0)->GetValue());
    EXPECT_FALSE(Radio(2)->GetValue());
}

TEST_F(CtrlBindingsTest, WhatCannotBeBoundIsRefused)
{
    CDInt choice(0);
    // Twenty pairs are one too many; a check box is no radio button.
    std::vector<int> tooMany;
    for (int i = 0; i < 20; ++i)
        tooMany.insert(tooMany.end(), {kFirstRadio, i});
    tooMany.push_back(-1);
    EXPECT_FALSE(dialog->ConnectRadioGroup(choice, tooMany.data()));
    const int wrongKind[] = {kCheckId, 0, -1};
    EXPECT_FALSE(dialog->ConnectRadioGroup(choice, wrongKind));
    EXPECT_FALSE(dialog->ConnectCtrl(choice, kFirstRadio));
    EXPECT_EQ(choice.GetCtrl(), nullptr);

    // Without the library's controls installed nothing is bound.
    CPDialog2::s_checkButtonFactory = nullptr;
    CPDialog2::s_radioGroupFactory = nullptr;
    const std::vector<int> pairs = Pairs();
    EXPECT_FALSE(dialog->ConnectCtrl(choice, kCheckId));
    EXPECT_FALSE(dialog->ConnectRadioGroup(choice, pairs.data()));
    InstallCtrlBindings();
    EXPECT_TRUE(dialog->ConnectRadioGroup(choice, pairs.data()));
}
} // namespace
