/*
 * Checks the file dialog helpers: parsing filter strings, making their patterns case-blind,
 * preparing a request, choosing the initial folder and falling back to another folder when a file
 * can't be created. The filter tests need no fixture, apart from the program's string table. The
 * folder tests work in a temporary root with a scripted folder chooser and message presenter,
 * whose recorded calls show what the user would have been asked. Those records grow through a
 * test, so later steps look at higher indices.
 */
#include "util/file/file_dialog.h"

#include "tests/util/file/scripted_presenter.h"
#include "util/value/app_support.h"
#include "util/value/res_string.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
TEST(FileDialogFilters, DefaultExtensionSelectsItsEntry)
{
    const std::string filter = "PDF-filer (*.pdf)|*.pdf|Alla filer (*.*)|*.*||";
    // The index counts entries from 0, and -1 means that no entry has the pattern. The comparison
    // ignores case, so "*.PDF" finds the first entry.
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
    // The surplus bars at the end must not turn into empty entries.
    EXPECT_EQ(SplitFilter("Mappar|*.~~xx~~||||").size(), 1u);
}

// The case-blind forms of the patterns, one per pattern of the entry.
TEST(FileDialogFilters, PatternsBecomeCaseBlind)
{
    // Each letter becomes a bracket pair such as [sS], while other characters stay. Brackets
    // already in a pattern are copied unchanged, and a ] standing first, or after the opening !,
    // belongs to the set: in "*.[]a]x" the set is "[]a]" and only the x is converted. Equal
    // results are kept, so "*.USR;*.usr" gives two patterns, and an empty string gives none.
    const struct
    {
        const char* patterns;
        std::vector<std::string> blind;
    } cases[] = {
        {"*.se", {"*.[sS][eE]"}},
        {"*.SE", {"*.[sS][eE]"}},
        {"*.Si", {"*.[sS][iI]"}},
        {"*.USR;*.usr", {"*.[uU][sS][rR]", "*.[uU][sS][rR]"}},
        {"VADRIK*.xml", {"[vV][aA][dD][rR][iI][kK]*.[xX][mM][lL]"}},
        {"*.docx;*.doc", {"*.[dD][oO][cC][xX]", "*.[dD][oO][cC]"}},
        {"*.*", {"*.*"}},
        {"*", {"*"}},
        {"*.~~xx~~", {"*.~~[xX][xX]~~"}},
        {"*.[ch]", {"*.[ch]"}},
        {"*.[]a]x", {"*.[]a][xX]"}},
        {"*.[!a]x", {"*.[!a][xX]"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaseBlindPatterns(c.patterns), c.blind) << c.patterns;
}

// Every filter the program's choosers offer lists a file of its kind
// whatever the case of the name (another program writes "Test4.SE"): the
// filters of the shipped string table and the ones the code writes itself.
TEST(FileDialogFilters, EveryFilterListsItsFilesInAnyCase)
{
    std::vector<std::string> filters = {"SIE-filer (*.se)|*.se|Alla filer (*.*)|*.*||",
                                        "SIE-filer (*.si)|*.si|Alla filer (*.*)|*.*||"};
    for (int id = 1; id <= 65535; ++id)
    {
        // Goes through every id, since filters are recognised by their content. "|*" marks a
        // filter; texts with %s are left out because they still need an argument filled in.
        const std::string text = HasResString(id) ? LoadResString(id) : std::string();
        if (text.find("|*") != std::string::npos && text.find("%s") == std::string::npos)
            filters.push_back(text);
    }
    // Two filters are written above, so at least 13 must come from the string table. Without this
    // check the test would pass even if the table gave none.
    ASSERT_GE(filters.size(), 15u) << "the string table's filters";
    const auto spelled = [](std::string name, int (*change)(int)) {
        // Taking each byte as unsigned char keeps it in the range that toupper and tolower accept;
        // a negative char would be undefined behaviour.
        std::transform(name.begin(), name.end(), name.begin(), [&](unsigned char c) { return change(c); });
        return name;
    };
    const auto mixed = [](std::string name) {
        // Raises every second character: "fil.se" becomes "FiL.Se".
        for (size_t i = 0; i < name.size(); i += 2)
            name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
        return name;
    };
    for (const std::string& filter : filters)
        for (const auto& [description, patterns] : SplitFilter(filter))
        {
            const std::vector<std::string> blind = CaseBlindPatterns(patterns);
            size_t start = 0;
            while (start < patterns.size())
            {
                // For the last pattern find gives npos, and min turns that into the length of the
                // string. Start then moves past the end and the loop stops.
                const size_t end = std::min(patterns.find(';', start), patterns.size());
                // A name of the pattern's kind: "*.se" gives "fil.se".
                std::string name;
                for (char c : patterns.substr(start, end - start))
                    name += c == '*' ? std::string("fil") : std::string(1, c);
                start = end + 1;
                const std::string lower = spelled(name, ::tolower);
                // A spelling passes if one of the entry's patterns matches it, just as an entry
                // lists a file that fits any of its patterns.
                for (const std::string& spelling : {lower, spelled(name, ::toupper), mixed(lower)})
                    EXPECT_TRUE(std::any_of(blind.begin(), blind.end(),
                                            [&](const std::string& p) { return fnmatch(p.c_str(), spelling.c_str(), 0) == 0; }))
                        << "'" << description << "' hides " << spelling;
            }
        }
    // What the toolkit's own patterns do.
    EXPECT_NE(fnmatch("*.se", "Test4.SE", 0), 0);
}

// Plays the user in the folder chooser: each call takes the next answer, and an empty queue means
// the chooser was cancelled. The start folder and caption are recorded before that, so cancelled
// calls are counted too.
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
        // A process id can be reused, so a folder left by an earlier run is cleared first.
        fs::remove_all(root);
        fs::create_directories(root);
        // Only the root is created, not Data, so a test can see the code create it. The closing
        // slash matters because results are compared as strings and file names are appended
        // directly.
        support.folder = (root / "Data").string() + "/";
        SetAppSupport(&support);
        SetFileDialogPresenter(&chooser);
    }
    void TearDown() override
    {
        // The chooser and support objects are members of the fixture, so the global pointers to
        // them are cleared before they are destroyed.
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
    // Neither "ny" nor "mapp" exists, so the request has to create both levels.
    const std::string folder = (root / "ny" / "mapp").string();
    const CFileDialogRequest request =
        MakeFileDialogRequest(false, "*.pdf", "a:b.pdf", "PDF-filer (*.pdf)|*.pdf|Alla filer (*.*)|*.*||", folder);
    // The colon is replaced by an underscore and the rest of the name is kept.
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

    // A bare name is not accepted as a path: the user gets one message and the data folder is
    // used, yet the call still succeeds. The count of one also shows that the empty path above was
    // handled silently.
    EXPECT_TRUE(ResolveInitialFolder("Data", initial));
    EXPECT_EQ(initial, support.folder);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text.rfind("'Data' är en ogiltig sökväg.", 0), 0u);

    const std::string missing = (root / "Bokslut").string() + "/";
    presenter.answers = {2}; // "Avbryt"
    // Cancelling makes the call fail and creates nothing, while initial still holds the data
    // folder.
    EXPECT_FALSE(ResolveInitialFolder(missing, initial));
    EXPECT_EQ(initial, support.folder);
    EXPECT_FALSE(fs::exists(missing));
    // The question gives the folder without its closing slash, and the parent with one.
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
        // Refuses everything under the one folder by comparing the path's start, so no real write
        // protection is needed and the result doesn't depend on the user running the test.
        return path.rfind(refused, 0) != 0;
    };
    std::string used;
    presenter.answers = {1}; // "&Ja": the data folder
    chooser.answers = {support.folder};
    EXPECT_TRUE(CreateFileWithFallback(wanted, open, {}, &used));
    EXPECT_EQ(used, support.folder + "rapport.pdf");
    // First the wanted path, which is refused, then the same file name in the chosen folder. Only
    // the path that worked ends up in used.
    EXPECT_EQ(tried.size(), 2u);
    EXPECT_EQ(chooser.starts[0], support.folder);
    EXPECT_EQ(chooser.captions[0], "Välj mapp");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text.rfind("Kan ej skapa filen '" + wanted + "'.\r\n\r\nFelet kan bero på", 0), 0u);
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"&Ja", "&Nej", "Avbryt"}));

    // "&Nej" opens the chooser in the tried folder; a cancelled chooser gives up.
    presenter.answers = {2};
    // No chooser answers remain, so the chooser is cancelled and the call gives up. The custom
    // text replaces the standard message, with %s filled by the wanted path.
    EXPECT_FALSE(CreateFileWithFallback(wanted, open, "Fel: %s", &used));
    EXPECT_EQ(chooser.starts[1], refused);
    EXPECT_EQ(presenter.boxes[1].text.rfind("Fel: " + wanted, 0), 0u);

    presenter.answers = {3};
    EXPECT_FALSE(CreateFileWithFallback(wanted, open));
    // Still two: "Avbryt" ends the attempt without opening the chooser.
    EXPECT_EQ(chooser.starts.size(), 2u);
}
}
