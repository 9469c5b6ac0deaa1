/*
 * Runs the flow that opens a closing against a fake set of steps and compares the log of steps,
 * joined to one text, with what is expected, so a missing, extra or reordered step fails. Requests
 * start from UserOpen and are changed for each case, while the fake's fields decide what fails.
 * The tests of the stand-alone flag mix the two worlds: the record file is real and the open
 * flow's steps are fake. Rounding rows and template warnings are plain functions and are called
 * without steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lifecycle/file_open.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/value/res_string.h"

namespace
{
// Records the steps; each can be made to fail.
class CFakeSteps : public IFileOpenSteps
{
public:
    std::vector<std::string> log;
    bool closeWindows = true, save = true, lock = true, openFile = true, backup = true, embedded = true,
         offer = true;
    int version = 300;
    // Taken from the front, one for each read; when they run out a read gives 0, which is success.
    // {-5, 0} is thus a failed read followed by a good one.
    std::vector<int> reads = {0}; // results of the reads in turn
    // True makes the reader claim that it has already told the user about its failure.
    bool readerReports = false;
    bool busy = false;
    // Follows the latest lock attempt only; a reset does not lower it.
    bool lockHeld = false;
    // Stays -1 when no read took place; otherwise 0 or 1 as the busy state was during the latest
    // read.
    int busyAtRead = -1;
    std::string closingName;

    void SetBusy(bool b) override { busy = b; }
    bool CloseWorkWindows() override { return Step("close", closeWindows); }
    bool SaveIfModified() override { return Step("save", save); }
    void ResetClosing() override { log.push_back("reset"); }
    bool LockFolder(const std::string&) override
    {
        lockHeld = lock;
        return Step("lock", lock);
    }
    bool OpenRecordFile(const std::string&) override { return Step("file", openFile); }
    // Not logged, so the expected texts do not show when the version is looked at. The same goes
    // for closing the record file, setting the name and the busy state.
    int PeekVersion() override { return version; }
    bool MakeConversionBackup(const std::string& name) override
    {
        // The lock state is written into the entry itself, so a backup made before the lock gives
        // "backup(unlocked):K17" and fails the comparison.
        log.push_back(lockHeld ? "backup(locked):" + name : "backup(unlocked):" + name);
        return backup;
    }
    bool LoadEmbeddedDocuments() override { return Step("ole", embedded); }
    void KeepEmbeddedStore() override { log.push_back("keep-ole"); }
    int ReadClosing(const SFileOpenRequest&, bool& reported) override
    {
        busyAtRead = busy;
        const int result = reads.empty() ? 0 : reads.front();
        if (!reads.empty())
            reads.erase(reads.begin());
        reported = readerReports;
        log.push_back("read=" + std::to_string(result));
        return result;
    }
    void CloseRecordFile() override {}
    void SetClosingName(const std::string& name) override { closingName = name; }
    void SaveLastOpenedCopy(const std::string&) override { log.push_back("last-copy"); }
    void RefreshNavigation() override { log.push_back("nav"); }
    bool OfferCrashCopy(const std::string&) override { return Step("offer", offer); }
    bool FinishCrashCopy(const std::string&, bool succeeded) override
    {
        log.push_back(succeeded ? "finish(ok)" : "finish(failed)");
        return true;
    }
    void ShowTemplateWarnings() override { log.push_back("warnings"); }
    void Warn(int textId, const std::string& argument) override
    {
        log.push_back("warn " + std::to_string(textId));
        // Holds the latest warning's argument only; a test of an earlier one has to keep later
        // warnings away.
        warnedAbout = argument;
    }
    void MarkModified() override { log.push_back("modified"); }
    std::string warnedAbout;

private:
    bool Step(const char* name, bool result)
    {
        // A failed step is logged with an exclamation mark: "lock" passed, "lock!" did not.
        log.push_back(result ? name : std::string(name) + "!");
        return result;
    }
};

// What a user's own open asks for. Fields not set here keep the request's defaults, and the last
// part of BackupBeforeConversion relies on these letting the backup run.
SFileOpenRequest UserOpen()
{
    SFileOpenRequest request;
    request.folder = "/d/556677-8899/Bokslut 2025";
    request.interactive = true;
    request.offerCrashCopy = true;
    request.customerNumber = "K17";
    return request;
}

std::string Joined(const std::vector<std::string>& log)
{
    std::string text;
    for (const std::string& step : log)
        text += (text.empty() ? "" : " ") + step;
    return text;
}
} // namespace

// The callers' flags against what the flow does, with the reader's result.
TEST(FileOpen, FlagTable)
{
    // Each request is a copy of an earlier one with a few flags changed. They are named variables
    // because the table below holds references to them.
    SFileOpenRequest user = UserOpen();
    SFileOpenRequest guide = user;
    guide.interactive = false;
    guide.offerCrashCopy = false;
    SFileOpenRequest send = guide;
    send.quiet = true;
    send.readOnly = true;
    SFileOpenRequest interactiveReadOnly = user;
    interactiveReadOnly.readOnly = true;
    const struct
    {
        const char* name;
        const SFileOpenRequest& request;
        // The values -999 and 3 end the open without a warning or an offer from the flow. Only -5
        // leads to warning 23008 and the offer of the crash copy. When the offer is accepted the
        // whole flow runs once more from "close", and the finish is then told how that second run
        // went.
        std::vector<int> reads;
        bool opened;
        const char* log;
    } cases[] = {
        {"user open", user, {0}, true, "close save reset lock file ole read=0 last-copy nav warnings"},
        {"guide's new closing", guide, {0}, true, "close save reset lock file ole read=0"},
        {"send", send, {0}, true, "close save reset lock file ole read=0"},
        {"interactive read-only", interactiveReadOnly, {0}, true, "close save reset lock file ole read=0"},
        {"later version", user, {-999}, false, "close save reset lock file ole read=-999 reset nav warnings"},
        {"positive failure", user, {3}, false, "close save reset lock file ole read=3 reset nav warnings"},
        {"damaged, copy restored", user, {-5, 0}, true,
         "close save reset lock file ole read=-5 warn 23008 reset offer close save reset lock file ole read=0 "
         "last-copy nav warnings finish(ok)"},
        {"damaged, retry fails too", user, {-5, -5}, false,
         "close save reset lock file ole read=-5 warn 23008 reset offer close save reset lock file ole read=-5 "
         "warn 23008 reset nav warnings finish(failed) warn 23009"},
        {"damaged, quiet send", send, {-5}, false, "close save reset lock file ole read=-5 reset"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeSteps steps;
        steps.reads = c.reads;
        EXPECT_EQ(DoFileOpen(c.request, steps), c.opened);
        EXPECT_EQ(Joined(steps.log), c.log);
        // The busy state has to be lifted on each way out, failures included, but be on while the
        // closing is read.
        EXPECT_FALSE(steps.busy);
        EXPECT_EQ(steps.busyAtRead, 1);
    }
}

// A step failing in turn: where the flow stops and what it leaves.
TEST(FileOpen, InjectedFailures)
{
    const struct
    {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*fail)(CFakeSteps&);
        bool opened;
        // Where the flow stops decides what is left. A refused close or a failed save ends before
        // "reset", so the closing that was open stays. A failed lock comes after it, so that
        // closing is gone. An unreadable embedded store does not stop the open: it is kept, the
        // user is warned and the read goes on. A failure the reader has reported skips warning
        // 23008 but still leads to the offer.
        const char* log;
    } cases[] = {
        {"a window refuses", [](CFakeSteps& s) { s.closeWindows = false; }, false, "close!"},
        {"the save fails", [](CFakeSteps& s) { s.save = false; }, false, "close save!"},
        {"the lock fails", [](CFakeSteps& s) { s.lock = false; }, false, "close save reset lock!"},
        {"no record file, no copy", [](CFakeSteps& s) { s.openFile = false; s.offer = false; }, false,
         "close save reset lock file! warn 23007 reset offer! nav warnings"},
        {"the embedded store is unreadable", [](CFakeSteps& s) { s.embedded = false; }, true,
         "close save reset lock file ole! keep-ole warn 23011 read=0 last-copy nav warnings"},
        {"the reader reported", [](CFakeSteps& s) { s.reads = {-5}; s.readerReports = true; s.offer = false; },
         false, "close save reset lock file ole read=-5 reset offer! nav warnings"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeSteps steps;
        c.fail(steps);
        EXPECT_EQ(DoFileOpen(UserOpen(), steps), c.opened);
        EXPECT_EQ(Joined(steps.log), c.log);
        EXPECT_FALSE(steps.busy);
    }
}

// A crash copy that cannot be read either is named when the user is told.
TEST(FileOpen, ACrashCopyThatFailsTooIsNamed)
{
    CFakeSteps steps;
    steps.reads = {-5, -5};
    // Suppresses warning 23008 for both reads; warning 23009 comes all the same, as it concerns
    // the copy and not the read.
    steps.readerReports = true;
    SFileOpenRequest request = UserOpen();
    // The folder ends with a separator here, and the expected path must not get a second one.
    request.folder = "/data/5566778899/2025/";
    EXPECT_FALSE(DoFileOpen(request, steps));
    EXPECT_EQ(steps.log.back(), "warn 23009");
    EXPECT_EQ(steps.warnedAbout, "/data/5566778899/2025/LastFileOpened");
}

// A record file that cannot be opened is named, not its folder.
TEST(FileOpen, ARecordFileThatCannotBeOpenedIsNamed)
{
    CFakeSteps steps;
    steps.openFile = false;
    // With the offer declined there is no second attempt, so the argument checked below belongs to
    // the first failure.
    steps.offer = false;
    SFileOpenRequest request = UserOpen();
    request.folder = "/data/5566778899/2025";
    EXPECT_FALSE(DoFileOpen(request, steps));
    EXPECT_EQ(steps.warnedAbout, "/data/5566778899/2025/bin/BlkData.bin");
}

// An old closing is backed up under the lock before it is converted; a
// failed backup stops the open before anything is read.
TEST(FileOpen, BackupBeforeConversion)
{
    const struct
    {
        const char* name;
        int version;
        bool setting;
        bool standAlone;
        const char* companyFolder;
        // A backup is made for versions from 0 up to 279, tried here with 100, 200 and 279, but
        // not for 280 or for -1. It is named by the customer number, or by the company folder for
        // a stand-alone closing; without that folder there is none, though the open goes on.
        const char* backup; // the backup step's log entry, "" none
    } cases[] = {
        {"old closing", 279, true, false, "", "backup(locked):K17"},
        {"current closing", 280, true, false, "", ""},
        {"setting off", 279, false, false, "", ""},
        {"stand-alone without company folder", 279, true, true, "", ""},
        {"stand-alone", 100, true, true, "/d/Bolag", "backup(locked):/d/Bolag"},
        {"no version", -1, true, false, "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeSteps steps;
        steps.version = c.version;
        SFileOpenRequest request = UserOpen();
        request.backupBeforeConvert = c.setting;
        request.standAlone = c.standAlone;
        request.companyFolder = c.companyFolder;
        EXPECT_TRUE(DoFileOpen(request, steps));
        const std::string log = Joined(steps.log);
        // Searching for an empty text would always succeed, so the rows without a backup need the
        // opposite test.
        if (*c.backup)
            EXPECT_NE(log.find(c.backup), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("backup"), std::string::npos) << log;
    }
    CFakeSteps failing;
    // An old version together with a failing backup: the flow warns, resets and ends, with no read
    // and no offer of the crash copy.
    failing.version = 200;
    failing.backup = false;
    EXPECT_FALSE(DoFileOpen(UserOpen(), failing));
    EXPECT_EQ(Joined(failing.log), "close save reset lock file backup(locked):K17 warn 23012 reset");
}

TEST(FileOpen, ClosingNameFromTheFolderWithOrWithoutSeparator)
{
    for (const char* folder : {"/d/556677-8899/2024/", "/d/556677-8899/2024"})
    {
        CFakeSteps steps;
        SFileOpenRequest request = UserOpen();
        request.folder = folder;
        DoFileOpen(request, steps);
        // Without care for the closing separator the first folder would give an empty name.
        EXPECT_EQ(steps.closingName, "2024") << folder;
    }
}

// A remembered asset-side rounding row is kept only when it lies under the
// asset side; a liabilities row there moves to its year's liabilities slot.
TEST(FileOpen, RoundingRowsOutsideTheAssetSideMoveToTheLiabilitiesSlot)
{
    CBrRrTreeNodePtrList balanceSheet;
    ASSERT_TRUE(balanceSheet.ReadTemplate(std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/brk2.mal",
                                          true, false));
    const CNodeInfo* cash = balanceSheet.FindRowByText("Kassa och bank");
    const CNodeInfo* accrued = balanceSheet.FindRowByText("Upplupna kostnader och förutbetalda intäkter");
    // Both rows must be found in the template before their ids are read through the pointers.
    ASSERT_TRUE(cash && accrued);
    const int a = cash->m_id, l = accrued->m_id, unknown = 987654;
    const struct
    {
        // Slots 0 and 3 are the asset-side rows of this year and last year. Their liabilities
        // slots are not equally far away: 0 moves to 1, but 3 moves to 5. The emptied slot becomes
        // -1, and 7 and 8 in slots 2 and 4 show that the neighbours are not touched.
        std::vector<int> before, after;
    } cases[] = {
        {{a, -1, 7, a, 8, -1}, {a, -1, 7, a, 8, -1}},       // both years on the asset side
        {{l, -1, 7, a, 8, -1}, {-1, l, 7, a, 8, -1}},       // this year's moves
        {{a, -1, 7, l, 8, a}, {a, -1, 7, -1, 8, l}},        // last year's moves over what was there
        {{unknown, -1, 7, -1, 8, -1}, {unknown, -1, 7, -1, 8, -1}}, // not in the tree: left alone
    };
    for (const auto& c : cases)
    {
        int rows[6];
        // Each row of the table must hold exactly six values, the size of the array.
        std::copy(c.before.begin(), c.before.end(), rows);
        fileopen::RepairRoundingRows(rows, balanceSheet);
        EXPECT_EQ(std::vector<int>(rows, rows + 6), c.after);
    }
}

namespace
{
// Header bytes of a record file: text, version and (from 51) the flag.
std::string RecordHeader(const std::string& signature, int version, int flag)
{
    // Writes a number as four bytes, lowest first: 280 is 0x118 and becomes 18 01 00 00. The cast
    // to unsigned keeps the shift well defined for negative numbers.
    auto le = [](int v) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i) & 0xff);
        return bytes;
    };
    std::string text;
    // The length takes two bytes with the high one always 0, so "SBD" starts with 03 00. The text
    // follows with a zero byte after it, then the version.
    text += static_cast<char>(signature.size());
    text += '\0';
    text += signature + '\0' + le(version);
    // Below 51 the flag argument is ignored and the file is four bytes shorter.
    if (version >= 51)
        text += le(flag);
    // The tail makes a comparison of the whole file notice when something after the header is cut
    // off or overwritten.
    return text + "rest of the closing";
}

class StandAloneFlagTest : public CTempFolderTest
{
protected:
    // Ends with a separator, which Record relies on when it adds the file's path.
    std::string Folder() { return Path("Bokslut") + "/"; }
    std::string Record() { return Folder() + "bin/BlkData.bin"; }
    void Put(const std::string& bytes)
    {
        std::filesystem::create_directories(Folder() + "bin");
        std::ofstream(Record(), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string Bytes()
    {
        std::ifstream in(Record(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};
} // namespace

// A file with the flag gets exactly its four bytes changed, and only when
// they differ; nothing is opened for it.
TEST_F(StandAloneFlagTest, TheFlagIsWrittenInPlace)
{
    // Only the value 1 counts as set. A 7 is therefore replaced by 1 when the flag is wanted, but
    // already counts as off and stays 7 when it is not.
    const struct
    {
        int flag;
        bool standAlone;
        int expected;
    } cases[] = {{0, true, 1}, {1, true, 1}, {1, false, 0}, {7, true, 1}, {7, false, 7}};
    for (const auto& c : cases)
    {
        // Puts both values into one number: flag 7 with stand-alone gives 71.
        SCOPED_TRACE(c.flag * 10 + c.standAlone);
        Put(RecordHeader("SBD", 280, c.flag));
        CFakeSteps steps;
        EXPECT_TRUE(SetClosingStandAloneFlag(Folder(), c.standAlone, steps));
        EXPECT_EQ(Bytes(), RecordHeader("SBD", 280, c.expected));
        // The single entry shows that no closing was closed, locked or read on the way; only the
        // navigation is refreshed.
        EXPECT_EQ(Joined(steps.log), "nav");
    }
}

// A file older than the flag is opened through the flow (not interactive,
// the other mode allowed) and saved in the current format.
TEST_F(StandAloneFlagTest, AnOlderFileIsSavedAgain)
{
    // Version 50 is the last without a flag in the header, so there are no bytes to change in
    // place.
    Put(RecordHeader("SBD", 50, 0));
    CFakeSteps steps;
    EXPECT_TRUE(SetClosingStandAloneFlag(Folder(), true, steps));
    // The first half is a normal open without the last opened copy. "modified" then has to come
    // before the second "close save", since the save step is there for modified closings. The
    // steps are fake, so the file on disk is not compared.
    EXPECT_EQ(Joined(steps.log), "close save reset lock file ole read=0 modified close save reset nav");
}

// What is not a record file, or is missing, is refused with the file named.
TEST_F(StandAloneFlagTest, BadFilesAreNamed)
{
    const struct
    {
        const char* name;
        // Empty means that no file is written. The cut header is built with an explicit length of
        // 4 because it contains a zero byte, where a plain literal would end; it promises three
        // characters and holds two.
        std::string bytes;
        const char* log;
    } cases[] = {
        {"another signature", RecordHeader("XYZ", 280, 0), "warn 20106"},
        {"a version before the first", RecordHeader("SBD", 3, 0), "warn 20106"},
        {"cut in its header", std::string("\x03\x00SB", 4), "warn 20106"},
        {"missing", std::string(), "warn 23007"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the file of the previous row, or the row for a missing file would find it.
        std::filesystem::remove_all(Folder());
        if (!c.bytes.empty())
            Put(c.bytes);
        else
            std::filesystem::create_directories(Folder());
        CFakeSteps steps;
        EXPECT_FALSE(SetClosingStandAloneFlag(Folder(), true, steps));
        EXPECT_EQ(Joined(steps.log), c.log);
        EXPECT_EQ(steps.warnedAbout, Record());
        if (!c.bytes.empty())
        {
            // A refused file keeps its bytes, even where the signature is right and only the
            // version is not.
            EXPECT_EQ(Bytes(), c.bytes);
        }
    }
}

// The template warnings on opening a digitally filed closing: versions 20
// and 31 only, by the registration office's answer; only version 20 offers
// the help page.
TEST(FileOpen, TemplateVersionWarnings)
{
    const struct
    {
        int version;
        bool accepted;
        const char* says; // part of the text; empty for no warning
        bool readMore;
    } cases[] = {
        {20, true, "Fr.o.m. 1/2 2024 stöder inte Bolagsverket längre årsredovisningsmallen", true},
        {31, true, "Du kommer inte att kunna lämna in årsredovisningen digitalt efter detta datum.", false},
        {20, false, "stöds inte längre av Bolagsverket.\n\nUnder 'Läs mer' nedan", true},
        {31, false, "Du kan även lämna in årsredovisningen i pappersformat.", false},
        {21, false, "", false},
        {33, true, "", false},
        {-1, false, "", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version * 10 + c.accepted);
        const fileopen::STemplateVersionWarning warning = fileopen::TemplateVersionWarning(c.version, c.accepted);
        if (!*c.says)
        {
            // A text id of 0 means no warning, so there is no text to load for these rows.
            EXPECT_EQ(warning.textId, 0);
            continue;
        }
        const std::string text = LoadResString(warning.textId);
        // Matches at position 0 only: the heading has to open the text, while the part searched
        // for below may stand anywhere.
        EXPECT_EQ(text.rfind("Viktig information om ditt tamrell och digital inlämning\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(warning.readMore, c.readMore);
    }
    EXPECT_EQ(LoadResString(fileopen::kTextReadMoreButtons), "&Läs mer;OK");
}
