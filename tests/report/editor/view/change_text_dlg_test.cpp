#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <wx/textctrl.h>

#include "report/editor/mall_texts.h"
#include "report/editor/view/change_text_dlg.h"
#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/base_dialog_model.h"
#include "util/value/app_support.h"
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
    int stored = 0;
    int asked = 0;
    std::string GetOwnText() override { return own; }
    std::string GetStandardText() override { return standard; }
    void OnTextChanged() override { ++notified; }
    void SetOwnText(const std::string& text) override
    {
        own = text;
        ++stored;
    }
    bool BeginChange() override
    {
        ++asked;
        return mayChange;
    }
};
} // namespace

// A change of letter case only is a change: stored, and the holder told.
TEST(ChangeTextDlgTest, ACaseOnlyChangeIsStored)
{
    CHolder holder;
    auto* dialog = CChangeTextDlg::Open(nullptr, "Aktiekapital", false, holder);
    EXPECT_EQ(dialog->GetStandardTextShown(), "Aktiekapital"); // the default for a holder without one
    ASSERT_TRUE(dialog->MayChange());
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
    auto* dialog = CChangeTextDlg::Open(nullptr, "Standard", true, holder);
    EXPECT_EQ(dialog->GetStandardTextShown(), "Eget kapital");
    dialog->Save();
    EXPECT_EQ(holder.stored, 0);
    EXPECT_FALSE(dialog->IsChanged());
    dialog->Destroy();
    CHolder locked;
    locked.mayChange = false;
    auto* refused = CChangeTextDlg::Open(nullptr, "", false, locked);
    EXPECT_FALSE(refused->MayChange());
    EXPECT_FALSE(refused->IsChanged());
    refused->Destroy();
    windowtest::ProcessEvents();
    EXPECT_FALSE(RunChangeTextDialog(nullptr, "x", false, nullptr));
}

// The own text keeps at most 1024 characters, 2048 for a long text.
TEST(ChangeTextDlgTest, OwnTextsAreCutToTheirLimit)
{
    for (const bool longText : {false, true})
    {
        CHolder holder;
        auto* dialog = CChangeTextDlg::Open(nullptr, "", longText, holder);
        ASSERT_TRUE(dialog->MayChange());
        dialog->GetOwnTextCtrl()->SetValue(wxString(std::string(3000, 'a')));
        dialog->Save();
        EXPECT_EQ(holder.own.size(), longText ? 2048u : 1024u);
        dialog->Destroy();
    }
    windowtest::ProcessEvents();
}

// A change that comes without a key (a paste, a drop, a middle click) asks
// for the right to change as a key does: refused, the text is put back.
TEST(ChangeTextDlgTest, AChangeWithoutAKeyAsksFirst)
{
    for (const bool mayChange : {false, true})
    {
        SCOPED_TRACE(mayChange);
        CHolder holder;
        holder.mayChange = mayChange;
        auto* dialog = CChangeTextDlg::Open(nullptr, "", false, holder);
        dialog->GetOwnTextCtrl()->SetValue("Inklistrad text");
        EXPECT_EQ(holder.asked, 1);
        EXPECT_EQ(dialog->IsChanged(), mayChange);
        EXPECT_EQ(dialog->GetOwnTextCtrl()->GetValue().utf8_string(), mayChange ? "Inklistrad text" : "aktiekapital");
        dialog->Save();
        EXPECT_EQ(holder.own, mayChange ? "Inklistrad text" : "aktiekapital");
        dialog->Destroy();
    }
    windowtest::ProcessEvents();
}

// At the limit the text takes only as much of an insertion as fits, where
// it was made; what stood before and after it stays.
TEST(ChangeTextDlgTest, AnInsertionStopsAtTheLimit)
{
    CHolder holder;
    holder.own = std::string(510, 'a') + std::string(510, 'b');
    auto* dialog = CChangeTextDlg::Open(nullptr, "", false, holder);
    ASSERT_TRUE(dialog->MayChange());
    dialog->GetOwnTextCtrl()->SetValue(std::string(510, 'a') + "0123456789" + std::string(510, 'b'));
    EXPECT_EQ(dialog->GetOwnTextCtrl()->GetValue().utf8_string(),
              std::string(510, 'a') + "0123" + std::string(510, 'b'));
    EXPECT_EQ(dialog->GetOwnTextCtrl()->GetInsertionPoint(), 514);
    dialog->Destroy();
    windowtest::ProcessEvents();
}

// A row of the template texts shows the table's standard text and what the
// row means; any other row its own standard text and no meaning. The file
// is read once it is there (Windows-1252 too, CR LF line ends).
TEST(ChangeTextDlgTest, TemplateRowsShowTheirMeaning)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("k3malltexts_" + std::to_string(::getpid()) + ".mal");
    std::ofstream(file, std::ios::binary) << "Aktiekapital\tAktiekapital\tAktiekapital\tBolagets registrerade kapital\r\n"
                                          << "\r\n"
                                          << "Reservfond\tReservfond\tReservfond\tBundet eget kapital för förluster\r\n";
    SetMallTextsPath(file.string());

    CHolder holder; // no standard text of its own: the default is looked up
    auto* dialog = CChangeTextDlg::Open(nullptr, "Aktiekapital", false, holder, true);
    EXPECT_EQ(dialog->GetStandardTextShown(), "Aktiekapital");
    EXPECT_EQ(dialog->GetRowMeaningShown(), "Bolagets registrerade kapital");
    dialog->Destroy();
    CHolder reserve;
    reserve.standard = "Reservfond";
    dialog = CChangeTextDlg::Open(nullptr, "Reservfond", false, reserve, true);
    EXPECT_EQ(dialog->GetRowMeaningShown(), "Bundet eget kapital för förluster");
    dialog->Destroy();
    CHolder other;
    other.standard = "Övriga skulder";
    dialog = CChangeTextDlg::Open(nullptr, "Skulder", false, other, true);
    EXPECT_EQ(dialog->GetStandardTextShown(), "Övriga skulder");
    EXPECT_EQ(dialog->GetRowMeaningShown(), "");
    dialog->Destroy();
    windowtest::ProcessEvents();
    SetMallTextsPath({});
    std::filesystem::remove(file);
}

// The window's place and size are kept when it closes and taken again the
// next time it opens.
TEST(ChangeTextDlgTest, TheWindowsPlaceIsRemembered)
{
    const std::filesystem::path ini =
        std::filesystem::temp_directory_path() / ("change_text_" + std::to_string(::getpid()) + ".ini");
    std::filesystem::remove(ini);
    CAppSupport support;
    support.m_settingsFilePath = ini.string();
    support.m_settingsSectionName = "Tamrell";
    CAppSupport* const before = GetAppSupport();
    SetAppSupport(&support);
    CHolder holder;
    auto* dialog = CChangeTextDlg::Open(nullptr, "", false, holder);
    dialog->GetDialogWindow()->SetSize(60, 50, 640, 430);
    const wxSize size = dialog->GetDialogWindow()->GetSize();
    dialog->Destroy();
    windowtest::ProcessEvents();
    const std::optional<SRect> saved =
        ParseDialogPos(GetLibProfileString(DialogPosKey(CChangeTextDlg::kTemplateId), ""));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Width(), size.GetWidth());
    EXPECT_EQ(saved->Height(), size.GetHeight());
    dialog = CChangeTextDlg::Open(nullptr, "", false, holder);
    EXPECT_EQ(dialog->GetDialogWindow()->GetSize(), size);
    dialog->Destroy();
    windowtest::ProcessEvents();
    SetAppSupport(before);
    std::filesystem::remove(ini);
}
