/*
 * Runs the checks around a SIE import: fiscal year, balance file against voucher file, folders,
 * organisation number and company form. Where a check can ask the user, every table row gets a
 * fresh scripted presenter, which gives the row's answer and keeps the boxes shown, so that both
 * the result and the question can be tested. An answer of 0 means that none is scripted; where a
 * question is asked, 1 goes on and 2 stops. Two of the tests write real files to the temporary
 * folder and remove them at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "sie/sie_checks.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
CPDate Date(int year, int month, int day)
{
    CPDate date;
    date.SetDate(year, month, day);
    return date;
}
} // namespace

// Start 2025-01-01 against the year of the file "a.se"; the answer script's
// first button goes on.
TEST(SieChecks, FiscalYearTable)
{
    // The rows point to these texts instead of copying them, so the texts have to outlive the
    // table.
    const std::string question = "Bokföringsåret stämmer inte med importfilens. Vill du trots detta importera?";
    const std::string notInProgram = "Bokföringsåret fanns inte i Larnex Fendral.\nIngen import gjordes.";
    const std::string unreadable = "Räkenskapsåret i SIE-filen \"/sie/a.se\" kan inte läsas.";
    // The year agrees when the closing's start date lies in it: 2025-01-01 is inside
    // 20240701-20250630 but before 20260101. A differing year is a question for a file the user
    // chose, but a refusal when it came from the program. Text without dates, a missing end date,
    // month 13 and an empty year all count as unreadable, and then the scripted 1 does not help.
    const struct
    {
        const char* year;
        bool fromProgram;
        int answer;
        bool goesOn;
        const std::string* box; // the one box shown, nullptr for none
        bool refused;           // the check stopped the import with its message
    } cases[] = {
        {"20250101-20251231", false, 0, true, nullptr, false},
        {"20240701-20250630", false, 0, true, nullptr, false}, // the start lies inside
        {"20260101-20261231", false, 1, true, &question, false}, // differs, the user goes on
        {"20260101-20261231", false, 2, false, &question, false},
        {"20260101-20261231", true, 0, false, &notInProgram, true}, // from the program: no import
        // A year that cannot be read is neither taken as agreeing nor asked about.
        {"trasig", false, 1, false, &unreadable, true},
        {"20250101-", false, 1, false, &unreadable, true},
        {"20251301-20261231", true, 0, false, &unreadable, true},
        {"", true, 0, false, &unreadable, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.year);
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        if (c.answer)
            presenter.answers = {c.answer};
        std::string refusal;
        EXPECT_EQ(siechecks::CheckSieFiscalYear(c.year, "/sie/a.se", c.fromProgram, Date(2025, 1, 1), "Larnex Fendral",
                                                &refusal),
                  c.goesOn);
        // An ASSERT, since the next lines read the first box and must not run when none was shown.
        ASSERT_EQ(presenter.boxes.size(), c.box ? 1u : 0u);
        if (c.box)
        {
            EXPECT_EQ(presenter.boxes[0].text, *c.box);
        }
        // A refusal repeats the text of the box. When the user answers no to the question, the
        // refusal stays empty although the import stops, so a caller can tell the two apart.
        EXPECT_EQ(refusal, c.refused ? *c.box : std::string());
    }
    // Without a closing start date nothing is checked.
    CPDateEx noStart;
    noStart.SetEmpty();
    // Even an unreadable year from the program passes here, because there is no date to compare it
    // with.
    EXPECT_TRUE(siechecks::CheckSieFiscalYear("trasig", "/sie/a.se", true, noStart, ""));
}

TEST(SieChecks, CompareFilesTable)
{
    // The reference for all the rows; each copy below changes one thing, so a row's result can be
    // tied to that difference.
    const siechecks::SSieFileFacts base{"556677-8899", "20250101-20251231", {{1930, 100, 200}, {2440, -5, -7}}};
    siechecks::SSieFileFacts shorter = base;
    shorter.accounts.pop_back();
    siechecks::SSieFileFacts otherBalance = base;
    // The closing balance goes from -7 to -8: a difference of one unit in one account is enough to
    // raise the question.
    otherBalance.accounts[1].closingOre = -8;
    siechecks::SSieFileFacts otherOrgNo = base;
    otherOrgNo.organisationNumber = "556000-0000";
    siechecks::SSieFileFacts noOrgNo = base;
    noOrgNo.organisationNumber.clear();
    siechecks::SSieFileFacts otherYear = base;
    otherYear.fiscalYear = "20240101-20241231";
    const struct
    {
        const char* name;
        // A reference to one of the objects above, not a copy of it.
        const siechecks::SSieFileFacts& vouchers;
        int answer;
        bool goesOn;
        bool readVouchers;
    } cases[] = {
        {"same", base, 0, true, true},
        {"no org. no. in one", noOrgNo, 0, true, true},
        {"other org. no.", otherOrgNo, 0, false, true},
        {"other year", otherYear, 0, false, true},
        {"other balance, OK", otherBalance, 1, true, false},
        {"other balance, cancel", otherBalance, 2, false, true},
        {"shorter list, OK", shorter, 1, true, false},
        {"shorter list, cancel", shorter, 2, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        if (c.answer)
            presenter.answers = {c.answer};
        // Starts as true and is expected to turn false only when the user accepts differing
        // accounts. Another organisation number or year stops the comparison without touching it,
        // and so does a cancel.
        bool readVouchers = true;
        EXPECT_EQ(siechecks::CompareSieFiles(base, c.vouchers, readVouchers), c.goesOn);
        EXPECT_EQ(readVouchers, c.readVouchers);
    }
}

TEST(SieChecks, SieFolderTable)
{
    // Outside stand-alone mode the folder lies under the company folder and the setting is
    // ignored. In stand-alone mode the user's folder counts only when it is switched on and not
    // empty; otherwise SIE under the data folder is used. The result ends with a slash, also where
    // the setting has none.
    const struct
    {
        bool standAlone, useSetting;
        const char* setting;
        const char* folder;
    } cases[] = {
        {false, true, "/egen/sie", "/data/556677-8899/SIE-Lager/"},
        {true, true, "/egen/sie", "/egen/sie/"},
        {true, false, "/egen/sie", "/data/SIE/"},
        {true, true, "", "/data/SIE/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(siechecks::SieFolder(c.standAlone, c.useSetting, c.setting, "/data", "/data/556677-8899"), c.folder);
}

// "Uppdatera saldo" starts in the SIE folder while it holds SIE files;
// an empty one gives way to the folder of the file the closing was read
// from, the voucher file before the balance file, when that folder exists.
TEST(SieChecks, TheChoiceStartsWhereTheClosingsFileLiesWhenTheSieFolderIsEmpty)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time apart, and the removal clears what an
    // interrupted run with the same id may have left.
    const fs::path root = fs::path(testing::TempDir()) / ("sie_start_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path store = root / "Tamrell" / "SIE-Lager";
    const fs::path closing = root / "Tamrell" / "Bokslut 2025" / "SIE-Lager";
    const fs::path other = root / "annan";
    for (const fs::path& folder : {store, closing, other})
        fs::create_directories(folder);
    std::ofstream(closing / "imp1.se") << "#FLAGGA 0\n";
    const std::string storeText = store.string() + "/";
    const std::string closingText = closing.string() + "/";
    // The recorded text holds two paths with a tab between them, the balance file first and the
    // voucher file second. Here the first is empty.
    const std::string read = "\t" + (closing / "imp1.se").string();

    EXPECT_EQ(siechecks::SieChoiceStartFolder(storeText, read), closingText);
    // Both paths are recorded, and the folder of the voucher file wins.
    EXPECT_EQ(siechecks::SieChoiceStartFolder(storeText, (other / "saldo.se").string() + read), closingText);
    // With no voucher file the balance file's folder is used. saldo.se was never written: the
    // folder has to exist, not the file.
    EXPECT_EQ(siechecks::SieChoiceStartFolder(storeText, (other / "saldo.se").string() + "\t"), other.string() + "/");
    // Nothing recorded, a folder gone or a relative name: the SIE folder.
    EXPECT_EQ(siechecks::SieChoiceStartFolder(storeText, ""), storeText);
    EXPECT_EQ(siechecks::SieChoiceStartFolder(storeText, "\t" + (root / "borta" / "x.se").string()), storeText);
    EXPECT_EQ(siechecks::SieChoiceStartFolder(storeText, "\tx.se"), storeText);
    // A SIE folder with a file of its own stays, whatever its case of extension.
    std::ofstream(store / "BOK.SI") << "#FLAGGA 0\n";
    EXPECT_EQ(siechecks::SieChoiceStartFolder(storeText, read), storeText);
    fs::remove_all(root);
}

// The organisation number of the file against the closing's: asked where
// both are numbers and they differ, or where the file's is no valid number.
TEST(SieChecks, AnotherOrganisationNumberIsAsked)
{
    // The hyphen does not matter, so 556677-8899 equals 5566778899. When either side is empty
    // there is nothing to compare and no question, and this holds even for the invalid 1655710918
    // against an empty closing number.
    const struct
    {
        const char* file;
        const char* closing;
        int answer;
        bool goesOn;
        bool asked;
    } cases[] = {
        {"556677-8899", "5566778899", 0, true, false},
        {"556677-8899", "", 0, true, false},
        {"", "556677-8899", 0, true, false},
        {"556677-8899", "556677-8907", 1, true, true},
        {"556677-8899", "556677-8907", 2, false, true},
        {"1655710918", "556677-8907", 2, false, true},
        {"1655710918", "", 0, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + " / " + c.closing);
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        if (c.answer)
            presenter.answers = {c.answer};
        EXPECT_EQ(siechecks::ConfirmSieOrganisationNumber(c.file, c.closing), c.goesOn);
        ASSERT_EQ(presenter.boxes.size(), c.asked ? 1u : 0u);
        // The first digit picks out the row with the invalid number, which gets a text of its own
        // instead of the one about differing numbers.
        if (c.asked && c.file[0] == '1')
        {
            EXPECT_EQ(presenter.boxes[0].text.rfind("Filens org nr '1655710918' är inget giltigt organisationsnummer", 0),
                      0u)
                << presenter.boxes[0].text;
        }
        else if (c.asked)
        {
            EXPECT_EQ(presenter.boxes[0].text, "Filens org nr '556677-8899' stämmer inte med tamrellets org nr "
                                               "'556677-8907'.\n\nFortsätt importen?");
        }
    }
}

// The company form of a file's #FTYP against the closing's: asked only where
// both are known and differ, "Avbryt" the default.
TEST(SieChecks, AnotherCompanyFormIsAsked)
{
    // Form 1 agrees with both AB and ek, in lower case too, and form 4 agrees with E. An empty
    // type, the unknown XYZ and form 0 count as not known, so they pass without a question.
    const struct
    {
        const char* type;
        int closingForm;
        int answer;
        bool goesOn;
        bool asked;
    } cases[] = {
        {"AB", 1, 0, true, false},  {"ek", 1, 0, true, false}, {"E", 4, 0, true, false},
        {"", 1, 0, true, false},    {"XYZ", 1, 0, true, false}, {"E", 0, 0, true, false},
        {"E", 1, 1, true, true},    {"E", 1, 2, false, true},  {"HB", 1, 2, false, true},
        {"AB", 4, 1, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.type) + " / " + std::to_string(c.closingForm));
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        if (c.answer)
            presenter.answers = {c.answer};
        EXPECT_EQ(siechecks::ConfirmSieCompanyForm(c.type, c.closingForm), c.goesOn);
        ASSERT_EQ(presenter.boxes.size(), c.asked ? 1u : 0u);
    }
    // The header's #FTYP, up to the accounts.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("ftyp-" + std::to_string(::getpid()) + ".se")).string();
    // The type is read with or without quotes, but only ahead of the first #KONTO: in the third
    // file #FTYP comes after an account and gives an empty text.
    for (const auto& [bytes, type] : std::vector<std::pair<std::string, std::string>>{
             {"#FLAGGA 0\r\n#FTYP E\r\n#KONTO 1930 \"Bank\"\r\n", "E"},
             {"#FLAGGA 0\r\n#FTYP \"AB\"\r\n", "AB"},
             {"#FLAGGA 0\r\n#KONTO 1930 \"Bank\"\r\n#FTYP E\r\n", ""},
             {"#FLAGGA 0\r\n", ""}})
    {
        // The temporary stream is closed at the end of the statement, so the bytes are on file
        // before the next line reads them; trunc drops the previous row's content.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(siechecks::SieFileCompanyType(path), type) << bytes;
    }
    std::filesystem::remove(path);
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    // One more run of a row from the table, this time to test the whole text of the question.
    presenter.answers = {2};
    EXPECT_FALSE(siechecks::ConfirmSieCompanyForm("E", 1));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Filen är bokföringen för en enskild firma (#FTYP E), men tamrellet gäller ett "
                                       "aktiebolag eller en ekonomisk förening. Kontoplanen och årsredovisningen "
                                       "skiljer sig mellan företagsformerna.\n\nFortsätt importen?");
}
