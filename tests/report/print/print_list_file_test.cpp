/*
 * Checks the text form of a print list: how a set of print options is written, read back, refused
 * for saving and placed in a folder. A golden file pins the written text byte for byte, and the
 * same file is read back to show what a load restores and what it resets. Small hand-made texts
 * cover the reading rules, and damaged files show that a failed load leaves the options alone. The
 * last tests need no files, since the refusal text and the folder are worked out from their
 * arguments.
 */
#include "report/print/print_list_file.h"

#include "platform/posix_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// Binary mode keeps the line ends as they are stored, so a comparison covers each byte. A file
// that can't be opened gives an empty string.
std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const fs::path kGolden = fs::path(TAMRELL_TEST_DATA_DIR) / "report/print/Utskriftslista.rpt";

// The choices the golden file holds.
void ChooseGoldenSet(PrintOptionSet& o)
{
    o.Konto.Vald = true;
    o.Konto.BaraAnvanda = 1;
    o.Transaktioner.Vald = true;
    o.Transaktioner.EnPerSida = 1;
    o.Transaktioner.Urval = 2;
    o.Rapport.Vald = true;
    o.Rapport.BalansR = 1;
    o.Rapport.ResultatR = 1;
    o.Bilage.Vald = true;
    o.Bilage.Bilagor = 1;
    o.Bilage.BlkUrval = 1; // the selected appendices: stored as all used ones
    o.ArsRedovisningEng.Vald = true;
    o.AtgarderAR.Vald = true;
    o.AtgarderAR.Urval = 2;
    o.KopplingsTabell.Vald = true;
    o.KopplingsTabell.SRUHuv = 1;
    o.Kontroll.Vald = true;
}

// Counts the calls, so a test can see that loading a list drops the marked appendices once.
class FakeAppendixSelection : public IAppendixSelection
{
public:
    void ClearSelected() override { ++cleared; }
    int cleared = 0;
};

class PrintListFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("print_list_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(PrintListFile, WritesTheGoldenFile)
{
    PrintOptionSet options;
    ChooseGoldenSet(options);
    // Version and date are passed in as text, which keeps the result the same on each run and lets
    // it be compared with a stored file.
    EXPECT_EQ(print_list::BuildText(options, "2025.1.0  2026-12-01", "2026-12-27"), Slurp(kGolden));
}

TEST_F(PrintListFile, ReadsTheGoldenFileBack)
{
    PrintOptionSet expected;
    ChooseGoldenSet(expected);
    // The golden set chooses 1, but the file holds 2 in its place, so 2 is what comes back.
    expected.Bilage.BlkUrval = 2;

    PrintOptionSet options;
    FakeAppendixSelection appendices;
    options.Bilage.AppendixSelection = &appendices;
    // A mixed selection, to show that the load ends with all documents selected whatever was
    // marked before.
    options.ArsRedovisning.DocumentList.selected = {false, true, false};
    options.Rapport.MallEndastAnv = 1; // not in the file's choice: reset
    ASSERT_TRUE(options.LoadFromFile(kGolden.string()));
    // Building both texts with the same version and date compares the stored settings in one go.
    // It can't tell BlkUrval 1 from 2, because both are written as 2, so the value itself is
    // checked on the next line.
    EXPECT_EQ(print_list::BuildText(options, "v", "d"), print_list::BuildText(expected, "v", "d"));
    EXPECT_EQ(options.Bilage.BlkUrval.GetValue(), 2);
    EXPECT_EQ(appendices.cleared, 1);
    EXPECT_TRUE(options.ArsRedovisning.DocumentList.AllSelected());
    EXPECT_EQ(options.Rapport.MallEndastAnv.GetValue(), 0);
}

TEST_F(PrintListFile, ReadingRules)
{
    struct Case
    {
        const char* what;
        const char* body;
        // The version matters for the annual-report actions: 108 ignores the group and 109 reads
        // it. The value -1 stands for a list that doesn't come from a record file.
        int recordFileVersion;
        bool (*check)(const PrintOptionSet&);
    };
    const Case cases[] = {
        {"a hand-written BlkUrval 1 loads as it is", "<Bilage><Vald>1</Vald><BlkUrval>1</BlkUrval></Bilage>", -1,
         [](const PrintOptionSet& o) { return o.Bilage.Vald && o.Bilage.BlkUrval.GetValue() == 1; }},
        {"only \"1\" chooses", "<Konto><Vald>true</Vald><BaraAnvanda>2</BaraAnvanda></Konto>", -1,
         [](const PrintOptionSet& o) { return !o.Konto.Vald && o.Konto.BaraAnvanda.GetValue() == 0; }},
        {"integers: leading digits, blanks and sign", "<Rapport><ResultatR> -12abc</ResultatR>"
                                                      "<RABudget>x</RABudget></Rapport>", -1,
         [](const PrintOptionSet& o) {
             // Reading skips the leading blank, takes the sign and the digits and stops at the
             // first other character, so " -12abc" gives -12. With no digits at all, as in "x",
             // the result is 0.
             return o.Rapport.ResultatR.GetValue() == -12 && o.Rapport.RABudget.GetValue() == 0;
         }},
        {"one ArsRedovisning group: Swedish only", "<ArsRedovisning><Vald>1</Vald></ArsRedovisning>", -1,
         [](const PrintOptionSet& o) { return o.ArsRedovisning.Vald && !o.ArsRedovisningEng.Vald; }},
        {"two groups: the second is English",
         "<ArsRedovisning><Vald>0</Vald></ArsRedovisning><ArsRedovisning><Vald>1</Vald></ArsRedovisning>", -1,
         [](const PrintOptionSet& o) { return !o.ArsRedovisning.Vald && o.ArsRedovisningEng.Vald; }},
        {"record-file version 108: no annual-report actions", "<AtgarderAR><Vald>1</Vald></AtgarderAR>", 108,
         [](const PrintOptionSet& o) { return !o.AtgarderAR.Vald; }},
        {"record-file version 109: annual-report actions", "<AtgarderAR><Vald>1</Vald><Urval>2</Urval></AtgarderAR>",
         109, [](const PrintOptionSet& o) { return o.AtgarderAR.Vald && o.AtgarderAR.Urval.GetValue() == 2; }},
        {"missing settings keep their reset values", "", -1,
         [](const PrintOptionSet& o) {
             // These two settings are 1 after a reset, so an absent element must not be read as 0.
             return o.Rapport.MedKonton.GetValue() == 1 && o.Bilage.MedSignOchDatum.GetValue() == 1 &&
                    !o.HasAnythingToPrint();
         }},
    };
    for (const Case& c : cases)
    {
        PrintOptionSet options;
        // Without this the body with "true" in Vald would prove little: Konto must go from chosen
        // to not chosen, not just stay as it was created.
        options.Konto.Vald = true; // reset by every load
        const std::string text = std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><Utskriftslista>") +
                                 c.body + "</Utskriftslista>";
        ASSERT_TRUE(print_list::ReadText(options, text, c.recordFileVersion)) << c.what;
        EXPECT_TRUE(c.check(options)) << c.what;
    }
}

TEST_F(PrintListFile, ADamagedListChangesNothingAndNamesTheFile)
{
    // Three kinds of damage: a root element without its end tag, well-formed XML with another root
    // element, and an empty file. The first two hold a chosen Konto, which must not slip into the
    // options.
    const std::pair<const char*, const char*> files[] = {
        {"trasig.rpt", "<?xml version=\"1.0\"?><Utskriftslista><Konto><Vald>1</Vald></Konto>"},
        {"annan.rpt", "<?xml version=\"1.0\"?><Bokslut><Konto><Vald>1</Vald></Konto></Bokslut>"},
        {"tom.rpt", ""},
    };
    for (const auto& [name, text] : files)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        PrintOptionSet options;
        // These choices must survive the failed load, so the options may be changed only after the
        // whole text has proved to be a print list.
        options.Rapport.Vald = true;
        options.Rapport.BalansR = 1;
        std::string error;
        EXPECT_FALSE(options.LoadFromFile(path.string(), -1, &error)) << name;
        EXPECT_TRUE(options.Rapport.Vald && options.Rapport.BalansR.GetValue() == 1) << name;
        EXPECT_EQ(error, "Utskriftslistan '" + path.string() +
                             "' kan inte l\xC3\xA4sas: filen \xC3\xA4r skadad eller \xC3\xA4r ingen utskriftslista. "
                             "Inga val har \xC3\xA4ndrats.");
    }
    PrintOptionSet options;
    // A file that doesn't exist also fails, and the caller may leave out the error text.
    EXPECT_FALSE(options.LoadFromFile((folder / "saknas.rpt").string()));
}

TEST_F(PrintListFile, SavingWritesThroughATemporaryFileAndReportsFailure)
{
    const fs::path path = folder / "Utskriftslista.rpt";
    PrintOptionSet options;
    ChooseGoldenSet(options);
    std::string error;
    ASSERT_TRUE(options.SaveToFile(path.string(), &error)) << error;
    PrintOptionSet back;
    ASSERT_TRUE(back.LoadFromFile(path.string()));
    EXPECT_TRUE(back.Kontroll.Vald && back.KopplingsTabell.SRUHuv.GetValue() == 1);

    const std::string before = Slurp(path);
    // The options now differ from the saved file, so a save that touched the target before the
    // rename would show up in the comparison below.
    options.Kontroll.Vald = false;
    {
        posix::CScopedFileFault fault(posix::EFileOp::Rename, EACCES);
        EXPECT_FALSE(options.SaveToFile(path.string(), &error));
    }
    EXPECT_EQ(error, "Utskriftslistan kunde inte sparas i '" + path.string() + "'.");
    EXPECT_EQ(Slurp(path), before);
    // Saving doesn't create a missing folder; it fails.
    EXPECT_FALSE(options.SaveToFile((folder / "saknas" / "x.rpt").string()));
}

// An empty text means the list may be saved. Otherwise the text names the choices that only make
// sense for the closing at hand, such as a number range or the current appendix.
TEST(PrintListSave, RefusesChoicesThatBelongToOneClosing)
{
    const std::string annualReport = "Det g\xC3\xA5r endast att spara en utskriftslista f\xC3\xB6r \xC3\xA5rsredovisningen "
                                     "om alla dokument \xC3\xA4r valda.\r\nV\xC3\xA4lj Markera Alla f\xC3\xB6r "
                                     "rapporten och spara sedan din utskriftslista igen.";
    const std::string start = "Du har valt inst\xC3\xA4llningen\n\n";
    const std::string end = "N\xC3\xA4r du sparar en utskriftslista \xC3\xA4r den h\xC3\xA4r inst\xC3\xA4llningen "
                            "inte m\xC3\xB6jlig. G\xC3\xB6r om urvalet och v\xC3\xA4lj att spara igen.";
    PrintOptionSet o;
    EXPECT_EQ(print_list::SaveRefusal(o, true), "");

    o.Transaktioner.Vald = true;
    o.Transaktioner.Urval = 1;
    o.Transaktioner.ExtTo = 9; // not the range in use
    EXPECT_EQ(print_list::SaveRefusal(o, true), "");
    // With Urval 1 the internal range counts, so IntTo makes the selection refused where ExtTo did
    // not. The three reasons are gathered into one message, in the order transactions, ledger,
    // appendices, and BlkUrval 0 is the one named 'Aktuell bilaga'.
    o.Transaktioner.IntTo = 9;
    o.Huvudbok.Vald = true;
    o.Huvudbok.FromAccount = 1000;
    o.Bilage.Vald = true;
    EXPECT_EQ(print_list::SaveRefusal(o, true),
              start + "urval p\xC3\xA5 'Tamrellstransaktioner'\n\nintervall p\xC3\xA5 'Huvudbok'\n\n"
                      "'Aktuell bilaga' p\xC3\xA5 'Bilagor'\n\n" + end);
    o.Bilage.BlkUrval = 1;
    o.Transaktioner.Vald = false;
    o.Huvudbok.Vald = false;
    EXPECT_EQ(print_list::SaveRefusal(o, true), start + "'Utvalda bilagor' p\xC3\xA5 'Bilagor'\n\n" + end);

    // The appendix choice is still one that is refused, yet only the annual-report text comes
    // back: an incomplete document selection takes precedence over the collected reasons.
    o.ArsRedovisning.Vald = true;
    o.ArsRedovisning.DocumentList.selected = {true, false};
    EXPECT_EQ(print_list::SaveRefusal(o, true), annualReport);
    o.ArsRedovisning.DocumentList.SelectAll();
    o.ArsRedovisningEng.Vald = true;
    o.ArsRedovisningEng.DocumentList.selected = {false};
    // This removes the appendix reason and leaves only the unselected English document. That one
    // counts when the second argument is true and is ignored when it is false.
    o.Bilage.BlkUrval = 2;
    EXPECT_EQ(print_list::SaveRefusal(o, false), "");
    EXPECT_EQ(print_list::SaveRefusal(o, true), annualReport);
}

TEST(PrintListSave, OneFolderForSavingAndLoadingWithABareUserName)
{
    struct Case
    {
        bool standAlone;
        bool own;
        const char* user;
        const char* folder;
    };
    // Stand-alone ignores both the own choice and the user name. Otherwise only the last part of
    // the name is used, with slash and backslash both as separators: "../../etc" gives "etc", and
    // a backslash at the end is dropped. When nothing usable is left, as for ".." or an empty
    // name, the folder is the shared one itself.
    const Case cases[] = {
        {true, true, "anna", "/srv/gem"},
        {false, false, "anna", "/srv/gem/Gemensam"},
        {false, true, "anna", "/srv/gem/anna"},
        {false, true, "../../etc", "/srv/gem/etc"},
        {false, true, "\\\\server\\anna\\", "/srv/gem/anna"},
        {false, true, "..", "/srv/gem"},
        {false, true, "", "/srv/gem"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print_list::ListFolder("/srv/gem", c.standAlone, c.own, c.user), c.folder) << c.user;
    EXPECT_EQ(print_list::ProposedFile("/srv/gem/anna"), "/srv/gem/anna/Utskriftslista.rpt");
}
} // namespace
