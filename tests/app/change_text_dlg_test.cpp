/*
 * Tests the dialog that edits a holder's own text next to a standard text. A fake holder supplies
 * both texts, can refuse the change and counts the calls it gets back. The dialogs built here are
 * not run modally: a test fills the edit field, calls Save and then reads the holder and the
 * dialog's state.
 */
#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "app/mainframe/change_text_dlg.h"
#include "tests/support/window_test.h"

namespace
{
class CHolder : public IChangeTextHolder
{
public:
    std::string own = "aktiekapital";
    std::string standard;
    bool mayChange = true;
    int notified = 0;
    // Counts the calls apart from the text, so a test can tell that nothing was stored even where
    // the text would look the same.
    int stored = 0;
    std::string GetOwnText() override { return own; }
    std::string GetStandardText() override { return standard; }
    void OnTextChanged() override { ++notified; }
    void SetOwnText(const std::string& text) override
    {
        own = text;
        ++stored;
    }
    bool BeginChange() override { return mayChange; }
};
} // namespace

// A change of letter case only is a change: stored, and the holder told.
TEST(ChangeTextDlgTest, ACaseOnlyChangeIsStored)
{
    CHolder holder;
    auto* dialog = new CChangeTextDlg(nullptr, "Aktiekapital", false, holder);
    EXPECT_EQ(dialog->GetStandardTextShown(), "Aktiekapital"); // the default for a holder without one
    ASSERT_TRUE(dialog->MayChange());
    // The typed text also equals the standard text on show, and is still stored as the holder's
    // own.
    dialog->GetOwnTextCtrl()->SetValue("Aktiekapital");
    dialog->Save();
    EXPECT_EQ(holder.own, "Aktiekapital");
    EXPECT_EQ(holder.stored, 1);
    EXPECT_EQ(holder.notified, 1);
    EXPECT_TRUE(dialog->IsChanged());
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    dialog->Destroy();
    windowtest::ProcessEvents();
}

TEST(ChangeTextDlgTest, AnUnchangedTextOrARefusedChangeStoresNothing)
{
    CHolder holder;
    holder.standard = "Eget kapital";
    auto* dialog = new CChangeTextDlg(nullptr, "Standard", true, holder);
    // The holder's standard text goes before the "Standard" passed to the constructor.
    EXPECT_EQ(dialog->GetStandardTextShown(), "Eget kapital");
    dialog->Save();
    EXPECT_EQ(holder.stored, 0);
    EXPECT_FALSE(dialog->IsChanged());
    dialog->Destroy();
    CHolder locked;
    locked.mayChange = false;
    auto* refused = new CChangeTextDlg(nullptr, "", false, locked);
    EXPECT_FALSE(refused->MayChange());
    EXPECT_FALSE(refused->IsChanged());
    refused->Destroy();
    windowtest::ProcessEvents();
    // Without a holder the answer is false.
    EXPECT_FALSE(RunChangeTextDialog(nullptr, "x", false, nullptr));
}

// The own text keeps at most 1024 characters, 2048 for a long text.
TEST(ChangeTextDlgTest, OwnTextsAreCutToTheirLimit)
{
    for (const bool longText : {false, true})
    {
        CHolder holder;
        auto* dialog = new CChangeTextDlg(nullptr, "", longText, holder);
        ASSERT_TRUE(dialog->MayChange());
        // 3000 is above both limits, so each round must cut. Plain ASCII keeps one byte per
        // character, which lets size() count characters.
        dialog->GetOwnTextCtrl()->SetValue(wxString(std::string(3000, 'a')));
        dialog->Save();
        EXPECT_EQ(holder.own.size(), longText ? 2048u : 1024u);
        dialog->Destroy();
    }
    windowtest::ProcessEvents();
}
