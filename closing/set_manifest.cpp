#include "closing/set_manifest.h"

#include "closing/closing_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/md5.h"
#include "util/file/path.h"
#include "util/value/char_case.h"

namespace
{
constexpr char kFirstLine[] = "Tamrell filuppsättning 1";

bool IsHex(const std::string& text, size_t length)
{
    if (text.size() != length)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool ParseCount(const std::string& text, uint64_t& value)
{
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoull(text);
    return true;
}

// A name of the bin folder itself: nothing that leads elsewhere, and no NUL,
// which would cut the name short where the file is opened.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find(' ') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string NewClosingId()
{
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i)
    {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        id += part;
    }
    return id;
}

bool ReadManifest(const std::string& binFolder, CSetManifest& manifest, bool& present)
{
    const std::string path = CombinePath(binFolder, FindNameNoCase(binFolder, kSetManifestName));
    present = FileExists(path);
    std::string text;
    return present && ReadWholeFile(path, text) && ParseSetManifest(text, manifest);
}
} // namespace

std::string FormatSetManifest(const CSetManifest& manifest)
{
    std::string text = std::string(kFirstLine) + "\n";
    text += "Bokslut " + manifest.closingId + "\n";
    text += "Generation " + std::to_string(manifest.generation) + "\n";
    for (const CSetManifestFile& file : manifest.files)
        text += "Fil " + file.name + " " + std::to_string(file.size) + " " + file.digest + "\n";
    return text;
}

bool ParseSetManifest(const std::string& text, CSetManifest& manifest)
{
    manifest = CSetManifest();
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kFirstLine)
        return false;
    bool id = false;
    bool generation = false;
    // A file listed twice is no set a save writes.
    std::set<std::string> names;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "Bokslut" && !id)
        {
            words >> manifest.closingId;
            id = IsHex(manifest.closingId, 32);
            if (!id)
                return false;
        }
        else if (keyword == "Generation" && !generation)
        {
            std::string count;
            words >> count;
            generation = ParseCount(count, manifest.generation);
            if (!generation)
                return false;
        }
        else if (keyword == "Fil")
        {
            CSetManifestFile file;
            std::string size;
            words >> file.name >> size >> file.digest;
            if (!IsPlainName(file.name) || !ParseCount(size, file.size) || !IsHex(file.digest, 32) ||
                !names.insert(file.name).second)
                return false;
            manifest.files.push_back(file);
        }
        else
            return false;
        std::string rest;
        if (words >> rest)
            return false;
    }
    return id && generation;
}

namespace
{
// As DescribeSetFile, with a digest object that the files of one set share:
// looking up the implementation costs more than the digest of a small file.
bool DescribeWith(CPMd5& md5, const std::string& path, CSetManifestFile& file)
{
    std::ifstream in(path, std::ios::binary);
    if (!in || !md5.AcquireContext() || !md5.CreateHash())
        return false;
    file.size = 0;
    char buffer[1 << 16];
    while (in)
    {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        if (got > 0 && !md5.HashData(buffer, static_cast<size_t>(got)))
            return false;
        file.size += static_cast<uint64_t>(got);
    }
    if (in.bad() || !md5.FinishHash())
        return false;
    file.digest = md5.GetHexDigest();
    return true;
}
} // namespace

bool DescribeSetFile(const std::string& path, CSetManifestFile& file)
{
    CPMd5 md5;
    return DescribeWith(md5, path, file);
}

struct CSetFileDescriber::CJob : IWrittenBytes
{
    std::string name;
    std::string path;
    CSetManifestFile file;
    bool described = false; // set by the thread
    bool stale = false;     // the name was given again

    // A followed file: the thread reads back what the writer has written so
    // far, as far as `available`, while the writer goes on.
    bool followed = false;
    bool ended = false;     // Start came (or the describer gave up); guarded by lock
    bool seenWhole = false; // at the end: every byte was written in order; guarded by lock
    uint64_t available = 0; // guarded by lock
    std::mutex lock;
    std::condition_variable ready;
    // The writer's side, touched by the saving thread only.
    bool unseen = false;
    uint64_t expected = 0;
    uint64_t told = 0;

    // The thread is woken for each quarter megabyte, not for each run.
    static constexpr uint64_t kStep = 256 * 1024;

    void Written(const void*, uint32_t count, uint64_t offset) override
    {
        if (unseen)
            return;
        if (offset != expected)
        {
            Unseen();
            return;
        }
        expected += count;
        if (expected - told >= kStep)
            Tell(false, std::string());
    }
    void Unseen() override { unseen = true; }
    void Tell(bool end, const std::string& at)
    {
        {
            const std::lock_guard<std::mutex> hold(lock);
            available = expected;
            if (end)
            {
                path = at;
                seenWhole = !unseen;
                ended = true;
            }
        }
        told = expected;
        ready.notify_one();
    }
    // `at` empty: the file was never complete, nothing is described.
    void End(const std::string& at) { Tell(true, at); }
    bool Open()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return followed && !ended;
    }

    // The thread: hashes the written bytes as they come, then checks that
    // the file as it lies is what was hashed, or reads it whole.
    void Describe(const std::string& followedPath)
    {
        CPMd5 md5(false);
        // Not through the counted file operations: reading back changes
        // nothing, and a thread's open would fall among the save's at random.
        const int fd = ::open(followedPath.c_str(), O_RDONLY | O_CLOEXEC);
        bool ok = fd >= 0 && md5.AcquireContext() && md5.CreateHash();
        std::vector<char> buffer(kStep);
        uint64_t done = 0;
        std::string at;
        bool whole = false;
        for (;;)
        {
            uint64_t upTo = 0;
            {
                std::unique_lock<std::mutex> hold(lock);
                ready.wait(hold, [this, done] { return available > done || ended; });
                upTo = available;
                if (upTo <= done && ended)
                {
                    at = path;
                    whole = seenWhole;
                    break;
                }
            }
            while (ok && done < upTo)
            {
                const size_t want = static_cast<size_t>(std::min<uint64_t>(upTo - done, buffer.size()));
                const ssize_t got = ::pread(fd, buffer.data(), want, static_cast<off_t>(done));
                ok = got == static_cast<ssize_t>(want) && md5.HashData(buffer.data(), want);
                done += want;
            }
            if (!ok)
                done = upTo;
        }
        if (fd >= 0)
            ::close(fd);
        if (at.empty())
            return;
        std::error_code error;
        const uintmax_t onDisk = std::filesystem::file_size(at, error);
        if (ok && whole && !error && onDisk == done && md5.FinishHash())
        {
            file.size = done;
            file.digest = md5.GetHexDigest();
            described = true;
            return;
        }
        described = DescribeWith(md5, at, file);
    }
};

CSetFileDescriber::CSetFileDescriber() = default;

CSetFileDescriber::~CSetFileDescriber()
{
    Wait();
}

CSetFileDescriber::CJob* CSetFileDescriber::AddJob(const std::string& name)
{
    // An earlier description of the name may be of other bytes.
    for (const std::unique_ptr<CJob>& job : m_jobs)
    {
        if (job->name == name)
            job->stale = true;
    }
    try
    {
        m_jobs.push_back(std::make_unique<CJob>());
    }
    catch (const std::exception&)
    {
        return nullptr; // no room for the job: the manifest describes the file itself
    }
    CJob* work = m_jobs.back().get();
    work->name = name;
    work->file.name = name;
    return work;
}

void CSetFileDescriber::Start(const std::string& name, const std::string& path)
{
    for (const std::unique_ptr<CJob>& job : m_jobs)
    {
        if (job->name == name && job->Open())
        {
            job->End(path);
            return;
        }
    }
    CJob* work = AddJob(name);
    if (!work)
        return;
    work->path = path;
    // Without a thread the job stays undescribed, and the manifest describes
    // the file itself.
    m_threads.Start([work] {
        try
        {
            // Quiet: a failure is reported when the manifest redoes it.
            CPMd5 md5(false);
            work->described = DescribeWith(md5, work->path, work->file);
        }
        catch (...)
        {
            work->described = false;
        }
    });
}

IWrittenBytes* CSetFileDescriber::Follow(const std::string& name, const std::string& path)
{
    CJob* work = AddJob(name);
    if (!work)
        return nullptr;
    work->followed = true;
    const bool started = m_threads.Start([work, path] {
        try
        {
            work->Describe(path);
        }
        catch (...)
        {
            work->described = false;
        }
    });
    if (!started)
    {
        // Nothing follows the file: Start describes it as any other.
        work->followed = false;
        work->stale = true;
        return nullptr;
    }
    return work;
}

void CSetFileDescriber::DropOpenFollows()
{
    for (const std::unique_ptr<CJob>& job : m_jobs)
    {
        if (job->Open())
            job->End(std::string());
    }
}

void CSetFileDescriber::Wait()
{
    DropOpenFollows();
    m_threads.Wait();
}

bool CSetFileDescriber::Take(const std::string& name, CSetManifestFile& file)
{
    Wait();
    for (const std::unique_ptr<CJob>& job : m_jobs)
    {
        if (job->name == name && job->described && !job->stale)
        {
            file = job->file;
            return true;
        }
    }
    return false;
}

bool MakeNextSetManifest(const std::string& binFolder, const std::string& stagingFolder,
                         const std::vector<std::string>& written, CSetManifest& manifest,
                         CSetFileDescriber* described)
{
    CSetManifest previous;
    bool present = false;
    if (ReadManifest(binFolder, previous, present))
    {
        manifest.closingId = previous.closingId;
        manifest.generation = previous.generation + 1;
    }
    else
    {
        manifest.closingId = NewClosingId();
        manifest.generation = 1;
    }
    manifest.files.clear();
    CPMd5 md5;
    for (const std::string& name : written)
    {
        if (name == kSetManifestName)
            continue;
        CSetManifestFile file;
        file.name = name;
        if (described != nullptr && described->Take(name, file))
        {
            manifest.files.push_back(file);
            continue;
        }
        if (!DescribeWith(md5, CombinePath(stagingFolder, name), file))
            return false;
        manifest.files.push_back(file);
    }
    return true;
}

std::vector<std::string> FindForeignSetFiles(const std::string& binFolder)
{
    CSetManifest manifest;
    bool present = false;
    if (!ReadManifest(binFolder, manifest, present))
        return present ? std::vector<std::string>{kSetManifestName} : std::vector<std::string>{};
    std::vector<std::string> foreign;
    CPMd5 md5;
    for (const CSetManifestFile& listed : manifest.files)
    {
        CSetManifestFile found;
        if (!DescribeWith(md5, CombinePath(binFolder, FindNameNoCase(binFolder, listed.name)), found) ||
            found.size != listed.size ||
            found.digest != listed.digest)
            foreign.push_back(listed.name);
    }
    return foreign;
}

bool RefreshSetManifestFile(const std::string& binFolder, const std::string& name)
{
    CSetManifest manifest;
    bool present = false;
    if (!ReadManifest(binFolder, manifest, present))
        return true;
    // The file and the manifest as the bin folder spells them.
    const std::string spelt = FindNameNoCase(binFolder, name);
    for (CSetManifestFile& listed : manifest.files)
    {
        if (!TextEqualsNoCase(listed.name, name))
            continue;
        CSetManifestFile found;
        found.name = listed.name;
        if (!DescribeSetFile(CombinePath(binFolder, spelt), found))
            return true; // the open names it then
        listed = found;
        if (WriteFileAtomically(CombinePath(binFolder, FindNameNoCase(binFolder, kSetManifestName)),
                                FormatSetManifest(manifest)))
            return true;
        WriteAppLog("Could not bring the manifest of " + binFolder + " up to date for " + name);
        return false;
    }
    return true;
}
