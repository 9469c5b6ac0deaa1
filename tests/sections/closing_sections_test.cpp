#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "sections/closing_sections.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "company/fordelnings_nyckel.h"
#include "report/ctrl/report_closing_link.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "transactions/actions/actions_section.h"
#include "transactions/vouchers/trans_section.h"

namespace
{
class ProgramSectionsTest : public CTempFolderTest
{
protected:
    std::string Folder() { return Path("Bokslut") + "/"; }

    // Saves a closing with something in every section it registers.
    void SaveFilledClosing()
    {
        CBokfData closing;
        CClosingSections sections(closing, std::string());
        ASSERT_TRUE(sections.IsComplete());
        ASSERT_TRUE(std::filesystem::create_directories(Folder() + "bin"));
        closing.Environment().closingFolder = Folder();
        closing.Environment().automationServer = true;
        ASSERT_TRUE(closing.LockFolder());
        closing.SetOpen(true);
        closing.m_closingName = "Bokslut";
        closing.m_yearEnd[0].Parse("2025-12-31");
        // The templates a new closing starts from.
        BrRr().templateFolder = TAMRELL_TEMPLATE_FOLDER;
        ASSERT_NE(LoadBrRrTemplates(true, true, true), 0);
        CKonto* konto = sections.Accounts().GetOrCreateKonto(1930);
        konto->m_namn = "Företagskonto";
        CTrans* voucher = sections.Transactions().ImportedVouchers().NewTrans(nullptr);
        voucher->series = "A";
        voucher->number = 7;
        voucher->text = "Hyra";
        auto post = std::make_unique<CAtgardPost>();
        post->number = 3;
        post->text = "Stäm av kassan";
        sections.Actions().General().AddPost(std::move(post));
        sections.AllocationKeys().GetKeys().front().SetHeading("Egen nyckel");
        ASSERT_TRUE(closing.Save(CStandardGetBin(Folder())));
        closing.Clear();
        closing.UnlockFolder();
    }

    int Open(CBokfData& closing)
    {
        CClosingOpenRequest request;
        request.closingFolder = Folder();
        request.interactive = false;
        request.silent = true;
        request.allowOtherMode = true;
        return OpenClosingFolder(closing, request);
    }

    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scope{&m_presenter};
};

TEST_F(ProgramSectionsTest, EveryPartComesBackFromTheSavedClosing)
{
    SaveFilledClosing();
    CBokfData closing;
    CClosingSections sections(closing, std::string());
    ASSERT_EQ(Open(closing), kReadOk);
    // A closing without a report and without installed templates opens
    // without a word about the template.
    EXPECT_TRUE(m_presenter.boxes.empty());
    ASSERT_NE(sections.Accounts().FindKonto(1930), nullptr);
    EXPECT_EQ(sections.Accounts().FindKonto(1930)->m_namn, "Företagskonto");
    ASSERT_EQ(sections.Transactions().ImportedVouchers().GetCount(), 1);
    EXPECT_EQ(sections.Transactions().ImportedVouchers().GetTransByPosition(0)->text, "Hyra");
    ASSERT_FALSE(sections.AllocationKeys().GetKeys().empty());
    EXPECT_EQ(sections.AllocationKeys().GetKeys().front().GetHeading(), "Egen nyckel");
    EXPECT_GT(BrRr().balanceSheet.GetCount(), 0);
    closing.Clear();
    closing.UnlockFolder();
}

// The sections lie back to back without lengths: a closing read without them
// reads the closing fields and stops, so a cut file can pass as a whole one.
// With the sections a cut record file is refused and nothing stays open.
TEST_F(ProgramSectionsTest, ACutRecordFileDoesNotOpen)
{
    SaveFilledClosing();
    const std::filesystem::path record = Folder() + "bin/" + kRecordFileName;
    std::filesystem::resize_file(record, std::filesystem::file_size(record) * 3 / 4);
    CBokfData closing;
    CClosingSections sections(closing, std::string());
    EXPECT_NE(Open(closing), kReadOk);
    EXPECT_FALSE(closing.IsOpen());
    EXPECT_FALSE(closing.IsLockHeld());
}

// Two sets on two closings: each closing keeps its own account store, and
// taking one set away leaves the other's parts in place.
TEST_F(ProgramSectionsTest, SetsOfTwoClosingsStayApart)
{
    CBokfData first;
    CBokfData second;
    CClosingSections firstSections(first, std::string());
    {
        CClosingSections secondSections(second, std::string());
        EXPECT_NE(&firstSections.Accounts(), &secondSections.Accounts());
        EXPECT_EQ(second.Hooks().transactions, &secondSections.Transactions());
    }
    EXPECT_EQ(second.Hooks().transactions, nullptr);
    EXPECT_EQ(second.Hooks().accounts, nullptr);
    for (IClosingSideFile* slot : second.Hooks().sideFiles)
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(first.Hooks().accounts, &firstSections.Accounts());
    EXPECT_EQ(first.Hooks().transactions, &firstSections.Transactions());
}
} // namespace

#include "closing/settings/app_settings.h"
#include "report/ctrl/report_closing_link.h"

namespace
{
// A second start in one process (another user's settings, a test after a
// test) reads the report templates of its own settings, not the first's.
TEST_F(ProgramSectionsTest, TheProgramsReportReadsTheTemplatesOfTheLatestSettings)
{
    auto settingsAt = [this](const std::string& name) {
        CAppFolderRoots roots;
        roots.commonData = Path(name) + "/common/";
        roots.userSettings = Path(name) + "/config/";
        return CAppSettings(roots, Path(name) + "/s.ini", "TRVX Tamrell");
    };
    const CAppSettings first = settingsAt("forsta");
    const CAppSettings second = settingsAt("andra");
    CClosingSections& sections = RegisterProgramClosingSections(first);
    EXPECT_EQ(sections.Report().GetTemplateFilePath("ardokk2.mal"), Path("forsta") + "/common/2025/mall/ardokk2.mal");
    EXPECT_EQ(&RegisterProgramClosingSections(second), &sections);
    EXPECT_EQ(sections.Report().GetTemplateFilePath("ardokk2.mal"), Path("andra") + "/common/2025/mall/ardokk2.mal");
}

// A report stored before its texts had English twins (record version 132 or
// lower) gets them from the templates' English text file while its closing is
// read; a newer report keeps the English it has.
TEST_F(ProgramSectionsTest, TheReportOfAnOldClosingIsTranslatedWhenRead)
{
    const std::string templates = Path("mall") + "/";
    std::filesystem::create_directories(templates);
    std::ofstream(templates + "ardoctexts.mal", std::ios::binary)
        << "F\xf6rvaltningsber\xe4ttelse\tDirectors' report\r\nV\xe5r text\tOur text\r\n";
    for (const int version : {132, 133})
    {
        CBokfData closing;
        CClosingSections sections(closing, templates);
        auto doc = std::make_unique<CReportDoc>("Årsredovisning");
        auto heading = std::make_unique<CReportRub>("Förvaltningsberättelse");
        heading->SetLevel(1);
        heading->SetSwedishText("Förvaltningsberättelse");
        auto alt = std::make_unique<CReportAlt>("Standard");
        auto body = std::make_unique<CRepText>();
        body->SetSwedishText("Vår text");
        alt->AddText(std::move(body));
        heading->SetActiveAlt(std::move(alt));
        doc->AppendHeading(std::move(heading));
        sections.Report().Ctrl().AdoptDataDocument(std::move(doc));
        ASSERT_NE(closing.Hooks().conversion, nullptr);
        ASSERT_TRUE(closing.Hooks().conversion->ConvertAfterRead(version));
        CReportRub* read = sections.Report().Ctrl().GetDataDoc()->GetHeading(0);
        const auto* text = static_cast<const CRepText*>(read->PeekActiveAlt()->GetPart(0));
        EXPECT_EQ(read->GetEnglishText(), version == 132 ? "Directors' report" : "") << version;
        EXPECT_EQ(text->GetEnglishText(), version == 132 ? "Our text" : "") << version;
    }
}
} // namespace
