/*
 * Tests that a save is all or nothing by tagging every part of a closing with one generation
 * number, killing the process that saves it and comparing the tags an open brings back.
 * RunSaveCrashes first saves generation 0 and then, for each kill, forks a child into SaveForever,
 * kills and reaps it, drains its pipe and opens the folder with a fresh closing. Child and parent
 * share only the folder and that pipe. Each round starts from the generation the previous open
 * found, so the order of these steps matters. Findings go into the counts, and a failed open ends
 * the run.
 */
#include "tools/save_crash_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/set_manifest.h"
#include "platform/posix_file.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"

namespace
{
// The six side files of a closing at the sizes a real closing's files have
// (the embedded-object file of a few scanned documents).
struct CSideFileKind
{
    const char* name;
    size_t size;
};
const CSideFileKind kSideFiles[] = {{"Br.bin", 16 * 1024},   {"Rr.bin", 8 * 1024}, {"fn.bin", 2 * 1024},
                                    {"ArDok.bin", 96 * 1024}, {"Kb.bin", 4 * 1024}, {"BlkOLE.bin", 512 * 1024}};
// A file of the bin folder that the save never writes; it must come through
// every save and kill as it was.
constexpr char kUntouchedName[] = "TrBMall.bin";
const std::string kUntouchedBytes = "TrBMall: en fil som sparandet aldrig skriver\n";

// "Generation 0000000123\n": the stamp at both ends of a side file.
std::string Stamp(const std::string& generation)
{
    // Shorter numbers are padded to ten digits, so up to that length a stamp has 22 bytes: 11 for
    // "Generation ", ten digits and the newline. Load relies on the 11 as the offset of the first
    // digit.
    std::string digits = generation;
    if (digits.size() < 10)
        digits.insert(0, 10 - digits.size(), '0');
    return "Generation " + digits + "\n";
}

// A side file of a given size holding the generation's stamp at its start
// and at its end; a file cut short or of two saves has two stamps that
// differ (or not the size).
class CGenerationSideFile : public IClosingSideFile
{
public:
    explicit CGenerationSideFile(const CSideFileKind& kind) : m_kind(kind) {}
    std::string GetFileName() const override { return m_kind.name; }
    void Clear() override { text.clear(); }
    // The file gets exactly m_kind.size bytes: for fn.bin, 2048, that is a 22-byte stamp, 2004
    // filler bytes and the stamp again. The size must hold two stamps, or the resize would cut
    // into the first one. The filler letter depends on the number of digits, so "7" gives 'b' and
    // "123" gives 'd'.
    bool Write(CPCacheFile& file) override
    {
        const std::string stamp = Stamp(text);
        std::string bytes = stamp;
        bytes.resize(m_kind.size - stamp.size(), static_cast<char>('a' + text.size() % 26));
        bytes += stamp;
        return file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) && file.IsOk();
    }
    // Fails only when the file can't be read. Damaged contents still load and are told by `whole`,
    // so the caller can count them as a mixed set rather than as a failed open.
    bool Load(const std::string& path, int) override
    {
        text.clear();
        std::string bytes;
        if (!ReadWholeFile(path, bytes))
            return false;
        const std::string first = bytes.substr(0, bytes.find('\n') + 1);
        const size_t stampSize = first.size();
        // The size tests come before the compare because its start offset would underflow on a
        // file shorter than its first line. A file with no newline has an empty first stamp and
        // fails here too.
        whole = bytes.size() == m_kind.size && stampSize > 11 && bytes.size() >= 2 * stampSize &&
                bytes.compare(bytes.size() - stampSize, stampSize, first) == 0;
        // The generation without its leading zeros.
        const size_t digits = first.find_first_not_of('0', 11);
        // For "Generation 0000000123\n" the first non-zero digit is at 18, and 22 - 1 - 18 = 3
        // characters give "123". For generation 0 the search stops at the newline, at 21, which
        // gives "0" and so matches the std::to_string text that was saved.
        text = digits == std::string::npos || digits + 1 >= first.size() ? std::string("0")
                                                                         : first.substr(digits, first.size() - 1 - digits);
        return true;
    }
    std::string text;
    bool whole = false; // both stamps agree and the size is the written one

private:
    CSideFileKind m_kind;
};

// The accounts section: enough texts to give the record file some size.
class CAccountsSection : public IClosingSection
{
public:
    void Clear() override { items.clear(); }
    bool Save(CPCacheFile& file) override
    {
        file.WriteInt(static_cast<int>(items.size()));
        for (const std::string& item : items)
            file.WriteString(item);
        return file.IsOk();
    }
    bool Load(CPCacheFile& file) override
    {
        items.clear();
        // The count is checked before the loop so that a damaged record file can't ask for an
        // enormous list.
        const int count = file.ReadInt();
        if (!file.IsOk() || count < 0 || count > 1000000)
            return false;
        for (int i = 0; i < count; ++i)
            items.push_back(file.ReadString());
        return file.IsOk();
    }
    std::vector<std::string> items;
};

// A closing with the accounts and the three side files registered.
struct CGenerationClosing
{
    // The hooks hold plain pointers into this object. The addresses are taken in a second loop
    // because emplace_back may move the elements while the vector grows. A copy of this struct
    // would still point at the original's members.
    CGenerationClosing()
    {
        closing.Hooks().accounts = &accounts;
        for (const CSideFileKind& kind : kSideFiles)
            sideFiles.emplace_back(kind);
        for (size_t i = 0; i < sideFiles.size(); ++i)
            closing.Hooks().sideFiles[i] = &sideFiles[i];
    }
    ~CGenerationClosing() { closing.Clear(); }

    // Puts the same number in the record file, by the share text and the accounts, and in each
    // side file. The reader treats an empty account list as a mixed set, so accountCount must be
    // at least 1.
    void SetGeneration(long generation, int accountCount)
    {
        const std::string text = std::to_string(generation);
        closing.m_shareText = text;
        accounts.items.assign(static_cast<size_t>(accountCount), "Konto " + text);
        for (CGenerationSideFile& sideFile : sideFiles)
            sideFile.text = text;
    }

    CAccountsSection accounts;
    std::vector<CGenerationSideFile> sideFiles;
    // Declared last so that it is destroyed before the sections its hooks point to.
    CBokfData closing;
};

class CRandomPrompt : public IClosingOpenPrompt
{
public:
    // Draws from the generator that also gives the delays, so each question asked shifts the
    // delays that follow.
    explicit CRandomPrompt(std::mt19937& random) : m_random(random) {}
    bool UseInterruptedSave(const std::string&) override
    {
        ++asked;
        return (m_random() & 1) != 0;
    }
    int asked = 0;

private:
    std::mt19937& m_random;
};

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(dir))
        {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, ".."))
                names.push_back(entry->d_name);
        }
        closedir(dir);
    }
    return names;
}

// Saves generation after generation until it is killed; reports each saved
// generation on `reportFd`.
[[noreturn]] void SaveForever(const CSaveCrashOptions& options, long generation, int reportFd)
{
    // Runs in the forked child, which leaves only through _exit: the parent's exit handlers and
    // copied stdio buffers must not run or be flushed a second time. The codes 3, 4 and 5 tell the
    // parent which step failed.
    CGenerationClosing saver;
    saver.closing.Environment().closingFolder = options.closingFolder;
    saver.closing.Environment().automationServer = true;
    if (!saver.closing.LockFolder())
        _exit(3);
    saver.closing.SetOpen(true);
    // Declared outside the `if` so that the fault stays in force for every save of the loop.
    std::unique_ptr<posix::CScopedFileFault> noExchange;
    if (options.forceFallback)
        noExchange = std::make_unique<posix::CScopedFileFault>(posix::EFileOp::Exchange, EINVAL, 0, true);
    const CStandardGetBin locator(options.closingFolder);
    for (;;)
    {
        ++generation;
        saver.SetGeneration(generation, options.accounts);
        if (!saver.closing.Save(locator))
            _exit(4);
        // Reported only after Save has returned, so a kill between the two leaves the folder one
        // generation ahead of the pipe. The parent reads nothing before the kill, so a full pipe
        // makes the child wait here.
        if (::write(reportFd, &generation, sizeof generation) != static_cast<ssize_t>(sizeof generation))
            _exit(5);
    }
}

// The last generation the child reported (`fallback` when none).
long LastReported(int readFd, long fallback, int& reports)
{
    long last = fallback;
    long value = 0;
    ssize_t n;
    // Ends at end of file, which comes only once no process holds the write end: the parent must
    // have closed its copy and the child must be dead, or the read would block.
    while ((n = ::read(readFd, &value, sizeof value)) == static_cast<ssize_t>(sizeof value))
    {
        last = value;
        ++reports;
    }
    return last;
}

void Problem(CSaveCrashCounts& counts, const std::string& text)
{
    // Keeps the first problem only, since later ones may follow from it. `kills` is already raised
    // for the current round, so the numbering starts at 1.
    if (counts.firstProblem.empty())
        counts.firstProblem = "kill " + std::to_string(counts.kills) + ": " + text;
}
} // namespace

bool RunSaveCrashes(const CSaveCrashOptions& options, CSaveCrashCounts& counts)
{
    counts = CSaveCrashCounts();
    std::string folder = options.closingFolder;
    AddTrailingSlash(folder);
    CSaveCrashOptions run = options;
    run.closingFolder = folder;
    if (!CreateFolderTree(folder))
        return false;
    std::mt19937 random(options.seed);

    // Generation 0 is saved plainly.
    // Generation 0 is saved plainly, twice: the second save's time sets the
    // delays when none are given.
    long generation = 0;
    int maxDelay = options.maxDelayMicros;
    {
        CGenerationClosing first;
        first.closing.Environment().closingFolder = folder;
        first.closing.SetOpen(true);
        first.SetGeneration(generation, options.accounts);
        if (!first.closing.Save(CStandardGetBin(folder)))
            return false;
        const auto start = std::chrono::steady_clock::now();
        if (!first.closing.Save(CStandardGetBin(folder)))
            return false;
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        counts.saveMicros = static_cast<int>(micros);
        // A save of 5000 microseconds gives a range of 0 to 17000, so kills can fall before the
        // first save, inside one or between two. The timing is taken without the fault of
        // forceFallback, which is set only in the child.
        if (maxDelay <= 0)
            maxDelay = static_cast<int>(3 * micros) + 2000;
    }
    const std::string untouched = folder + kBinFolderName + "/" + kUntouchedName;
    if (!WriteFileAtomically(untouched, kUntouchedBytes))
        return false;
    // The names allowed in the bin folder after an open; any other entry there counts as a
    // leftover.
    std::set<std::string> setFiles{kRecordFileName, kSetManifestName, kUntouchedName};
    for (const CSideFileKind& kind : kSideFiles)
        setFiles.insert(kind.name);
    std::uniform_int_distribution<int> delay(0, maxDelay);

    for (int kill = 0; kill < options.kills; ++kill)
    {
        // A new pipe for each child, so reports of an earlier one can't be read as its own.
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        const pid_t pid = fork();
        if (pid < 0)
            return false;
        if (pid == 0)
        {
            ::close(fds[0]);
            SaveForever(run, generation, fds[1]);
        }
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ++counts.kills;
        // Not ended by a signal means that SaveForever gave up before the kill. The round still
        // goes on to check what the child left.
        if (!WIFSIGNALED(status))
            Problem(counts, "the saving process ended by itself with " + std::to_string(WEXITSTATUS(status)));
        int reports = 0;
        // With generation 40 on disk and reports 41 and 42, `last` is 42. A child killed before
        // its first report gives 40, the generation it started from.
        const long last = LastReported(fds[0], generation, reports);
        ::close(fds[0]);
        counts.savesReported += reports;

        CGenerationClosing reader;
        CRandomPrompt prompt(random);
        CClosingOpenRequest request;
        request.closingFolder = folder;
        request.companyFolder = GetParentFolder(folder);
        request.interactive = false;
        request.silent = true;
        request.allowOtherMode = true;
        request.prompt = &prompt;
        reader.closing.Environment().automationServer = true;
        const int result = OpenClosingFolder(reader.closing, request);
        counts.offered += prompt.asked;
        if (result != kReadOk || !reader.closing.IsLockHeld())
        {
            ++counts.failedOpens;
            Problem(counts, "the open answered " + std::to_string(result));
            // True because the run was made and the counts tell the failure; without an opened
            // generation there is nothing for a further round to start from.
            return true;
        }
        const std::string found = reader.closing.m_shareText;
        // The share text is the reference that the first account and each side file are compared
        // with. A cut or wrongly sized side file counts as mixed even when its number agrees.
        bool mixed = reader.accounts.items.empty() || reader.accounts.items.front() != "Konto " + found;
        for (const CGenerationSideFile& sideFile : reader.sideFiles)
            mixed = mixed || sideFile.text != found || !sideFile.whole;
        // The manifest the open checked describes the set that it opened.
        mixed = mixed || !FindForeignSetFiles(folder + kBinFolderName).empty();
        if (mixed)
        {
            ++counts.mixedSets;
            Problem(counts, "files of different generations beside generation " + found);
        }
        // After a last report of 42, 42 and 43 are right. A lower number means that a save which
        // had returned was lost.
        const long opened = std::strtol(found.c_str(), nullptr, 10);
        if (opened == last)
            ++counts.openedLastReported;
        else if (opened == last + 1)
            ++counts.openedNext;
        else
        {
            ++counts.wrongGeneration;
            Problem(counts, "generation " + found + " after " + std::to_string(last) + " was reported");
        }
        // The reader still has the folder open, so the lock file is expected. Anything else that
        // lay in the folder before the run would count too, hence the empty folder the tool asks
        // for.
        bool leftover = false;
        for (const std::string& name : Entries(folder))
            leftover = leftover || (name != kBinFolderName && name != kLockFileName);
        for (const std::string& name : Entries(folder + kBinFolderName))
            leftover = leftover || setFiles.count(name) == 0;
        if (leftover)
        {
            ++counts.leftovers;
            Problem(counts, "temporary files survived the open");
        }
        std::string bytes;
        if (!ReadWholeFile(untouched, bytes) || bytes != kUntouchedBytes)
        {
            ++counts.untouchedChanged;
            Problem(counts, std::string(kUntouchedName) + " did not come through as it was");
        }
        // Continues from what is on disk, not from the last report. If 43 was found after a report
        // of 42, a child starting at 42 would save 43 again, and the old set could pass for its
        // new one.
        generation = opened;
    }
    return true;
}
