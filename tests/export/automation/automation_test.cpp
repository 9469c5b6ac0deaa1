// The automation server: requests and answers, the companies and closings
// of a data folder, the checks on what a caller names, the lock, the
// service file, and the three methods over a private session bus called
// from a second process.
#include "export/automation/automation_application.h"

#include <gio/gio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "closing/company_file.h"
#include "export/automation/automation_bus.h"

namespace {

namespace fs = std::filesystem;

// A data root on disk for one test, with an environment whose readYears answers from the folder's
// path alone, so that no closing has to hold real data. Tests that need other callbacks replace
// them in env before they construct the application.
struct CDataRoot
{
    CDataRoot()
    {
        fs::create_directories(root / "data");
        MakeCompany("5566778899", "Bolaget & Co", {"2023", "2024"});
        MakeCompany("5560001111", "", {"2024"});
        MakeCompany("5569999999", "Tomt AB", {});
        // This bin folder is spelled BIN, while MakeCompany writes bin. The K100 request below
        // expects the closing to be listed, so both spellings must be recognised on a file system
        // that tells letter case apart.
        fs::create_directories(root / "data" / "K100" / "tamrell" / "2024" / "BIN");
        std::ofstream(root / "data" / "K100" / "tamrell" / "2024" / "BIN" / "BlkData.bin") << "x";
        // Closings in a folder without a company file: no company.
        fs::create_directories(root / "data" / "5560002222" / "2024" / "BIN");
        std::ofstream(root / "data" / "5560002222" / "2024" / "BIN" / "BlkData.bin") << "x";
        // The same version stands in kHead, which the answers are compared with in full; change
        // the two together.
        env.version = "2025.1.0";
        // The root lies one level above the default data folder. Requests without a Path are
        // expected to answer for the default folder.
        env.dataRoot = root.string();
        env.defaultDataFolder = (root / "data").string();
        // The slashes around the year and the company number make the match one on whole folder
        // names, and they need something to follow the year in the path. With this data
        // 5566778899/2023 is unreadable, 5560001111/2024 is in the other mode and 5566778899/2024
        // gets the calendar year.
        env.readYears = [](const std::string& folder, bool, std::string& start, std::string& end, std::string&) {
            if (folder.find("/2023/") != std::string::npos)
                return EYearsRead::kUnreadable; // in use by someone else
            if (folder.find("/5560001111/") != std::string::npos)
                return EYearsRead::kOtherMode; // saved by the client-manager program
            start = "2024-01-01";
            end = "2024-12-31";
            return EYearsRead::kRead;
        };
    }
    // remove_all deletes a symbolic link itself and not what it points to, so the links to /etc
    // and to other folders that tests put below the root leave their targets alone.
    ~CDataRoot() { fs::remove_all(root); }
    // Gives each closing a one-byte bin/BlkData.bin. The function is separate from the constructor
    // and returns void because ASSERT_TRUE needs a void function; a failed assertion leaves this
    // function early, without the closings, and the constructor goes on.
    void MakeCompany(const std::string& folder, const std::string& name, std::vector<std::string> closings)
    {
        const fs::path company = root / "data" / folder;
        fs::create_directories(company);
        ASSERT_TRUE(WriteCompanyFile(company.string() + "/", name, 1));
        for (const std::string& closing : closings)
        {
            fs::create_directories(company / closing / "bin");
            std::ofstream(company / closing / "bin" / "BlkData.bin") << "x";
        }
        fs::create_directories(company / "SIE-Lager"); // no closing
    }
    // The attributes go into the XML as they are: the caller quotes the values, with single quotes
    // here, and escapes what needs it.
    std::string Request(const std::string& attributes) const
    {
        return "<?xml version='1.0'?><TRVXTamrellCOM><Info " + attributes + "/></TRVXTamrellCOM>";
    }

    // The process id keeps test runs at the same time apart. Within one process each CDataRoot
    // gets the same path, so one must be destroyed before the next is made.
    fs::path root = fs::temp_directory_path() / ("automation_test_" + std::to_string(::getpid()));
    CAutomationEnvironment env;
};

// Most answers are compared as whole strings, so the mixed quotes, double around Program and
// single around Version, are part of what is checked.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><TRVXTamrellCOM Program=\"Larnex Tamrell\" "
                          "Version='2025.1.0'>";

TEST(AutomationRequest, ReadsTheInfoAttributesOfWellFormedRequestsOnly)
{
    // path is the expected value after entities are decoded. A request without a usable Info is
    // expected to give an empty string for Path and not a part of what was parsed.
    struct CCase
    {
        const char* text;
        bool hasInfo;
        const char* path;
    };
    // The second row shows that Info need not be the first child. The row with the unclosed Info
    // does contain a Path, but as the document is not well formed nothing of it may be used. The
    // last row declares an external entity: the request is refused as a whole, so the entity's
    // content never reaches Path.
    const CCase cases[] = {
        {"<TRVXTamrellCOM><Info Path='/d &amp; e' KundNr='K1'/></TRVXTamrellCOM>", true, "/d & e"},
        {"<TRVXTamrellCOM><Annat/><Info/></TRVXTamrellCOM>", true, ""},
        {"<TRVXTamrellCOM/>", false, ""},
        {"<Other><Info Path='x'/></Other>", false, ""},
        {"bara text", false, ""},
        {"<TRVXTamrellCOM><Info Path='x'></TRVXTamrellCOM>", false, ""},
        {"<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><TRVXTamrellCOM><Info Path='&e;'/></TRVXTamrellCOM>",
         false, ""},
    };
    for (const CCase& c : cases)
    {
        const CAutomationRequest request = ParseAutomationRequest(c.text);
        EXPECT_EQ(request.hasInfo, c.hasInfo) << c.text;
        EXPECT_EQ(request.Get("Path"), c.path) << c.text;
    }
}

TEST(AutomationRequest, TheCompanyTypeNamesAFormInAnyLetterCase)
{
    // An empty type and an unknown one both give -1, so a caller of the function can't tell a
    // missing type from a wrong one.
    const std::pair<const char*, int> cases[] = {{"AB", 1},  {"stiftelse", 2}, {"hb", 3},
                                                 {"Enskild", 4}, {"", -1},       {"KB", -1}};
    for (const auto& [type, form] : cases)
        EXPECT_EQ(AutomationCompanyForm(type), form) << type;
}

TEST(AutomationInfo, ListsTheCompaniesWithClosingsAndTheirYears)
{
    CDataRoot d;
    // The lock file lies beside the data folder, not in it, so it can't turn up among the
    // companies.
    CAutomationLock lock((d.root / "lock").string());
    CAutomationApplication app(d.env, lock);
    const std::string data = (d.root / "data").string() + "/";
    EXPECT_EQ(app.GetTamrellVersion(), kHead + "<Info Status='OK' ErrorText=''></Info></TRVXTamrellCOM>");

    // A company whose company file has no name is named by a blank.
    EXPECT_EQ(app.GetTamrellInfo(d.Request("")),
              kHead + "<Companies Path='" + data + "'>" +
                  "<Company Directory='5560001111' Name=' '><Tamrell  Directory='2024'/></Company>"
                  "<Company Directory='5566778899' Name='Bolaget &amp; Co'><Tamrell  Directory='2023'/>"
                  "<Tamrell  Directory='2024'/></Company></Companies>"
                  "<Info Status='OK' ErrorText=''></Info></TRVXTamrellCOM>");
    // With the years: the closing in use is listed without them and counted.
    const std::string years = app.GetTamrellInfo(d.Request("OrgNr='556677-8899' RakenskapsAr='ja'"));
    // The hyphen in the organisation number is dropped before the match, so 556677-8899 finds the
    // folder 5566778899, and the lower-case ja counts as a yes. The stub reports 2023 as
    // unreadable, which makes the count 1 and the status VARNING while the closing stays in the
    // list. Letters outside ASCII come as numeric references, å as &#229;.
    EXPECT_EQ(years, kHead + "<Companies Path='" + data +
                         "'><Company Directory='5566778899' Name='Bolaget &amp; Co'><Tamrell  Directory='2023'/>"
                         "<Tamrell  Directory='2024' RakenskapsArStart='2024-01-01' RakenskapsArSlut='2024-12-31'/>"
                         "</Company></Companies><Info Status='VARNING' ErrorText='Kan inte komma &#229;t "
                         "Tamrellsdata i 1 tamrell. Eventuellt anv&#228;nds filerna redan av andra anv&#228;ndare.'>"
                         "</Info></TRVXTamrellCOM>");
    // A closing saved in the other mode is not one in use: each says why.
    const std::string all = app.GetTamrellInfo(d.Request("RakenskapsAr='ja'"));
    // Three closings are asked for their years: 5566778899/2023 is unreadable, 5560001111/2024 is
    // in the other mode and 5566778899/2024 is read. Each reason thus counts 1, and the two
    // sentences share one ErrorText.
    EXPECT_NE(all.find("<Info Status='VARNING' ErrorText='Kan inte komma &#229;t Tamrellsdata i 1 tamrell. Eventuellt "
                       "anv&#228;nds filerna redan av andra anv&#228;ndare. R&#228;kenskaps&#229;ren i 1 tamrell "
                       "l&#228;ses inte: de &#228;r inte sparade i frist&#229;ende version.'>"),
              std::string::npos)
        << all;
    // A customer number: the client-manager layout.
    EXPECT_EQ(app.GetTamrellInfo(d.Request("Path='" + data + "' KundNr='K100'")),
              kHead + "<Companies Path='" + data + "K100/tamrell/'><Company Directory='K100'><Tamrell  Directory='2024'/>"
                      "</Company></Companies><Info Status='OK' ErrorText=''></Info></TRVXTamrellCOM>");
    // A folder without closings gives no company, nor do closings in a
    // folder without a company file.
    for (const char* folder : {"5569999999", "5560002222"})
        EXPECT_EQ(app.GetTamrellInfo(d.Request("OrgNr='" + std::string(folder) + "'")).find("<Company "),
                  std::string::npos)
            << folder;
}

// The temporary folder a killed new-closing guide left is no closing: it is
// not listed, and a company holding nothing else is no company.
TEST(AutomationInfo, AGuidesTemporaryFolderIsNoClosing)
{
    CDataRoot d;
    // The first company also has real closings and must stay in the list without the leftover; the
    // second has nothing but the leftover and must vanish.
    for (const char* company : {"5566778899", "5569999999"})
    {
        // The leftover has the same bin/BlkData.bin as a real closing, so its contents don't give
        // it away and the folder name has to.
        const fs::path leftover = d.root / "data" / company / "~tmp #1" / "bin";
        fs::create_directories(leftover);
        std::ofstream(leftover / "BlkData.bin") << "x";
    }
    CAutomationLock lock((d.root / "lock").string());
    CAutomationApplication app(d.env, lock);
    const std::string all = app.GetTamrellInfo(d.Request(""));
    EXPECT_EQ(all.find("~tmp"), std::string::npos) << all;
    EXPECT_NE(all.find("<Tamrell  Directory='2024'/></Company>"), std::string::npos) << all;
    EXPECT_EQ(all.find("5569999999"), std::string::npos) << all;
}

TEST(AutomationInfo, RefusesWhatACallerMayNotName)
{
    CDataRoot d;
    CAutomationLock lock((d.root / "lock").string());
    CAutomationApplication app(d.env, lock);
    // A request refused for its parameters gets this answer alone, with no Companies element
    // before the Info.
    const std::string bad = kHead + "<Info Status='FEL' ErrorText='Felaktiga inparametrar.'></Info></TRVXTamrellCOM>";
    const std::string data = (d.root / "data").string() + "/";
    EXPECT_EQ(app.GetTamrellInfo("inte xml"), bad);
    // A customer number needs a Path beside it, even though the default data folder could have
    // served.
    EXPECT_EQ(app.GetTamrellInfo(d.Request("KundNr='K100'")), bad);
    // The customer number becomes a folder name in the path, so one with separators is refused as
    // a bad parameter before any folder is looked up. The export below refuses a/b in the same
    // way, although its Path already names a real closing.
    EXPECT_EQ(app.GetTamrellInfo(d.Request("Path='" + data + "' KundNr='../../etc'")), bad);
    EXPECT_EQ(app.DoTamrellExport(d.Request("Path='" + data + "5566778899/2024' Export='SIE' KundNr='a/b'")), bad);
    // An absolute path, one that starts inside and climbs out, and a relative one. From root/data
    // the two steps up end in the parent of the root, while a single step would still end in the
    // root itself.
    for (const std::string& outside : {std::string("/etc"), data + "../..", std::string("relativ")})
    {
        // The message quotes the path as the caller wrote it, not as it resolves, with the
        // apostrophes around it as &#39;.
        const std::string answer = app.GetTamrellInfo(d.Request("Path='" + outside + "'"));
        EXPECT_NE(answer.find("Status='FEL' ErrorText='Mappen &#39;" + outside +
                              "&#39; ligger utanf&#246;r programmets datamapp.'"),
                  std::string::npos)
            << answer;
    }
    // A link out of the data root is followed before the check.
    fs::create_directory_symlink("/etc", d.root / "data" / "ut");
    EXPECT_NE(app.GetTamrellInfo(d.Request("Path='" + data + "ut'")).find("ligger utanf"), std::string::npos);
    // An export of a folder that holds no closing, and one not built.
    EXPECT_NE(app.DoTamrellExport(d.Request("Path='" + data + "5566778899' Export='SIE'")).find("inget tamrell"),
              std::string::npos);
    // CDataRoot sets no runExport. The closing exists and lies inside, so this is about an export
    // that can't be run; the status is checked and not the wording.
    EXPECT_NE(app.DoTamrellExport(d.Request("Path='" + data + "5566778899/2024' Export='SIE'")).find("Status='FEL'"),
              std::string::npos);
}

// Links inside the data root that lead out of it, at each level a request
// reaches: the customer's folder, its closings folder, a company, a closing
// and a closing's bin folder. What lies behind them is neither listed nor
// opened by any method.
TEST(AutomationInfo, FollowsNoLinkOutOfTheDataRoot)
{
    CDataRoot d;
    // The folder lies beside the data root, not below it, so the links made here really lead out.
    // It is not removed with CDataRoot and goes at the end of the test.
    const fs::path outside = fs::temp_directory_path() / ("automation_outside_" + std::to_string(::getpid()));
    // Everything behind the links is a complete closing, so that a missing entry in the answers
    // comes from the link and not from a missing file.
    for (const char* closing : {"K200/tamrell/2024", "5561234567/2024", "closing", "real"})
    {
        fs::create_directories(outside / closing / "bin");
        std::ofstream(outside / closing / "bin" / "BlkData.bin") << "x";
    }
    ASSERT_TRUE(WriteCompanyFile((outside / "5561234567").string() + "/", "Utanför AB", 1));
    const fs::path data = d.root / "data";
    // K200 is itself a link, while K300 is a real folder whose tamrell folder is one. A check of
    // the customer's folder alone would let K300 through.
    fs::create_directory_symlink(outside / "K200", data / "K200");
    fs::create_directories(data / "K300");
    fs::create_directory_symlink(outside / "K200" / "tamrell", data / "K300" / "tamrell");
    fs::create_directory_symlink(outside / "5561234567", data / "5561234567");
    // For 2025 the closing is the link; 2026 is a real folder and just its bin leads out, so the
    // check has to reach down to the bin folder.
    fs::create_directory_symlink(outside / "closing", data / "5566778899" / "2025");
    fs::create_directories(data / "5566778899" / "2026");
    fs::create_directory_symlink(outside / "real" / "bin", data / "5566778899" / "2026" / "bin");

    // Both callbacks note the folder they are handed. This catches a closing that was opened even
    // when the answer doesn't show it.
    std::vector<std::string> opened;
    d.env.readYears = [&opened](const std::string& folder, bool, std::string&, std::string&, std::string&) {
        opened.push_back(folder);
        return EYearsRead::kRead;
    };
    d.env.runExport = [&opened](const std::string&, const CAutomationRequest&, const std::string& folder,
                                const std::string&, std::string&, std::string&) {
        opened.push_back(folder);
        return false;
    };
    CAutomationLock lock((d.root / "lock").string());
    CAutomationApplication app(d.env, lock);
    const std::string root = data.string() + "/";
    const std::string outsideText = "ligger utanf&#246;r programmets datamapp.'";
    for (const char* customer : {"K200", "K300"})
    {
        const std::string answer =
            app.GetTamrellInfo(d.Request("Path='" + root + "' KundNr='" + customer + "' RakenskapsAr='JA'"));
        // The two customers get the same refusal, and it names the path inside the data root
        // without telling where the link leads.
        EXPECT_NE(answer.find("Status='FEL' ErrorText='Mappen &#39;" + root + customer + "/tamrell/&#39; " +
                              outsideText),
                  std::string::npos)
            << answer;
    }
    // In a listing a link that leads out is skipped and the rest is still answered, unlike a
    // request that names such a folder itself, which fails.
    const std::string listed = app.GetTamrellInfo(d.Request("RakenskapsAr='JA'"));
    EXPECT_EQ(listed.find("5561234567"), std::string::npos) << listed;
    // The closing quote is followed by nothing here because this test's readYears sets no dates;
    // what comes after the directory is not checked.
    EXPECT_NE(listed.find("<Tamrell  Directory='2024'"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Directory='2025'"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Directory='2026'"), std::string::npos) << listed;
    for (const char* closing : {"5566778899/2025", "5566778899/2026", "5561234567/2024"})
    {
        const std::string answer = app.DoTamrellExport(d.Request("Path='" + root + closing + "' Export='SIE'"));
        EXPECT_NE(answer.find("Status='FEL'"), std::string::npos) << closing;
        EXPECT_NE(answer.find(outsideText), std::string::npos) << answer;
    }
    // Without this check the loop below would pass on an empty list and prove nothing.
    EXPECT_FALSE(opened.empty()) << "the closings inside were read";
    // rfind with position 0 tests for a prefix. The root ends in a slash, so a neighbouring folder
    // whose name merely begins alike would not pass.
    for (const std::string& folder : opened)
        EXPECT_EQ(folder.rfind(root, 0), 0u) << folder << " lies outside";
    fs::remove_all(outside);
}

// An export goes into a new folder of the caller's own, named in the
// answer, and the folder goes when the caller has left.
TEST(AutomationExport, WritesIntoAFolderOfItsOwnThatGoesWithTheCaller)
{
    CDataRoot d;
    std::string seenKind;
    // Stands in for the real export. The folder arrives with its trailing slash, so the file name
    // is just appended, and the file's full path goes back through path. A closing of 2023 fails
    // with an error text instead.
    d.env.runExport = [&seenKind](const std::string& kind, const CAutomationRequest&, const std::string& closing,
                                  const std::string& folder, std::string& path, std::string& error) {
        seenKind = kind;
        if (closing.find("/2023/") != std::string::npos)
        {
            error = "Exporten avbröts";
            return false;
        }
        path = folder + "TRLCOMSieExport.se";
        std::ofstream(path) << "#FLAGGA 0";
        return true;
    };
    CAutomationLock lock((d.root / "lock").string());
    CAutomationApplication app(d.env, lock);
    const std::string closing = (d.root / "data" / "5566778899" / "2024").string();
    const std::string answer = app.DoTamrellExport(d.Request("Path='" + closing + "' Export='sie'"));
    // The kind is accepted in any letter case here but handed on as the caller wrote it, so
    // runExport must itself cope with sie and SIE.
    EXPECT_EQ(seenKind, "sie");
    const size_t at = answer.find("<Info Path='");
    ASSERT_NE(at, std::string::npos) << answer;
    // The text <Info Path=' is 12 characters long, so the path starts at at + 12 and runs to the
    // next apostrophe.
    const std::string path = answer.substr(at + 12, answer.find('\'', at + 12) - at - 12);
    EXPECT_NE(answer.find("Status='OK' ErrorText=''"), std::string::npos) << answer;
    EXPECT_TRUE(fs::exists(path)) << path;
    const fs::path folder = fs::path(path).parent_path();
    // The folder is open to its owner alone, mode 0700, as other users of the computer can reach
    // the place it lies in.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_NE(folder.filename().string(), "TRVXTamrellComTemp0");
    // A failed export gives an empty Path and the callback's own error text, encoded as XML: ö
    // becomes &#246;.
    EXPECT_NE(app.DoTamrellExport(d.Request("Path='" + (d.root / "data" / "5566778899" / "2023").string() +
                                            "' Export='XML'"))
                  .find("<Info Path='' Status='FEL' ErrorText='Exporten avbr&#246;ts'>"),
              std::string::npos);
    EXPECT_NE(app.DoTamrellExport(d.Request("Path='" + closing + "' Export='Annat'")).find("Felaktiga inparametrar"),
              std::string::npos);
    // The file had to stay until now, since the caller reads it after the answer has come. Release
    // stands for the caller's leaving and takes the folder with it.
    app.Release();
    EXPECT_FALSE(fs::exists(folder));
}

// The pid of a process that has ended.
pid_t EndedProcess()
{
    // _exit ends the child at once, without the exit handlers and buffered output it inherited
    // from the test program. The parent must wait for it: until then the child remains as a zombie
    // and its pid still counts as existing.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

std::string HostName()
{
    // gethostname need not end a name it cuts short with a NUL. The array is zeroed and its last
    // byte is held back, so the string always ends.
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// The export folders a killed server left in the runtime folder go at the
// next export; those of a server still at work, and of another computer,
// stay.
TEST(AutomationExport, TheNextExportRemovesTheFoldersAKilledServerLeft)
{
    CDataRoot d;
    const fs::path runtime = d.root / "run";
    // An export folder's name carries the computer and the pid of its server, followed by a random
    // part. The cleanup has just this to judge by.
    const std::string stem = "TRVXTamrellComTemp." + HostName() + ".";
    const fs::path dead = runtime / (stem + std::to_string(EndedProcess()) + ".Ab12Cd");
    // The parent process is sure to be running and is not this one, so it passes for another
    // server at work.
    const fs::path living = runtime / (stem + std::to_string(getppid()) + ".Ef34Gh");
    // The pid has ended on this computer, but the name says another one, where the same number may
    // belong to a running server. A pid is therefore judged just for folders of this host.
    const fs::path other = runtime / ("TRVXTamrellComTemp.annan-dator." + std::to_string(EndedProcess()) + ".Ij56Kl");
    for (const fs::path& folder : {dead, living, other})
    {
        fs::create_directories(folder);
        std::ofstream(folder / "TRLCOMSieExport.se") << "#FLAGGA 0";
    }
    const char* before = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    d.env.runExport = [](const std::string&, const CAutomationRequest&, const std::string&, const std::string& folder,
                         std::string& path, std::string&) {
        path = folder + "TRLCOMSieExport.se";
        std::ofstream(path) << "#FLAGGA 0";
        return true;
    };
    CAutomationLock lock((d.root / "lock").string());
    CAutomationApplication app(d.env, lock);
    const std::string closing = (d.root / "data" / "5566778899" / "2024").string();
    const std::string answer = app.DoTamrellExport(d.Request("Path='" + closing + "' Export='SIE'"));
    // The variable belongs to the whole process, so it is put back as soon as the export is done
    // and before any check. One that was not set is removed again, as an empty value is not the
    // same as none.
    if (before)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    EXPECT_NE(answer.find("Status='OK'"), std::string::npos) << answer;
    // The new folder follows the naming above with this process's own pid, which is how a later
    // server would recognise it.
    EXPECT_NE(answer.find("<Info Path='" + (runtime / stem).string() + std::to_string(getpid()) + "."),
              std::string::npos)
        << answer;
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(living / "TRLCOMSieExport.se"));
    EXPECT_TRUE(fs::exists(other / "TRLCOMSieExport.se"));
    app.Release();
}

TEST(AutomationLock, AdmitsOneObjectAtATime)
{
    CDataRoot d;
    const std::string path = (d.root / "lock").string();
    // Two lock objects over one path exclude each other even within a process, so they can play
    // two programs here.
    CAutomationLock first(path);
    CAutomationLock second(path);
    CAutomationApplication one(d.env, first);
    CAutomationApplication two(d.env, second);
    EXPECT_NE(one.GetTamrellVersion().find("Status='OK'"), std::string::npos);
    EXPECT_NE(one.GetTamrellVersion().find("Status='OK'"), std::string::npos) << "its own hold is no refusal";
    EXPECT_EQ(two.GetTamrellVersion(), kHead + "<Info Status='FEL' ErrorText='Larnex Tamrell kan bara anropas av ett "
                                               "program i taget.'></Info></TRVXTamrellCOM>");
    // The refusal doesn't stick: the second object tries the lock anew at its next call and gets
    // it once the first has let go.
    first.Release();
    EXPECT_NE(two.GetTamrellVersion().find("Status='OK'"), std::string::npos);
}

TEST(AutomationServiceFile, IsWrittenForTheProgramAndRemoved)
{
    CDataRoot d;
    ::setenv("XDG_DATA_HOME", d.root.c_str(), 1);
    std::string error;
    // The program path has both a space and quotation marks, so it has to be quoted as a whole and
    // its own marks escaped by a backslash.
    ASSERT_TRUE(WriteAutomationServiceFile("/opt/Tamrell \"2025\"/Tamrell2025", error)) << error;
    std::ifstream in(AutomationServiceFilePath());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "[D-BUS Service]\nName=TRVXTamrell.Application\n"
                    "Exec=\"/opt/Tamrell \\\"2025\\\"/Tamrell2025\" -Automation\n");
    // The comparison takes the plain path, so the escaping in the file has to be matched or undone
    // first.
    EXPECT_TRUE(AutomationServiceFileNames("/opt/Tamrell \"2025\"/Tamrell2025"));
    EXPECT_FALSE(AutomationServiceFileNames("/opt/other"));
    EXPECT_TRUE(RemoveAutomationServiceFile(error));
    EXPECT_FALSE(fs::exists(AutomationServiceFilePath()));
    ::unsetenv("XDG_DATA_HOME");
}

// Returns the command's standard output; its exit status is dropped, and a command that can't be
// started gives an empty string. Callers that need the status or the error output add them in the
// shell command.
std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r"))
    {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// Runs `test` again inside a session bus of its own; true when this run is
// the one inside.
bool InPrivateBus(const char* test)
{
    // The command below sets this variable for the inner run, which stops that run from starting
    // another one.
    if (std::getenv("TAMRELL_PRIVATE_BUS"))
        return true;
    // readlink writes no terminating NUL; the zeroed buffer with one byte held back supplies it.
    char self[4096] = {};
    EXPECT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string command = "TAMRELL_PRIVATE_BUS=1 dbus-run-session -- '" + std::string(self) +
                                "' --gtest_filter=" + test + " 2>&1";
    const std::string output = RunCommand(command + "; echo rc=$?");
    // The exit status is not enough: a filter that matches no test also ends with 0, but then
    // reports 0 tests passed. So a test's name here must be kept in step with its TEST line.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_NE(output.find("rc=0"), std::string::npos) << output;
    return false;
}

// The object over a data root, and the main loop its bus serves on.
struct CServedObject
{
    // The order of the members matters: lock and app are built from d, and as destruction runs
    // backwards the data root is removed last.
    CDataRoot d;
    CAutomationLock lock{(d.root / "lock").string()};
    CAutomationApplication app{d.env, lock};
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    ~CServedObject() { g_main_loop_unref(loop); }
    // Ends the loop's run from another thread.
    void Quit()
    {
        // The quit is queued as an idle call and runs in the loop itself. A direct
        // g_main_loop_quit before the loop had started would be lost; the queued one waits for it.
        // G_SOURCE_REMOVE makes it run once.
        g_idle_add([](gpointer l) { g_main_loop_quit(static_cast<GMainLoop*>(l)); return G_SOURCE_REMOVE; }, loop);
    }
};

// Runs inside a private session bus (see the test below): serves the object
// and calls it as a first caller of its own and through gdbus as others.
TEST(AutomationBus, ServesTheMethodsToOneCallerAtATime)
{
    if (!InPrivateBus("AutomationBus.ServesTheMethodsToOneCallerAtATime"))
        return;
    CServedObject served;
    // Atomic because the bus's callback raises it while the caller's thread polls it.
    std::atomic<int> left{0};
    CAutomationBus bus(served.app, [&left] { ++left; });
    std::string error;
    // Checked before the thread is started: an early return with the thread still joinable would
    // end the whole program.
    ASSERT_TRUE(bus.Start(error)) << error;

    std::string own, refused, afterwards, info;
    // The calls block until they are answered, and the main thread must run the loop that answers
    // them, so they need a thread of their own. The strings it fills are read after the join.
    std::thread caller([&] {
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // A private connection and not the shared one of g_bus_get, so that it has its own unique
        // name on the bus and can be closed without touching the server's connection.
        GDBusConnection* first = g_dbus_connection_new_for_address_sync(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        // Wait for the name.
        const std::string call = std::string("gdbus call --session --dest ") + CAutomationBus::kBusName +
                                 " --object-path " + CAutomationBus::kObjectPath + " --method " +
                                 CAutomationBus::kInterface + ".";
        // Waits at most 100 times 20 ms, about 2 seconds; if the name never comes, the calls fail
        // and the checks at the end show it.
        for (int i = 0; i < 100 && !bus.OwnsName(); ++i)
            g_usleep(20000);
        GVariant* reply = g_dbus_connection_call_sync(first, CAutomationBus::kBusName, CAutomationBus::kObjectPath,
                                                      CAutomationBus::kInterface, "GetTamrellVersion", nullptr,
                                                      G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
                                                      nullptr);
        if (reply)
        {
            // The & in the format lends a pointer into the reply, so the text is copied to own
            // before the reply is released.
            const char* text = nullptr;
            g_variant_get(reply, "(&s)", &text);
            own = text;
            g_variant_unref(reply);
        }
        // A second process while the first caller is still there.
        refused = RunCommand(call + "GetTamrellVersion");
        // Closing takes the connection's unique name off the bus, by which the server can learn
        // that its caller has left. The wait that follows gives it up to 4 seconds to do so.
        g_dbus_connection_close_sync(first, nullptr, nullptr);
        g_object_unref(first);
        for (int i = 0; i < 200 && left == 0; ++i)
            g_usleep(20000);
        afterwards = RunCommand(call + "GetTamrellVersion");
        info = RunCommand(call + "GetTamrellInfo \"<TRVXTamrellCOM><Info OrgNr='5560001111'/></TRVXTamrellCOM>\"");
        served.Quit();
    });
    g_main_loop_run(served.loop);
    caller.join();
    EXPECT_EQ(own, kHead + "<Info Status='OK' ErrorText=''></Info></TRVXTamrellCOM>");
    EXPECT_NE(refused.find("Status='FEL' ErrorText='Larnex Tamrell kan bara anropas av ett program i taget.'"),
              std::string::npos)
        << refused;
    // At least 1 and not exactly 1, since the gdbus processes are callers that leave as well.
    EXPECT_GE(left.load(), 1);
    EXPECT_NE(afterwards.find("Status='OK'"), std::string::npos) << afterwards;
    EXPECT_NE(info.find("<Company Directory='5560001111'"), std::string::npos) << info;
}

// A client that makes its calls one process after another, with pauses
// shorter than the server's wait but adding up to more: every call is
// answered, and the server ends once, after the last, giving its name up.
TEST(AutomationBus, ServesCallersThatFollowOneAnotherAndEndsAfterTheLast)
{
    if (!InPrivateBus("AutomationBus.ServesCallersThatFollowOneAnotherAndEndsAfterTheLast"))
        return;
    CServedObject served;
    std::atomic<int> left{0};
    // Starts as true, so that the check for false at the end can't pass unless the callback has
    // run.
    std::atomic<bool> ownedAtEnd{true};
    // The callback needs the bus it is handed to, which doesn't exist yet. It holds this pointer
    // by reference, and the pointer is filled in before Start can lead to a call.
    CAutomationBus* self = nullptr;
    CAutomationBus bus(served.app, [&] {
        // As the program does when it ends.
        self->ReleaseName();
        ownedAtEnd = self->OwnsName();
        // Raised last: when the caller's thread sees the count, the name has already been released
        // and ownedAtEnd is set.
        ++left;
    });
    self = &bus;
    std::string error;
    ASSERT_TRUE(bus.Start(error)) << error;

    // The pauses of 120 ms add up to 3 seconds over the 25 calls. The server's wait has to lie
    // between one pause, with the time to start gdbus, and that sum for this test to tell a
    // restarted wait from one that runs on.
    constexpr int kCalls = 25;
    std::vector<std::string> answers;
    int leftDuringCalls = 0;
    std::string late;
    std::thread caller([&] {
        for (int i = 0; i < 100 && !bus.OwnsName(); ++i)
            g_usleep(20000);
        // The timeout is in seconds and keeps an unanswered call from hanging the test. Error
        // output is joined in so that a failed call explains itself in the check's message.
        const std::string call = std::string("gdbus call --session --timeout 3 --dest ") + CAutomationBus::kBusName +
                                 " --object-path " + CAutomationBus::kObjectPath + " --method " +
                                 CAutomationBus::kInterface + ".GetTamrellVersion 2>&1";
        for (int i = 0; i < kCalls; ++i)
        {
            answers.push_back(RunCommand(call));
            g_usleep(120000);
        }
        // Taken before the wait below, during which the count is meant to rise; read later, it
        // could not show that the server held out through the calls.
        leftDuringCalls = left.load();
        for (int i = 0; i < 200 && left == 0; ++i)
            g_usleep(20000);
        // The name is given up: nobody here answers a later caller.
        late = RunCommand(call);
        served.Quit();
    });
    g_main_loop_run(served.loop);
    caller.join();
    ASSERT_EQ(answers.size(), static_cast<size_t>(kCalls));
    for (int i = 0; i < kCalls; ++i)
        EXPECT_NE(answers[i].find("Status='OK'"), std::string::npos) << "call " << i + 1 << ": " << answers[i];
    EXPECT_EQ(leftDuringCalls, 0);
    EXPECT_EQ(left.load(), 1);
    EXPECT_FALSE(ownedAtEnd.load());
    EXPECT_EQ(late.find("Status='OK'"), std::string::npos) << late;
}

} // namespace
