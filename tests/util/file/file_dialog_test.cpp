#include "util/file/file_dialog.h"

#include "tests/util/file/scripted_presenter.h"
#include "util/value/app_support.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
TEST(FileDialogFilters, DefaultExtensionSelectsItsEntry)
{
    const std::string filter = "PDF-filer (*.pdf)|*.pdf|Alla filer (*.*)|*.*||";
    EXPECT_EQ(FindFilterIndex("*.pdf", filter), 0);
    EXPECT_EQ(FindFilterIndex("*.*", filter), 1);
    EXPECT_EQ(FindFilterIndex("*.PDF", filter), 0);
    EXPECT_EQ(FindFilterIndex("*.sie", filter), -1);
    EXPECT_EQ(FindFilterIndex("", filter), -1);
    EXPECT_EQ(FindFilterIndex("*.pdf", ""), -1);

    const CFilterEntries entries = SplitFilter(filter);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].first, "Alla filer (*.*)");
    EXPECT_EQ(entries[1].second, "*.*");
    EXPECT_EQ(SplitFilter("Mappar|*.~~xx~~||||").size(), 1u);
}

class CScriptedChooser : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest&) override { return false; }
    bool ChooseFolder(const std::string& initialFolder, const std::string& caption, std::string& chosen) override
    {
        starts.push_back(initialFolder);
        captions.push_back(caption);
        if (answers.empty())
            return false;
        chosen = answers.front();
        answers.pop_front();
        return true;
    }
    std::deque<std::string> answers;
    std::vector<std::string> starts, captions;
};

class CDataFolderSupport : public CAppSupport
{
public:
    std::string GetDefaultDataFolder() const override { return folder; }
    std::string folder;
};

class FileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("file_dialog_test_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        support.folder = (root / "Data").string() + "/";
        SetAppSupport(&support);
        SetFileDialogPresenter(&chooser);
    }
    void TearDown() override
    {
        SetFileDialogPresenter(nullptr);
        SetAppSupport(nullptr);
        fs::remove_all(root);
    }
    fs::path root;
    CDataFolderSupport support;
    CScriptedChooser chooser;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(FileDialogTest, RequestsHaveLegalNamesAndExistingFolders)
{
    const std::string folder = (root / "ny" / "mapp").string();
    const CFileDialogRequest request =
        MakeFileDialogRequest(false, "*.pdf", "a:b.pdf", "PDF-filer (*.pdf)|*.pdf|Alla filer (*.*)|*.*||", folder);
    EXPECT_EQ(request.fileName, "a_b.pdf");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(request.filterIndex, 0);
    EXPECT_FALSE(request.open);
}

TEST_F(FileDialogTest, InitialFoldersFallBackToTheDataFolder)
{
    std::string initial;
    EXPECT_TRUE(ResolveInitialFolder("", initial));
    EXPECT_EQ(initial, support.folder);
    EXPECT_TRUE(fs::is_directory(support.folder)); // created

    EXPECT_TRUE(ResolveInitialFolder("Data", initial));
    EXPECT_EQ(initial, support.folder);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text.rfind("'Data' är en ogiltig sökväg.", 0), 0u);

    const std::string missing = (root / "Bokslut").string() + "/";
    presenter.answers = {2}; // "Avbryt"
    EXPECT_FALSE(ResolveInitialFolder(missing, initial));
    EXPECT_EQ(initial, support.folder);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(presenter.boxes[1].text, "Katalogen '" + (root / "Bokslut").string() +
                                           "' finns inte.\r\n\r\nSka katalogen 'Bokslut' skapas under '" +
                                           root.string() + "/'?");
    EXPECT_EQ(presenter.boxes[1].buttons, (std::vector<std::string>{"&Skapa katalogen", "Avbryt"}));

    presenter.answers = {1};
    EXPECT_TRUE(ResolveInitialFolder(missing, initial));
    EXPECT_TRUE(fs::is_directory(missing));
}

TEST_F(FileDialogTest, FallbackAsksAndRetriesInTheChosenFolder)
{
    const std::string refused = (root / "skrivskyddad").string() + "/";
    const std::string wanted = refused + "rapport.pdf";
    std::vector<std::string> tried;
    auto open = [&](const std::string& path) {
        tried.push_back(path);
        return path.rfind(refused, 0) != 0;
    };
    std::string used;
    presenter.answers = {1}; // "&Ja": the data folder
    chooser.answers = {support.folder};
    EXPECT_TRUE(CreateFileWithFallback(wanted, open, {}, &used));
    EXPECT_EQ(used, support.folder + "rapport.pdf");
    EXPECT_EQ(tried.size(), 2u);
    EXPECT_EQ(chooser.starts[0], support.folder);
    EXPECT_EQ(chooser.captions[0], "Välj mapp");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text.rfind("Kan ej skapa filen '" + wanted + "'.\r\n\r\nFelet kan bero på", 0), 0u);
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"&Ja", "&Nej", "Avbryt"}));

    // "&Nej" opens the chooser in the tried folder; a cancelled chooser gives up.
    presenter.answers = {2};
    EXPECT_FALSE(CreateFileWithFallback(wanted, open, "Fel: %s", &used));
    EXPECT_EQ(chooser.starts[1], refused);
    EXPECT_EQ(presenter.boxes[1].text.rfind("Fel: " + wanted, 0), 0u);

    presenter.answers = {3};
    EXPECT_FALSE(CreateFileWithFallback(wanted, open));
    EXPECT_EQ(chooser.starts.size(), 2u);
}
}
