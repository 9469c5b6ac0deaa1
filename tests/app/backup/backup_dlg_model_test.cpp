/*
 * Checks the company list behind the backup dialog: which folders it takes in, their order, and
 * the keys a selection yields. SetUp makes four folders, fills the model once from them, and the
 * tests then read the list or change the selection.
 */
#include <gtest/gtest.h>

#include "app/backup/backup_dlg_model.h"
#include "tests/app/backup/app_backup_test_support.h"

using namespace app_backup_test;

namespace {

// Keys in scan order: 111 "Örn AB", 222 "Alfa AB", 333 (no name, one closing).
class CBackupDlgModelTest : public CBackupTest
{
protected:
    void SetUp() override
    {
        CBackupTest::SetUp();
        MakeCompany("data", "111", "Örn AB");
        MakeCompany("data", "222", "Alfa AB");
        MakeClosing("data/333", "2025", "r");
        WriteFile("data/444/readme.txt", "neither company file nor closing");
        model.Fill(Path("data/"));
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : model.Entries())
            names.push_back(entry.name);
        return names;
    }

    CBackupDlgModel model;
};

TEST_F(CBackupDlgModelTest, ListsCompaniesSortedByName)
{
    // The keys stay in scan order while the entries are sorted. Folder 333 has no company file, so
    // its key serves as its name and sorts before the letters.
    EXPECT_EQ(model.companyKeys, "111\t222\t333");
    EXPECT_EQ(Names(), (std::vector<std::string>{"333", "Alfa AB", "Örn AB"}));
}

TEST_F(CBackupDlgModelTest, SelectionGivesKeysInListOrderAndAllGivesEmpty)
{
    model.SetSelected(1, true); // Alfa AB, key 222
    model.SetSelected(2, true); // Örn AB, key 111
    EXPECT_EQ(model.MakeSelectedKeys(), "222\t111");
    model.SelectAll();
    EXPECT_TRUE(model.IsOkEnabled());
    // A full selection gives an empty string, which a backup reads as all companies.
    EXPECT_EQ(model.MakeSelectedKeys(), "");
    model.SelectNone();
    EXPECT_FALSE(model.IsOkEnabled());
}

TEST_F(CBackupDlgModelTest, CurrentCompanyIsTheOnlySelectionWhenListed)
{
    model.SelectAll();
    model.SelectCompany("222");
    EXPECT_EQ(model.SelectedCount(), 1u);
    EXPECT_TRUE(model.IsSelected(1));
    // A key that is not listed still clears the earlier selection.
    model.SelectCompany("999");
    EXPECT_EQ(model.SelectedCount(), 0u);
    EXPECT_FALSE(model.IsOkEnabled());
}

} // namespace
