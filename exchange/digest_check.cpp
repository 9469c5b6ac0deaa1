#include "exchange/digest_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "backup/archive_engine.h"
#include "backup/file_names.h"
#include "closing/set_manifest.h"
#include "exchange/member_digests.h"
#include "util/file/file_ops.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

using file_names::WithSlash;

namespace {

// Why a member whose name equals a set's member but for case is damage: its
// path, and that of the set's member (and the manifest that lists it).
constexpr const char* kCaseOnlyName =
    "namnet '%s' i den skiljer sig bara i stora och små bokstäver från tamrellets filförteckning '%s'";
constexpr const char* kCaseOnlyListed =
    "namnet '%s' i den skiljer sig bara i stora och små bokstäver från '%s' i filförteckningen '%s'";

// Reads one module into a folder of its own, answers every question itself
// and hashes what it read instead of keeping it: the temporary files are
// hashed just before they would be put in place, and the restore is then
// called off, which removes them.
class CDigestReader : public CPBackup
{
public:
    CDigestReader(std::string folder, std::string file, uint16_t signature, const std::function<bool()>& keepGoing)
        : CPBackup(kModeRestore), m_folder(std::move(folder)), m_file(std::move(file)), m_keepGoing(keepGoing)
    {
        m_signature = signature;
    }

    // Every member read, by its relative path, with its digest; false when
    // the module could not be read in full.
    bool ReadInto(const std::string& scratch)
    {
        m_scratch = scratch;
        if (ReadIndex() <= 0 || !SetModuleDestination(0, scratch))
            return false;
        Restore(scratch);
        return m_hashed && !m_unreadable && !notWritten;
    }

    std::map<std::string, std::string> digests;
    std::map<std::string, std::string> sets;
    std::string refusedName;
    std::string tooLong; // the relative path of a member whose name is too long
    bool notWritten = false;
    std::size_t offered = 0; // member records read, a name stored twice counted twice

protected:
    std::string GetVolumeFolder(int) override { return ++m_asks > 4 ? std::string() : m_folder; }
    std::string GetVolumeFolderRetry(int volume) override { return GetVolumeFolder(volume); }
    std::string GetVolumeFileName() override { return m_file; }
    bool UsesNumberedVolumes() override { return false; }
    // The caller accepted the volume's signature already.
    bool AcceptSignature(int, int) override { return true; }

    int OnReadError(int) override { return Unreadable(); }
    // Writing goes only into the private folder, and opening there: trouble
    // there says nothing of the file.
    int OnWriteError() override { return NotWritten(); }
    int OnOpenError(const std::string& path) override
    {
        return path.compare(0, m_scratch.size(), m_scratch) == 0 ? NotWritten() : Unreadable();
    }
    int OnOutOfMemory() override { return Unreadable(); }
    int OnFolderMissing(const std::string&) override { return Unreadable(); }
    void OnWrongBackupType(int) override { Unreadable(); }
    void OnNewerVersion(int) override { Unreadable(); }
    void OnRefusedFileName(const std::string& name) override
    {
        refusedName = name;
        Unreadable();
    }
    // The private folder's path is short: a name too long there is too long
    // for every folder.
    int AskNameTooLong(const std::string& path) override
    {
        tooLong = path.compare(0, m_scratch.size(), m_scratch) == 0 ? path.substr(m_scratch.size()) : path;
        return 2;
    }
    int OnModuleFolderMissing(const std::string&) override { return 6; }
    int AskRestoreSubmodule(const std::string&, const std::string&) override { return 6; }
    int AskRestoreFile(const std::string&, const std::string&) override
    {
        ++offered;
        return 6;
    }
    void OnCancelled() override {}
    void OnFinished() override {}
    int OnProgress(const std::string&, const std::string&, const std::string&, const std::string&, uint64_t,
                   uint64_t) override
    {
        return !m_keepGoing || m_keepGoing() ? 1 : 0;
    }

    int BeforeCommitTempFiles(const std::string& folder) override
    {
        m_hashed = HashTempFiles(WithSlash(folder), std::string());
        return 2;
    }

private:
    int Unreadable()
    {
        m_unreadable = true;
        return 3;
    }
    int NotWritten()
    {
        notWritten = true;
        return 3;
    }

    bool HashTempFiles(const std::string& folder, const std::string& relative)
    {
        const std::string mark = kTempMark;
        std::map<std::string, std::string> here; // member name -> its temporary file
        for (const auto& name : file_names::ListFolderNames(folder)) {
            const std::string path = folder + name;
            struct stat st {};
            if (::lstat(path.c_str(), &st) != 0)
                return false;
            if (S_ISDIR(st.st_mode)) {
                if (!HashTempFiles(path + "/", relative + name + "/"))
                    return false;
                continue;
            }
            if (!S_ISREG(st.st_mode) || name.size() <= 2 * mark.size() || name.compare(0, mark.size(), mark) != 0 ||
                name.compare(name.size() - mark.size(), mark.size(), mark) != 0)
                continue;
            const std::string digest = member_digests::HexDigestOfFile(path);
            if (digest.empty())
                return false;
            const std::string member = name.substr(mark.size(), name.size() - 2 * mark.size());
            digests[relative + member] = digest;
            here[member] = path;
        }
        const bool manifestHere = std::any_of(here.begin(), here.end(), [](const auto& entry) {
            return TextEqualsNoCase(entry.first, kSetManifestName);
        });
        for (const auto& [member, path] : here) {
            // The manifest is a member of its set: spelt otherwise, it is no
            // manifest a save wrote, and one spelt right may lie beside it.
            if (TextEqualsNoCase(member, kSetManifestName) && member != kSetManifestName)
                sets[relative + member] = FormatPrintf(kCaseOnlyName, (relative + member).c_str(),
                                                       (relative + kSetManifestName).c_str());
            else if (TextEqualsNoCase(member, kSetManifestName))
                sets[relative + member] = CheckSet(relative, relative + member, path, here);
            // A set's manifest under another name leaves the set without
            // its own: what the folder then holds is no set a save wrote.
            else if (!manifestHere && ReadsAsManifest(path))
                sets[relative + member] = FormatPrintf("tamrellets filförteckning ligger i den under namnet '%s'",
                                                       (relative + member).c_str());
        }
        return true;
    }

    static bool ReadsAsManifest(const std::string& path)
    {
        struct stat st {};
        std::string text;
        CSetManifest manifest;
        return ::stat(path.c_str(), &st) == 0 && static_cast<uint64_t>(st.st_size) <= kMaxManifestBytes &&
               ReadWholeFile(path, text) && ParseSetManifest(text, manifest);
    }

    static bool ListsName(const CSetManifest& manifest, const std::string& name)
    {
        return std::any_of(manifest.files.begin(), manifest.files.end(),
                           [&](const CSetManifestFile& listed) { return listed.name == name; });
    }

    // Why the members of one folder do not hold the set its manifest lists:
    // every file it lists there, with the size and digest it gives; empty
    // when they do.
    static constexpr uint64_t kMaxManifestBytes = 1 << 20;

    static std::string CheckSet(const std::string& relative, const std::string& manifestName,
                                const std::string& manifestPath, const std::map<std::string, std::string>& here)
    {
        std::string text;
        CSetManifest manifest;
        struct stat st {};
        if (::stat(manifestPath.c_str(), &st) != 0 || static_cast<uint64_t>(st.st_size) > kMaxManifestBytes ||
            !ReadWholeFile(manifestPath, text) || !ParseSetManifest(text, manifest))
            return FormatPrintf("tamrellets filförteckning '%s' i den går inte att läsa", manifestName.c_str());
        // A member named as a listed file but for case is a second copy of
        // it, unless the set lists it too.
        for (const auto& [member, path] : here) {
            if (member == kSetManifestName || ListsName(manifest, member))
                continue;
            for (const CSetManifestFile& listed : manifest.files) {
                if (TextEqualsNoCase(member, listed.name))
                    return FormatPrintf(kCaseOnlyListed, (relative + member).c_str(),
                                        (relative + listed.name).c_str(), manifestName.c_str());
            }
        }
        for (const CSetManifestFile& listed : manifest.files) {
            const auto it = here.find(listed.name);
            if (it == here.end())
                return FormatPrintf("filen '%s' som filförteckningen '%s' tar upp saknas i den",
                                    (relative + listed.name).c_str(), manifestName.c_str());
            CSetManifestFile found;
            if (!DescribeSetFile(it->second, found) || found.size != listed.size || found.digest != listed.digest)
                return FormatPrintf("filen '%s' i den stämmer inte med filförteckningen '%s'",
                                    (relative + listed.name).c_str(), manifestName.c_str());
        }
        return {};
    }

    std::string m_folder;
    std::string m_file;
    std::string m_scratch;
    const std::function<bool()>& m_keepGoing;
    int m_asks = 0;
    bool m_hashed = false;
    bool m_unreadable = false;
};

// A private folder (0700) under the user's temporary folder; empty when
// none could be made.
std::string MakeScratchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = WithSlash(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "TRCHK-XXXXXX";
    return ::mkdtemp(pattern.data()) != nullptr ? WithSlash(pattern) : std::string();
}

SDigestVerdict Verdict(EDigestVerdict verdict, std::string reason)
{
    SDigestVerdict out;
    out.verdict = verdict;
    out.reason = std::move(reason);
    return out;
}

SDigestVerdict Damaged(std::string reason) { return Verdict(EDigestVerdict::kDamaged, std::move(reason)); }

} // namespace

SDigestVerdict CheckMemberDigests(const CPBackup& index, const std::string& folder, const std::string& file,
                                  uint16_t signature, const std::function<bool()>& keepGoing)
{
    const member_digests::SExpected expected = member_digests::ReadExpected(index);
    if (expected.malformed)
        return Damaged("kontrollsummorna i den går inte att läsa");
    if (expected.any) {
        const std::string description =
            member_digests::DescriptionText(index.GetModuleName(0), index.GetInfo("CompanyType"));
        if (expected.description.empty() || member_digests::HexDigestOf(description) != expected.description)
            return Damaged("uppgifterna om företaget i den stämmer inte med sin kontrollsumma");
    }

    // An older file that cannot be read ahead is received unlisted, as it
    // always was; the receiver still checks each member as it comes.
    const std::string scratch = MakeScratchFolder();
    if (scratch.empty()) {
        if (!expected.any)
            return {};
        return Verdict(EDigestVerdict::kNotChecked, "det gick inte att skapa en tillfällig katalog för kontrollen");
    }
    CDigestReader reader(folder, file, signature, keepGoing);
    const bool read = reader.ReadInto(scratch);
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
    if (!reader.refusedName.empty())
        return Verdict(EDigestVerdict::kRefusedName, reader.refusedName);
    if (!reader.tooLong.empty())
        return Verdict(EDigestVerdict::kNameTooLong, reader.tooLong);
    if (reader.notWritten) {
        if (!expected.any)
            return {};
        return Verdict(EDigestVerdict::kNotChecked,
                       FormatPrintf("innehållet kunde inte skrivas i den tillfälliga katalogen '%s' (är disken full?)",
                                    scratch.c_str()));
    }
    if (!read)
        return Verdict(EDigestVerdict::kUnreadable, std::string());

    SDigestVerdict verdict;
    verdict.listed = true;
    verdict.sets = reader.sets;
    for (const auto& [name, digest] : reader.digests)
        verdict.members.insert(name);
    if (!expected.any)
        return verdict;
    for (const auto& [name, digest] : reader.digests) {
        const auto it = expected.members.find(name);
        if (it == expected.members.end())
            return Damaged(FormatPrintf("filen '%s' i den saknar kontrollsumma", name.c_str()));
        if (it->second != digest)
            return Damaged(FormatPrintf("innehållet i filen '%s' stämmer inte med sin kontrollsumma", name.c_str()));
    }
    for (const auto& [name, digest] : expected.members) {
        if (reader.digests.count(name) == 0)
            return Damaged(FormatPrintf("filen '%s' saknas i den", name.c_str()));
    }
    if (reader.offered != expected.members.size())
        return Damaged(FormatPrintf("antalet filer i den (%zu) stämmer inte med antalet kontrollsummor (%zu)",
                                    reader.offered, expected.members.size()));
    // A file is sent with at least one member, each with its digest: a
    // description digest alone is what is left of damaged member entries.
    if (expected.members.empty())
        return Damaged("den saknar kontrollsummor för sina filer");
    verdict.verdict = EDigestVerdict::kIntact;
    return verdict;
}
