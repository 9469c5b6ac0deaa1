/*
 * Runs the two ways of updating a closing's balances, from the accounting program's export and
 * from the client manager's files of the year, against fake steps that touch neither disk nor
 * window. Each table row sets the fake's answers, calls one update and compares what was recorded.
 * A refusal ends the update early, with two exceptions: fetched files are deleted even after a
 * failed import, and a mapping table that fails to load leaves the update successful. An empty
 * list in a row therefore shows that a step was not reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lifecycle/balance_update.h"

namespace
{
using balanceupdate::IBalanceUpdateSteps;

// The frame and the closing as the updates see them: each step answers as
// it is told and records what it was asked.
class CFakeSteps : public IBalanceUpdateSteps
{
public:
    bool HasExportedTransactions() override { return exported; }
    bool AskYesNo(int textId) override
    {
        asked.push_back(textId);
        return answerYes;
    }
    bool FetchFromProgram(int& program, std::string& balances, std::string& vouchers) override
    {
        ++fetches;
        // The program number goes in and out: 0 leaves the caller's number alone, another value
        // plays the program that was linked during the fetch.
        if (fetchedProgram != 0)
            program = fetchedProgram;
        // The paths are set even when the fetch fails, so the refusing case proves that the update
        // goes by the returned flag and neither imports nor deletes them.
        balances = "/tmp/imp1.se";
        vouchers = "/tmp/imp2.se";
        return fetchOk;
    }
    bool ImportFiles(const std::string& programName, const std::string& balances,
                     const std::string& vouchers) override
    {
        // The separators keep empty arguments visible: "|a.se|" has no program name and no voucher
        // file.
        imports.push_back(programName + "|" + balances + "|" + vouchers);
        return importOk;
    }
    void RecordSource(const std::string& text) override { records.push_back(text); }
    void DeleteFetchedFiles(const std::string& balances, const std::string& vouchers) override
    {
        deleted.push_back(balances + "|" + vouchers);
    }
    void UpdatePages() override { ++pageUpdates; }
    startguide::SYearImport FindYearFiles() override { return found; }
    bool ChooseYearSieFile(const startguide::SYearImport&, std::string& file, bool& holdsVouchers) override
    {
        ++choices;
        file = chosen;
        holdsVouchers = chosenIsType4;
        // An empty name stands for a choice that was cancelled.
        return !chosen.empty();
    }
    bool LoadYearMappingTable(const std::string& file) override
    {
        mappingLoads.push_back(file);
        return mappingOk;
    }
    void Warn(int textId, const std::vector<std::string>& arguments) override
    {
        // The text id comes first and the arguments follow in order, for example "23017|" and then
        // a file name.
        std::string text = std::to_string(textId);
        for (const std::string& argument : arguments)
            text += "|" + argument;
        warnings.push_back(text);
    }

    bool exported = false;
    bool answerYes = true;
    int fetchedProgram = 0;
    bool fetchOk = true;
    bool importOk = true;
    startguide::SYearImport found;
    std::string chosen;
    bool chosenIsType4 = false;
    bool mappingOk = true;

    std::vector<int> asked;
    int fetches = 0;
    std::vector<std::string> imports, records, deleted, mappingLoads, warnings;
    int pageUpdates = 0;
    int choices = 0;
};

using Strings = std::vector<std::string>;
} // namespace

// The accounting program's export: the question after an earlier export,
// the program's name for the import's messages, the source text of the
// program, and the fetched files deleted whatever the import gave.
TEST(BalanceUpdateTest, FromTheAccountingProgram)
{
    const std::string large = "Imp. från Larnex Fnd.\tImp. från Larnex Fnd.";
    const std::string small = "Imp. från Larnex Pyldra.\tImp. från Larnex Pyldra.";
    // The form in which DeleteFetchedFiles records the two paths; the same string ends each
    // expected import.
    const std::string files = "/tmp/imp1.se|/tmp/imp2.se";
    struct Case
    {
        const char* what;
        int linked;
        bool exported;
        bool answerYes;
        int fetchedProgram;
        bool fetchOk;
        bool importOk;
        bool asked;
        Strings imports;
        Strings records;
        bool deleted;
        bool result;
    };
    // In the second row the update is called with 0 and the fetch answers 2, yet the import is
    // named "Larnex Pyldra". The name and the source text must thus be taken from the number after
    // the fetch.
    const Case cases[] = {
        {"the large program, nothing exported", 1, false, true, 0, true, true, false,
         {"Larnex Fendral|" + files}, {large}, true, true},
        {"none linked: the program the choice links", 0, false, true, 2, true, true, false,
         {"Larnex Pyldra|" + files}, {small}, true, true},
        {"exported before, the user goes on", 1, true, true, 0, true, true, true,
         {"Larnex Fendral|" + files}, {large}, true, true},
        {"exported before, the user stops", 1, true, false, 0, true, true, true, {}, {}, false, false},
        {"the small program is not asked about an export", 2, true, false, 0, true, true, false,
         {"Larnex Pyldra|" + files}, {small}, true, true},
        {"the program refuses", 1, false, true, 0, false, true, false, {}, {}, false, false},
        {"the import refuses: no source, files gone", 1, false, true, 0, true, false, false,
         {"Larnex Fendral|" + files}, {}, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CFakeSteps steps;
        steps.exported = c.exported;
        steps.answerYes = c.answerYes;
        steps.fetchedProgram = c.fetchedProgram;
        steps.fetchOk = c.fetchOk;
        steps.importOk = c.importOk;
        EXPECT_EQ(balanceupdate::UpdateFromAccountingProgram(steps, c.linked), c.result);
        // Where no question is expected, answerYes has no effect: the small program's row has it
        // false and still succeeds.
        EXPECT_EQ(steps.asked, c.asked ? std::vector<int>{balanceupdate::kTextExportedBefore} : std::vector<int>{});
        EXPECT_EQ(steps.imports, c.imports);
        EXPECT_EQ(steps.records, c.records);
        // The files go whenever the fetch succeeded, whether or not the import did.
        EXPECT_EQ(steps.deleted, c.deleted ? Strings{files} : Strings{});
        // The pages are updated after a refused import as well, so this follows the deletion and
        // not the result. The update from the client manager below differs here.
        EXPECT_EQ(steps.pageUpdates, c.deleted ? 1 : 0);
        EXPECT_TRUE(steps.warnings.empty());
    }
}

// The client manager's files of the year: the SIE file (a chosen SIE 4 file
// for the vouchers too), the source "<program>. <file>\t", then the mapping
// table, whose failure is told and keeps the balances.
TEST(BalanceUpdateTest, FromTheClientManagersFilesOfTheYear)
{
    const std::string folder = "/k/SIE-Lager/";
    const std::string sie = folder + "a.se";
    const std::string mapping = folder + "Kopplingstabell_20250101_20251231.IKT";
    const std::string chosen = folder + "b.se";
    struct Case
    {
        const char* what;
        bool withSie, withMapping, several;
        std::string chosen;
        bool chosenIsType4;
        bool importOk, mappingOk;
        Strings imports, records, mappingLoads, warnings;
        bool result;
        // The default lets the rows that have no damaged name leave this last field out.
        std::string badMapping = {}; // a table of the folder whose name does not read
    };
    // The warning for missing data carries both ends of the year and the client manager's name.
    const std::string noData = "30114|2025-01-01|2025-12-31|Larnex Gelvik";
    // The start date has seven digits instead of eight, which is why the name does not read as a
    // table of any year.
    const std::string bad = folder + "Kopplingstabell_2025013_20251231.IKT";
    const Case cases[] = {
        {"one file of the year", true, true, false, "", false, true, true,
         {"|" + sie + "|"}, {"Larnex Gelvik. " + sie + "\t"}, {mapping}, {}, true},
        {"no SIE file", false, true, false, "", false, true, true, {}, {}, {}, {noData}, false},
        {"no mapping table", true, false, false, "", false, true, true, {}, {}, {}, {noData}, false},
        {"only a table whose name does not read: it is named", true, false, false, "", false, true, true, {}, {}, {},
         {"23017|" + bad}, false, bad},
        {"a table of the year beside a damaged name", true, true, false, "", false, true, true,
         {"|" + sie + "|"}, {"Larnex Gelvik. " + sie + "\t"}, {mapping}, {}, true, bad},
        {"several, an SIE 4 file chosen", true, true, true, chosen, true, true, true,
         {"|" + chosen + "|" + chosen}, {"\tLarnex Gelvik. " + chosen}, {mapping}, {}, true},
        {"several, an SIE 2 file chosen", true, true, true, chosen, false, true, true,
         {"|" + chosen + "|"}, {"Larnex Gelvik. " + chosen + "\t"}, {mapping}, {}, true},
        {"several, none chosen", true, true, true, "", false, true, true, {}, {}, {}, {}, false},
        {"the import refuses", true, true, false, "", false, false, true, {"|" + sie + "|"}, {}, {}, {}, false},
        {"the mapping table fails", true, true, false, "", false, true, false,
         {"|" + sie + "|"}, {"Larnex Gelvik. " + sie + "\t"}, {mapping}, {"30073|" + mapping}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CFakeSteps steps;
        steps.found.start = "2025-01-01";
        steps.found.end = "2025-12-31";
        steps.found.folder = folder;
        steps.found.sieFile = c.withSie ? sie : std::string();
        steps.found.mappingFile = c.withMapping ? mapping : std::string();
        steps.found.several = c.several;
        steps.found.badMappingFile = c.badMapping;
        steps.chosen = c.chosen;
        steps.chosenIsType4 = c.chosenIsType4;
        steps.importOk = c.importOk;
        steps.mappingOk = c.mappingOk;
        EXPECT_EQ(balanceupdate::UpdateFromClientManager(steps, "Larnex Gelvik"), c.result);
        // The choice is expected once where there are several files, also in the row where the
        // user picks none.
        EXPECT_EQ(steps.choices, c.withSie && c.withMapping && c.several ? 1 : 0);
        EXPECT_EQ(steps.imports, c.imports);
        EXPECT_EQ(steps.records, c.records);
        EXPECT_EQ(steps.mappingLoads, c.mappingLoads);
        // A cancelled choice and a refused import add no warning here; the missing files, the
        // damaged name and the failed table do.
        EXPECT_EQ(steps.warnings, c.warnings);
        // Here the pages follow the result. A mapping table that fails still counts as success,
        // since the balances are already imported.
        EXPECT_EQ(steps.pageUpdates, c.result ? 1 : 0);
        // This way never asks the accounting program for an export.
        EXPECT_EQ(steps.fetches, 0);
    }
}
