/*
 * Lists and deletes companies and closings in a folder tree written to disk. The fixture writes a
 * stand-alone test company, adds folders that must not be offered, and installs a presenter that
 * takes its answers from a script and keeps the boxes shown. The tests pass these paths to the
 * deletion functions, then check both the recorded texts and the file system. The rights check at
 * the end needs no folders.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "closing/bokf_data.h"
#include "app/delete_entries.h"
#include "tests/app/startup/test_company.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

namespace
{
class DeleteEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so nothing is deleted from a
        // half-written company.
        ASSERT_TRUE(m_company.Written());
        // Folders without their marker files are not companies or closings.
        fs::create_directories(CompanyFolder() + "Tom/bin");
        fs::create_directories(m_company.DataFolder() + "/000000-0000");
    }
    // Ends in a slash, unlike DataFolder(), because EntryPath() is compared with it character for
    // character.
    std::string CompanyFolder() const { return m_company.DataFolder() + "/556677-8899/"; }
    std::string ClosingFolder() const { return CompanyFolder() + "Bokslut 2025/"; }
    // Searches all boxes since the list was last cleared, so a text from an earlier step still
    // counts.
    bool Saw(const std::string& part) const
    {
        for (const CMessageBoxRequest& box : m_presenter.boxes)
        {
            if (box.text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    CTestCompanyFolder m_company{CTestCompanyFolder::ELayout::StandAlone};
    CScriptedPresenter m_presenter;
    // Holds a pointer to m_presenter and is therefore declared after it: members are destroyed in
    // reverse order.
    CScopedMessagePresenter m_scoped{&m_presenter};
    CBokfData m_noneOpen;
};
} // namespace

TEST_F(DeleteEntriesTest, OffersOnlyFoldersWithTheirMarkerFile)
{
    const auto closings = deletion::ListEntries(CompanyFolder(), true);
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_EQ(closings[0].shown, "Bokslut 2025");
    EXPECT_EQ(closings[0].key, "Bokslut 2025");

    const auto companies = deletion::ListEntries(m_company.DataFolder(), false);
    ASSERT_EQ(companies.size(), 1u);
    // A company is shown as name, tab and number, but its key is the number alone, which
    // EntryPath() turns back into the folder.
    EXPECT_EQ(companies[0].shown, "Testab\t556677-8899");
    EXPECT_EQ(companies[0].key, "556677-8899");

    EXPECT_EQ(deletion::EntryPath(m_company.DataFolder() + "/", "556677-8899"), CompanyFolder());
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(deletion::ListEntries(m_company.DataFolder() + "/saknas", true).empty());
}

TEST_F(DeleteEntriesTest, DeletesOnlyWhatTheUserConfirms)
{
    m_presenter.answers = {2}; // Avbryt
    EXPECT_FALSE(deletion::DeleteEntry(ClosingFolder(), true, m_noneOpen));
    EXPECT_TRUE(fs::exists(ClosingFolder()));
    EXPECT_TRUE(Saw("Ska tamrellet 'Bokslut 2025' tas bort?"));

    // One answer for the question and one for the message that follows the removal.
    m_presenter.answers = {1, 1};
    EXPECT_TRUE(deletion::DeleteEntry(ClosingFolder(), true, m_noneOpen));
    EXPECT_FALSE(fs::exists(ClosingFolder()));
    EXPECT_TRUE(Saw("Tamrellet borttaget."));
    EXPECT_TRUE(deletion::ListEntries(CompanyFolder(), true).empty());

    m_presenter.answers = {1, 1};
    EXPECT_TRUE(deletion::DeleteEntry(CompanyFolder(), false, m_noneOpen));
    EXPECT_TRUE(Saw("Ska företaget 'Testab' tas bort?"));
    EXPECT_FALSE(fs::exists(CompanyFolder()));
}

TEST_F(DeleteEntriesTest, OpenOrLockedClosingsStay)
{
    CBokfData open;
    open.Environment().closingFolder = ClosingFolder();
    open.Environment().automationServer = true;
    ASSERT_TRUE(open.LockFolder());
    open.SetOpen(true);

    // Neither the open closing nor the company holding it.
    for (const auto& [path, isClosing] : {std::pair{ClosingFolder(), true}, std::pair{CompanyFolder(), false}})
    {
        m_presenter.boxes.clear();
        m_presenter.answers = {1, 1};
        EXPECT_FALSE(deletion::DeleteEntry(path, isClosing, open)) << path;
        EXPECT_TRUE(Saw("är öppet och kan inte tas bort")) << path;
        EXPECT_TRUE(fs::exists(ClosingFolder() + "bin/BlkData.bin"));
    }

    // Held by someone else (the lock without this program's open closing).
    m_presenter.boxes.clear();
    m_presenter.answers = {1, 1};
    // The lock lies one level down, in the closing's folder, and still stops the removal of the
    // whole company.
    EXPECT_FALSE(deletion::DeleteEntry(CompanyFolder(), false, m_noneOpen));
    EXPECT_TRUE(Saw("används av någon annan"));
    EXPECT_TRUE(fs::exists(ClosingFolder() + "bin/BlkData.bin"));
    open.SetOpen(false);
    open.UnlockFolder();
}

TEST(DeleteRights, StandAloneOrWritableStartData)
{
    EXPECT_TRUE(deletion::MayDelete(true, 0));
    EXPECT_TRUE(deletion::MayDelete(false, 1));
    EXPECT_FALSE(deletion::MayDelete(false, 0));
}
