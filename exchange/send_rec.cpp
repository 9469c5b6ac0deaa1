/*
 * Packs a closing, a group or audit data into one archive for another user, and takes such an
 * archive in again, on top of the backup engine it derives from. Run settles where the archive is,
 * lets CollectFiles fill in or check the contents, and then hands over to the engine, which comes
 * back through the overridden answers for folders, names, questions and errors. A send adds a
 * digest for each file; a receive checks those digests and the member names before it asks the
 * user anything. The flag `failed` ties the steps together: once it is set, most later errors stay
 * silent, so the user is told the first reason.
 */
#include "exchange/send_rec.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "backup/archive_format.h"
#include "backup/backup_texts.h"
#include "backup/file_names.h"
#include "closing/closing_folder.h"
#include "closing/set_manifest.h"
#include "exchange/audit_names.h"
#include "exchange/digest_check.h"
#include "exchange/exchange_texts.h"
#include "exchange/member_digests.h"
#include "util/value/char_case.h"
#include "util/value/orgno.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

using file_names::WithSlash;
namespace texts = exchange_texts;

namespace {

// The constructor picks one of these three by kind, and AcceptSignature compares against them, so
// a new kind needs its place in both.
constexpr uint16_t kAuditSignature = 0x4250;
constexpr uint16_t kClosingSignature = 0x426E;
constexpr uint16_t kGroupSignature = 0x4278;
// Asks of the volume folder in one run: reading asks twice, writing once;
// more means a folder that cannot be used, and the run ends.
constexpr int kMaxVolumeAsks = 4;

// A link to a regular file counts as a file, since stat follows links. A path that cannot be
// examined counts as no file.
bool IsFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Follows links too, so a link to a folder passes. Where a link must not pass, the code below uses
// lstat instead.
bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of a folder whose name equals `name` ignoring case; `name` itself
// when there is none.
std::string FindNoCase(const std::string& folder, const std::string& name)
{
    // If several entries differ only by case, the first one listed is taken.
    for (const auto& entry : file_names::ListFolderNames(folder)) {
        if (TextEqualsNoCase(entry, name))
            return entry;
    }
    return name;
}

// The entry of the folder `base` that each step of `relative` ('/') leads to,
// as far as one is there: the first step whose entry is spelt otherwise
// than the step, equal to it but for case, is that entry's path below
// `base`; empty when every step that is there is spelt as in `relative`.
std::string CaseOnlyTwin(const std::string& base, const std::string& relative)
{
    // `base` must end in a slash, because each step is appended to it directly. With `relative`
    // "Bin/x.dat" and a folder holding "bin", the lstat of "Bin" fails and the answer is "bin". If
    // "Bin" is there but holds "X.dat", the answer is "Bin/X.dat".
    std::string path = base;
    std::string done;
    for (std::size_t start = 0;;) {
        const std::size_t cut = relative.find('/', start);
        const std::string step = relative.substr(start, cut == std::string::npos ? cut : cut - start);
        struct stat st {};
        if (::lstat((path + step).c_str(), &st) != 0) {
            // FindNoCase gives the step itself back when nothing resembles it. Then nothing
            // further down can be there either, so the walk ends without a twin.
            const std::string twin = FindNoCase(path, step);
            return twin == step ? std::string() : done + twin;
        }
        if (cut == std::string::npos)
            return {};
        path += step + "/";
        done += step + "/";
        start = cut + 1;
    }
}

// A closing's folder name: one plain part of a path.
bool IsPlainFolderName(const std::string& name)
{
    // The name is joined into paths and file patterns, so "." and ".." would lead to another
    // folder, and either slash would make it more than one part. A NUL would cut the path short at
    // the system calls.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The existing-files question, naming the first few files it replaces.
std::string ReplaceQuestion(const std::vector<std::string>& files)
{
    constexpr std::size_t kShown = 5;
    std::string text = texts::Text(texts::kReplaceQuestion) + "\n";
    for (std::size_t i = 0; i < files.size() && i < kShown; ++i)
        text += "\n" + files[i];
    // With seven files, five are named and the last line counts the other two.
    if (files.size() > kShown)
        text += "\n" + FormatPrintf(texts::kMoreFiles, static_cast<int>(files.size() - kShown));
    return text;
}

std::set<std::string> FoldersBelow(const std::string& root)
{
    // Links to folders are neither listed nor entered. An error while stepping on ends the walk
    // with what was found so far, and a root that is not there gives an empty set. The paths begin
    // with `root` as it was passed, so two results can be compared only when both calls spelt it
    // the same way.
    std::set<std::string> folders;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(root, error), end;
    for (; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error))
            folders.insert(it->path().string());
    }
    return folders;
}

} // namespace

void SplitModuleName(const std::string& moduleName, std::string& companyName, std::string& orgNo,
                     std::string& name)
{
    // The reverse of the name built in CollectFilesToSend: three fields with tabs between them, in
    // this order.
    companyName = GetDelimitedField(moduleName, 0, '\t');
    orgNo = GetDelimitedField(moduleName, 1, '\t');
    name = GetDelimitedField(moduleName, 2, '\t');
}

std::string StandardOrgNo(const std::string& text)
{
    // An empty result means that the text is no usable number, and callers test for that. Numbers
    // are compared and used as folder names in this one form, so the way the user or the sender
    // wrote them makes no difference.
    CPOrgNo number;
    if (text.empty() || !number.Parse(text, false) || !number.HasValue())
        return {};
    std::string out;
    number.FormatText(out, 0);
    return out;
}

CSendRec::CSendRec(EExchangeMode mode, const std::string& baseText, bool auditSignature, bool closing,
                   const CExchangeUi& ui)
    : CPBackupEx(mode == EExchangeMode::kReceive ? kModeRestore : kModeBackup), base(baseText), m_ui(ui),
      m_exchangeMode(mode)
{
    m_baseName = baseText + "_";
    // The audit flag goes before the closing flag, so with both set this is an audit exchange.
    // Signature and kind are chosen by the same order of tests and must stay in step.
    m_signature = auditSignature ? kAuditSignature : closing ? kClosingSignature : kGroupSignature;
    kind = auditSignature ? EExchangeKind::kAudit : closing ? EExchangeKind::kClosing : EExchangeKind::kGroup;
}

CSendRec::~CSendRec() = default;

std::string CSendRec::KindExtension(EExchangeKind kind)
{
    switch (kind) {
    case EExchangeKind::kClosing: return "KTB";
    case EExchangeKind::kGroup: return "KTK";
    case EExchangeKind::kAudit: return "KTR";
    }
    return "KTB";
}

// These names are written into the archive, and CheckOrgNo compares with the same strings on a
// receive. A change here must be made there as well.
const char* CSendRec::KindSubmodule(EExchangeKind kind)
{
    switch (kind) {
    case EExchangeKind::kClosing: return "TR";
    case EExchangeKind::kGroup: return "K_";
    case EExchangeKind::kAudit: return "RE";
    }
    return "TR";
}

std::string CSendRec::GetArchiveStem() const
{
    // A fixed name overrides everything else. Otherwise base "A" and name "2023" give "A_2023",
    // while audit data always gives "A_1".
    if (!fixedFileName.empty())
        return fixedFileName;
    if (kind == EExchangeKind::kAudit)
        return base + "_1";
    return base + "_" + name;
}

std::string CSendRec::ArchivePath() const
{
    // Before the engine has a volume folder, the folder the user chose stands in, so messages can
    // name the archive at any stage. The cast is needed because GetVolumeFileName is not const,
    // though it changes no member.
    const std::string folder = !m_volumeFolder.empty() ? m_volumeFolder : backupFolder;
    return WithSlash(folder) + const_cast<CSendRec*>(this)->GetVolumeFileName();
}

void CSendRec::Tell(const std::string& text, int icon) { m_ui.Message(text, icon); }

// ---- The run ---------------------------------------------------------------

void CSendRec::Run(CExchangeUi::CProgress* progress)
{
    // The count of asks is for one run, so a second run on the same object starts with the full
    // allowance.
    m_volumeAsks = 0;
    // Audit data shows no file choice: GetVolumeFolder finds its place. For the other kinds a
    // cancelled choice also ends the run as failed.
    if (kind == EExchangeKind::kAudit) {
        baseName = GetArchiveStem();
    } else if (!PrepareTarget()) {
        failed = true;
        return;
    }
    std::optional<CExchangeUi::CProgress> own;
    // A dialog passed in belongs to the caller and stays open. Only a dialog made here is closed
    // here, and only then is the finished notice told; otherwise the notice waits until
    // TellFinishedNotice is called.
    if (progress == nullptr) {
        // A receive cannot be cancelled half-way from the dialog.
        const std::string question = texts::Text(texts::kCancelSendQuestion);
        own.emplace(m_ui, IsSending() ? question.c_str() : nullptr);
        progress = &*own;
    }
    m_progress = progress;
    // Collecting has to come first, because on a receive it sets m_target, the folder the engine
    // is run on.
    if (!CollectFiles()) {
        failed = true;
    } else if (!CPBackup::Run(IsSending() ? dataFolder : m_target) && !failed) {
        failed = true;
    }
    if (!IsSending() && failed)
        RemoveNewFolders();
    // After a success the folder used becomes the suggestion, and SelectArchive starts its next
    // choice from it.
    if (!failed)
        suggestedLocation = WithSlash(m_volumeFolder);
    // The pointer may refer to the local dialog, which is about to go, so it is cleared first.
    // OnProgress and CheckDigests both accept a null pointer.
    m_progress = nullptr;
    if (own) {
        // The dialog is closed before the notice appears, so the message does not come up on top
        // of it.
        own.reset();
        TellFinishedNotice();
    }
}

bool CSendRec::PrepareTarget()
{
    if (m_exchangeMode == EExchangeMode::kSendToTempFolder) {
        const char* tmp = std::getenv("TMPDIR");
        // mkdtemp replaces the six X in this string itself, so afterwards `pattern` holds the real
        // folder name. A TMPDIR that is set but empty counts as not set.
        std::string pattern = WithSlash(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "TRTMP2-XXXXXX";
        // mkdtemp makes the folder the user's own (0700).
        if (::mkdtemp(pattern.data()) != nullptr) {
            tempFolder = WithSlash(pattern);
            suggestedLocation = pattern;
        } else {
            tempFolder.clear();
            suggestedLocation.clear();
        }
        baseName = GetArchiveStem();
        return true;
    }
    return SelectArchive();
}

bool CSendRec::SelectArchive()
{
    const bool open = m_exchangeMode == EExchangeMode::kReceive;
    const std::string ext = GetExtension();
    std::string start = suggestedLocation;
    // Without a suggestion, a receive starts where the last one was read, if that is known, and a
    // send starts in the data folder.
    if (start.empty())
        start = open && !lastFolder.empty() ? lastFolder : dataFolder;
    const std::string suggestedName = open ? std::string() : GetArchiveStem() + "." + ext;
    // Every round shows the choice again; a host that keeps answering the
    // same unusable place ends the loop by cancelling at last.
    for (int round = 0; round < 20; ++round) {
        std::string path;
        if (!m_ui.ChooseFile(open, open ? GetOpenTitle() : GetSaveTitle(), GetFileFilter(), ext, WithSlash(start),
                             suggestedName, path))
            return false;
        const auto slash = path.rfind('/');
        // A bare file name means the current folder, written "./" so that folder and file can
        // still be joined directly.
        const std::string chosenFolder = slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
        std::string file = path.substr(slash == std::string::npos ? 0 : slash + 1);
        start = chosenFolder;
        // A path that ends in a slash names no file, so the choice is shown again, now starting in
        // that folder.
        if (file.empty())
            continue;
        std::string title = file;
        const auto dot = file.rfind('.');
        // For extension KTB, "x.ktb" gives the title "x" and keeps its spelling. When saving,
        // "x.old" becomes the file "x.old.KTB" with the title "x.old". When opening, a file with
        // another extension is taken just as it is.
        if (dot != std::string::npos && TextEqualsNoCase(file.substr(dot + 1), ext))
            title.resize(dot);
        else if (!open)
            file += "." + ext;
        if (open) {
            if (!IsFile(chosenFolder + file)) {
                Tell(FormatPrintf(texts::kFileNotFound, (chosenFolder + file).c_str()));
                continue;
            }
        } else if (IsWriteProtected(chosenFolder)) {
            continue;
        }
        backupFolder = chosenFolder;
        baseName = title;
        // The file name is kept as chosen, because building it again from title and extension
        // would turn "x.ktb" into "x.KTB", which is another file where case counts.
        m_volumeFile = file;
        return true;
    }
    return false;
}

// ---- Files in and out --------------------------------------------------------

bool CSendRec::CollectFiles() { return IsSending() ? CollectFilesToSend() : CollectFilesToReceive(); }

bool CSendRec::CollectFilesToSend()
{
    SetInfo("CompanyType", companyType);
    AddModule(companyName + "\t" + orgNo + "\t" + name, dataFolder);
    AddSubmodule(KindSubmodule(kind));
    if (kind == EExchangeKind::kAudit) {
        if (!AddAuditFiles())
            return false;
    } else {
        // The name becomes part of the pattern below, and an empty name or ".." there would gather
        // files from outside the one closing.
        if (!IsPlainFolderName(name)) {
            Tell(FormatPrintf(texts::kEmptyPackage, (dataFolder + name).c_str()));
            return false;
        }
        // A stand-alone data folder holds the closings directly. Otherwise they lie one level
        // down, in a folder for closings or one for groups.
        const std::string top = standAlone ? std::string()
                                           : texts::Text(kind == EExchangeKind::kClosing ? texts::kClosingsFolder
                                                                                         : texts::kGroupsFolder) +
                                                 "/";
        AddFiles(top + name + "/*", true);
    }
    // Only info entries and an empty module: nothing would be sent.
    std::size_t position = 0;
    const CPModuleInfo* module = NextNonInfoModule(position);
    bool any = false;
    if (module != nullptr) {
        for (const auto& sub : module->submodules)
            any = any || !sub->files.empty();
    }
    if (!any) {
        const std::string where = kind == EExchangeKind::kAudit
                                      ? WithSlash(dataFolder) + audit_names::kWorkFolder
                                      : dataFolder + (standAlone ? "" : texts::Text(texts::kClosingsFolder) + "/") +
                                            name;
        Tell(FormatPrintf(texts::kEmptyPackage, where.c_str()));
        return false;
    }
    // The digests come last, since they are made from the list of files that the calls above have
    // gathered.
    return AddDigests(*module);
}

bool CSendRec::CanCarryName(const std::string& path, const std::string& relative)
{
    // Stored in the archive's code page, a name must read back as it is.
    const std::string stored = archive_format::ToArchivePath(relative);
    // The name is converted to the stored form and back. A character the code page lacks does not
    // survive that, the two texts differ, and the send stops here instead of delivering a file
    // under a changed name.
    if (archive_format::FromStoredText(archive_format::ToStoredText(stored)) != stored) {
        Tell(FormatPrintf(texts::kNameNotStorable, path.c_str()));
        return false;
    }
    // A receiver writes each file under a temporary name first.
    const int longest = static_cast<int>(kMaxRestoredNameBytes);
    const auto slash = relative.rfind('/');
    // Only the last part of the path counts, in bytes and not in letters. "Bin/abc.dat" has 11
    // bytes with the slash at position 3, so the length is 11 - 4 = 7.
    const int length = static_cast<int>(relative.size() - (slash == std::string::npos ? 0 : slash + 1));
    if (length > longest) {
        Tell(FormatPrintf(texts::kNameTooLongToSend, path.c_str(), length, longest));
        return false;
    }
    return true;
}

bool CSendRec::AddDigests(const CPModuleInfo& module)
{
    // The numbering starts at 1 and runs on across all submodules, so no two files share an info
    // key.
    int number = 0;
    for (const auto& sub : module.submodules) {
        for (const auto& file : sub->files) {
            const std::string path = WithSlash(module.folder) + file->name;
            if (!CanCarryName(path, file->name))
                return false;
            // The digest is taken from the file on disk, before the engine's run. An empty digest
            // means that the file could not be read, and one such file stops the whole send.
            const std::string digest = member_digests::HexDigestOfFile(path);
            if (digest.empty()) {
                Tell(FormatPrintf(texts::kCannotReadToSend, path.c_str()));
                return false;
            }
            SetInfo(member_digests::kMemberKeyPrefix + std::to_string(++number),
                    digest + " " + archive_format::ToArchivePath(file->name));
        }
    }
    // The module name and the company type get a digest of their own, since they belong to no
    // member file.
    SetInfo(member_digests::kDescriptionKey,
            member_digests::HexDigestOf(member_digests::DescriptionText(module.name, companyType)));
    return true;
}

bool CSendRec::CheckDigests()
{
    const SDigestVerdict verdict =
        CheckMemberDigests(*this, WithSlash(m_volumeFolder), GetVolumeFileName(), m_signature,
                           [this] { return m_progress == nullptr || m_progress->Status(nullptr); });
    // A package without digests is accepted too, but m_checked stays false for it, and OnFinished
    // then adds a remark to its notice. The member list and the verdicts on sets are kept for
    // CheckListedMembers.
    if (verdict.verdict == EDigestVerdict::kNoDigests || verdict.verdict == EDigestVerdict::kIntact) {
        m_checked = verdict.verdict == EDigestVerdict::kIntact;
        m_members = verdict.members;
        m_membersListed = verdict.listed;
        m_sets = verdict.sets;
        return true;
    }
    if (verdict.verdict == EDigestVerdict::kRefusedName)
        OnRefusedFileName(verdict.reason);
    else if (verdict.verdict == EDigestVerdict::kNameTooLong)
        Tell(FormatPrintf(texts::kNameTooLongToReceive, ArchivePath().c_str(), verdict.reason.c_str()));
    else if (verdict.verdict == EDigestVerdict::kNotChecked)
        Tell(FormatPrintf(texts::kNotChecked, ArchivePath().c_str(), verdict.reason.c_str()));
    else if (verdict.reason.empty())
        Tell(FormatPrintf(texts::kDamaged, ArchivePath().c_str()));
    else
        Tell(FormatPrintf(texts::kDamagedContents, ArchivePath().c_str(), verdict.reason.c_str()));
    return false;
}

bool CSendRec::AddAuditFiles()
{
    const std::string path = WithSlash(dataFolder);
    // The folder is used as it is spelt on disk, while the message below names it in its standard
    // spelling.
    const std::string work = FindNoCase(path, audit_names::kWorkFolder);
    if (!IsFolder(path + work)) {
        Tell(FormatPrintf(texts::kEmptyPackage, (path + audit_names::kWorkFolder).c_str()));
        return false;
    }
    AddFiles(work + "/" + audit_names::kTransferFiles, true);
    const std::string linked = FindNoCase(path + work + "/", audit_names::kLinkedDocFolder);
    // Linked documents are optional: without their folder the package is made from the other
    // files.
    if (IsFolder(path + work + "/" + linked))
        AddFiles(work + "/" + linked + "/*", true);
    AddFiles(work + "/" + audit_names::kXmlFiles, true);
    return true;
}

bool CSendRec::CollectFilesToReceive()
{
    // The engine may already have reported a reason through one of the answers below. The general
    // message about damage is told only when none of them has set `failed`.
    if (ReadIndex() <= 0) {
        if (!failed)
            Tell(FormatPrintf(texts::kDamaged, ArchivePath().c_str()));
        failed = true;
        return false;
    }
    // Nothing is asked, and nothing lands in the target, before the members
    // are known to be those that were sent.
    if (!CheckDigests()) {
        failed = true;
        return false;
    }
    companyType = GetInfo("CompanyType");
    SplitModuleName(GetModuleName(0), companyName, orgNo, name);
    const std::string standard = StandardOrgNo(orgNo);
    // A number must be present for every kind, but only closings and groups need one that parses.
    // Audit data with a number that does not parse keeps it as written. The refusals from here on
    // may leave `failed` unset, because Run sets it whenever collecting gives false.
    if (orgNo.empty()) {
        Tell(FormatPrintf(texts::kNamedFile, texts::kNoOrgNo, ArchivePath().c_str()));
        return false;
    }
    if (kind != EExchangeKind::kAudit) {
        // The number names the receiving folder: only a real number will do.
        if (standard.empty()) {
            Tell(FormatPrintf(texts::kBadOrgNo, ArchivePath().c_str(), orgNo.c_str()));
            return false;
        }
    }
    if (!standard.empty())
        orgNo = standard;
    m_target = WithSlash(dataFolder);
    // A stand-alone receive puts each company in a folder named by its number. Audit data goes
    // straight into the data folder.
    if (standAlone && kind != EExchangeKind::kAudit)
        m_target += orgNo + "/";
    // The company's folder is written through no link either.
    struct stat st {};
    // The slash at the end has to go: with it, lstat would look through a link at the folder
    // behind it, and the link would not be noticed.
    const std::string company = m_target.substr(0, m_target.size() - 1);
    if (standAlone && kind != EExchangeKind::kAudit && ::lstat(company.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        Tell(FormatPrintf(S_ISLNK(st.st_mode) ? texts::kTargetIsLink : texts::kTargetNotFolder,
                          ArchivePath().c_str(), company.c_str()));
        return false;
    }
    // Both are noted before the engine writes anything, so that RemoveNewFolders can tell the
    // folders of this run from older ones.
    m_targetExisted = IsFolder(m_target);
    m_foldersBefore = FoldersBelow(m_target);
    return CheckListedMembers() && SetModuleDestination(0, m_target);
}

bool CSendRec::CheckListedMembers()
{
    // Without a list there is nothing to check ahead. Each member is then looked at only when it
    // arrives, in ConfirmReplaceFile.
    if (!m_membersListed)
        return true;
    if (m_members.empty()) {
        Tell(FormatPrintf(texts::kDamagedContents, ArchivePath().c_str(), texts::kNoMembers));
        return false;
    }
    m_existing.clear();
    // Names equal but for case are one name: two members spelt so, or a
    // member spelt otherwise than what the receiving folder holds, would lie
    // beside each other, and the copy would be read as either.
    std::map<std::string, std::string> spelt; // every path and folder on the way, by its upper case
    std::string caseOnly;                      // why, once a member is spelt so
    for (const auto& member : m_members) {
        // The name goes through the same mapping and the same check as in the engine's later
        // calls. An empty result means refused, and ReceivedPath has already told the reason.
        const std::string relative = ReceivedPath(m_target, MapRestoredFileName(archive_format::ToArchivePath(member)));
        if (relative.empty())
            return false;
        if (!FitsTempName(m_target, relative)) {
            AskNameTooLong(m_target + relative);
            return false;
        }
        // Every folder on the way is entered as well as the file. "Bin/sub/a.dat" enters "Bin",
        // "Bin/sub" and the whole path; a later "BIN/b.dat" then meets "Bin" under the same
        // upper-case key and is reported. The same spelling met again is no conflict.
        for (std::size_t cut = relative.find('/');; cut = relative.find('/', cut + 1)) {
            const std::string part = relative.substr(0, cut);
            const auto [it, added] = spelt.emplace(UpperText(part), part);
            if (!added && it->second != part && caseOnly.empty())
                caseOnly = FormatPrintf(texts::kCaseOnlyMembers, it->second.c_str(), part.c_str());
            if (cut == std::string::npos)
                break;
        }
        if (const std::string twin = CaseOnlyTwin(m_target, relative); !twin.empty() && caseOnly.empty())
            caseOnly = FormatPrintf(texts::kCaseOnlyTwin, relative.c_str(), twin.c_str());
        struct stat st {};
        // lstat also finds a link whose target is gone, so such an entry counts as a file to be
        // replaced. The list gathered here is what ConfirmReplaceFile shows in its single
        // question.
        if (::lstat((m_target + relative).c_str(), &st) == 0)
            m_existing.push_back(relative);
    }
    // What the set says of its own members comes first.
    if (!HoldsTheClosingsSet())
        return false;
    if (!caseOnly.empty()) {
        Tell(FormatPrintf(texts::kDamagedContents, ArchivePath().c_str(), caseOnly.c_str()));
        return false;
    }
    // A set folder or record file spelt otherwise ("BIN/BLKDATA.BIN") is
    // the closing's all the same: the open finds it whatever its case.
    return true;
}

bool CSendRec::HoldsTheClosingsSet()
{
    // Only closings have a record file and a manifest to look for; groups and audit data pass at
    // once.
    if (kind != EExchangeKind::kClosing)
        return true;
    const std::string record = std::string(kBinFolderName) + "/" + kRecordFileName;
    const std::string manifest = std::string(kBinFolderName) + "/" + kSetManifestName;
    bool hasRecord = false;
    bool hasManifest = false;
    std::string recordFolder; // where the record file lands, from the target
    for (const auto& member : m_members) {
        const auto relative =
            archive_format::ToSafeRelativePath(MapRestoredFileName(archive_format::ToArchivePath(member)));
        std::string inside;
        if (!relative || !LiesInClosing(*relative, &inside))
            continue;
        // Found spelt either way, as a closing copied from another system
        // may be: the open finds it so too.
        if (TextEqualsNoCase(inside, record)) {
            hasRecord = true;
            // Cutting off the length of the file name leaves the folder with its slash, in the
            // spelling of the package. For "2023/bin/" plus the record file, that is "2023/bin/".
            recordFolder = relative->substr(0, relative->size() - std::string(kRecordFileName).size());
        }
        hasManifest = hasManifest || TextEqualsNoCase(inside, manifest);
        // A manifest's verdict, or that of a manifest under another name.
        const auto set = m_sets.find(member);
        // The verdicts are kept by the member's name as it was listed. An empty text means that
        // nothing was found against the set.
        if (set != m_sets.end() && !set->second.empty()) {
            Tell(FormatPrintf(texts::kDamagedContents, ArchivePath().c_str(), set->second.c_str()));
            return false;
        }
    }
    if (!hasRecord) {
        const std::string reason = FormatPrintf(texts::kNoRecordFile, name.c_str(), record.c_str());
        Tell(FormatPrintf(texts::kDamagedContents, ArchivePath().c_str(), reason.c_str()));
        return false;
    }
    // A set without a manifest received into a copy that has one would lie
    // beside the older copy's manifest, which lists the older set: a closing
    // mixed of two saves.
    struct stat st {};
    // m_target ends in a slash and recordFolder starts below it, so the two can be joined as they
    // are.
    const std::string copyFolder = m_target + recordFolder;
    if (!hasManifest && ::lstat((copyFolder + FindNameNoCase(copyFolder, kSetManifestName)).c_str(), &st) == 0) {
        const std::string reason = FormatPrintf(texts::kNoManifest, name.c_str(), manifest.c_str());
        Tell(FormatPrintf(texts::kDamagedContents, ArchivePath().c_str(), reason.c_str()));
        return false;
    }
    return true;
}

bool CSendRec::LiesInClosing(const std::string& relative, std::string* inside) const
{
    // Audit data has its own rule for paths and leaves `inside` untouched, as does every answer of
    // false.
    if (kind == EExchangeKind::kAudit)
        return audit_names::IsAuditMemberPath(relative);
    if (!IsPlainFolderName(name))
        return false;
    std::string_view rest = relative;
    if (!standAlone) {
        // The folder of closings as the mapping left it, in any case.
        const std::string top =
            texts::Text(kind == EExchangeKind::kClosing ? texts::kClosingsFolder : texts::kGroupsFolder);
        // The length is tested first so that the character after the name can be read at all. The
        // slash test keeps out a folder whose name merely begins with the same letters.
        if (rest.size() <= top.size() || rest[top.size()] != '/' ||
            !TextEqualsNoCase(std::string(rest.substr(0, top.size())), top))
            return false;
        rest.remove_prefix(top.size() + 1);
    }
    // The closing's own folder, spelt as the module spells it: on this
    // system another spelling is another folder, maybe another closing.
    if (rest.size() <= name.size() + 1 || rest.compare(0, name.size(), name) != 0 || rest[name.size()] != '/')
        return false;
    if (inside != nullptr)
        *inside = std::string(rest.substr(name.size() + 1));
    return true;
}

std::string CSendRec::ReceivedPath(const std::string& folder, const std::string& mappedName)
{
    // Used twice for a listed member: ahead for the whole list, and again when the engine brings
    // the file. An empty result is a refusal that has been reported, with `failed` set.
    const auto relative = archive_format::ToSafeRelativePath(mappedName);
    if (!relative) {
        OnRefusedFileName(mappedName);
        return {};
    }
    if (!LiesInClosing(*relative)) {
        const std::string reason =
            FormatPrintf(kind == EExchangeKind::kClosing ? texts::kOutsideClosing
                         : kind == EExchangeKind::kGroup   ? texts::kOutsideGroup
                                                           : texts::kOutsideAudit,
                         relative->c_str(), name.c_str());
        if (!failed)
            Tell(FormatPrintf(texts::kDamagedContents, ArchivePath().c_str(), reason.c_str()));
        failed = true;
        return {};
    }
    // Every folder on the way that is there already must be a folder of its
    // own: the receive writes into none through a link.
    std::string path = WithSlash(folder);
    // Only the folders are walked, because the loop ends at the last slash. What lies at the
    // file's own place is for the callers to look at.
    for (std::size_t start = 0, cut; (cut = relative->find('/', start)) != std::string::npos; start = cut + 1) {
        path += relative->substr(start, cut - start);
        struct stat st {};
        // Below the first part that is missing nothing can exist, so there is nothing left to
        // check.
        if (::lstat(path.c_str(), &st) != 0)
            break;
        if (!S_ISDIR(st.st_mode)) {
            if (!failed)
                Tell(FormatPrintf(S_ISLNK(st.st_mode) ? texts::kTargetIsLink : texts::kTargetNotFolder,
                                  ArchivePath().c_str(), path.c_str()));
            failed = true;
            return {};
        }
        path += '/';
    }
    return *relative;
}

void CSendRec::RemoveNewFolders()
{
    // The run ended before a target was settled, so it has made no folders.
    if (m_target.empty())
        return;
    std::set<std::string> now = FoldersBelow(m_target);
    // Deepest first, so a new folder inside a new folder goes before it.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        // rmdir removes only an empty folder, so a folder that holds any file stays even when it
        // is new.
        if (m_foldersBefore.count(*it) == 0)
            ::rmdir(it->c_str());
    }
    if (!m_targetExisted)
        ::rmdir(m_target.c_str());
}

void CSendRec::ReadDescription()
{
    // Reads the description without receiving anything: no file choice, no target and no digest
    // check. The archive's name comes from GetArchiveStem, so those fields must be set beforehand.
    baseName = GetArchiveStem();
    m_volumeAsks = 0;
    if (ReadIndex() <= 0) {
        if (!failed)
            Tell(FormatPrintf(texts::kDamaged, ArchivePath().c_str()));
        failed = true;
        return;
    }
    SplitModuleName(GetModuleName(0), companyName, orgNo, name);
    const std::string standard = StandardOrgNo(orgNo);
    if (!standard.empty())
        orgNo = standard;
}

// ---- Answers to the engine ---------------------------------------------------

std::string CSendRec::GetVolumeFolder(int)
{
    if (++m_volumeAsks > kMaxVolumeAsks)
        return {};
    // Audit data is read from the last folder, because no file was chosen for it. The other kinds
    // use the folder that SelectArchive has set.
    if (m_exchangeMode == EExchangeMode::kReceive)
        return kind == EExchangeKind::kAudit ? lastFolder : backupFolder;
    if (kind == EExchangeKind::kAudit) {
        // Audit data goes where the caller says, or into the work folder.
        if (embedded || m_exchangeMode == EExchangeMode::kSendToTempFolder)
            return suggestedLocation;
        const std::string path = WithSlash(dataFolder);
        // An existing work folder keeps its own spelling, so that the archive does not end up in a
        // second one beside it.
        return path + FindNoCase(path, audit_names::kWorkFolder) + "/";
    }
    if (m_exchangeMode == EExchangeMode::kSendToTempFolder)
        return tempFolder;
    return backupFolder;
}

std::string CSendRec::GetVolumeFileName()
{
    // An exchange file is one volume; the engine still asks after further
    // ones (to clear stale volumes of an older archive of that name).
    if (m_volume > 1)
        return baseName + "#" + std::to_string(m_volume) + "." + GetExtension();
    return !m_volumeFile.empty() ? m_volumeFile : baseName + "." + GetExtension();
}

std::string CSendRec::GetExtension() { return KindExtension(kind); }

std::string CSendRec::GetFileFilter()
{
    const std::string ext = GetExtension();
    return FormatPrintf(texts::kFileFilter, ext.c_str(), ext.c_str());
}

std::string CSendRec::GetOpenTitle() { return texts::kOpenTitle; }
std::string CSendRec::GetSaveTitle() { return texts::kSaveTitle; }

int CSendRec::OnReadError(int)
{
    // After a cancel or another failure the reason was told already.
    if (!failed)
        Tell(FormatPrintf(texts::kDamaged, ArchivePath().c_str()));
    failed = true;
    return 3;
}

int CSendRec::OnWriteError()
{
    if (!failed)
        Tell(FormatPrintf(texts::kWriteFailed, ArchivePath().c_str()));
    failed = true;
    return 3;
}

int CSendRec::OnOpenError(const std::string& path)
{
    if (!failed)
        Tell(FormatPrintf(texts::kWriteFailed, path.c_str()));
    failed = true;
    return 3;
}

int CSendRec::OnFolderMissing(const std::string& folder)
{
    Tell(FormatResPrintf(backup_texts::kFolderMissing, folder.c_str()));
    return 6;
}

int CSendRec::OnOutOfMemory()
{
    Tell(FormatResPrintf(backup_texts::kOutOfMemory, AbortText().c_str()));
    failed = true;
    return 3;
}

void CSendRec::OnWriteProtected(const std::string& folder)
{
    Tell(FormatPrintf(texts::Text(texts::kWriteProtected).c_str(), folder.c_str()));
}

void CSendRec::OnWrongBackupType(int)
{
    // Setting `failed` along with the message keeps CollectFilesToReceive and ReadDescription from
    // adding that the archive is damaged.
    Tell(FormatPrintf(texts::kNamedFile, texts::Text(texts::kWrongType).c_str(), ArchivePath().c_str()));
    failed = true;
}

void CSendRec::OnNewerVersion(int)
{
    Tell(FormatPrintf(texts::kNamedFile, LoadResString(backup_texts::kNewerVersion).c_str(),
                      ArchivePath().c_str()));
    failed = true;
}

int CSendRec::OnModuleFolderMissing(const std::string&) { return 6; }

int CSendRec::AskRestoreSubmodule(const std::string&, const std::string& submoduleName)
{
    return CheckOrgNo(submoduleName);
}

int CSendRec::CheckOrgNo(const std::string& submoduleName)
{
    const bool closing = submoduleName == "TR";
    if (closing || submoduleName == "K_") {
        // A stand-alone receive has no company of its own to compare with, since the number in the
        // package decides the folder.
        if (!standAlone) {
            // Written with or without the dash, a number is the same number.
            const std::string own = StandardOrgNo(ownOrgNo);
            // The package's number is already in standard form by now. An own number that does not
            // parse is compared as it was written.
            if (!TextEqualsNoCase(own.empty() ? ownOrgNo : own, orgNo)) {
                Tell(FormatPrintf(texts::kOtherCompany, orgNo.c_str(), ownOrgNo.c_str()), QMZ_ICON_NONE);
                failed = true;
                return 2;
            }
        }
        const std::string question =
            FormatPrintf(texts::Text(closing ? texts::kReceiveClosingQuestion : texts::kReceiveGroupQuestion).c_str(),
                         name.c_str(), companyName.c_str(), orgNo.c_str());
        // Only a clear yes lets the part in; any other answer ends the receive as failed.
        if (m_ui.Ask(question, texts::kYesNo, QMZ_ICON_QUESTION, 1) == 1) {
            failed = false;
            return 6;
        }
        failed = true;
        return 2;
    }
    // Audit data is taken without a question and without comparing company numbers.
    if (submoduleName == "RE") {
        failed = false;
        return 6;
    }
    Tell(FormatPrintf(texts::kUnknownPart, ArchivePath().c_str(), submoduleName.c_str()));
    failed = true;
    return 2;
}

int CSendRec::AskRestoreFile(const std::string& moduleFolder, const std::string& fileName)
{
    return ConfirmReplaceFile(moduleFolder, fileName);
}

int CSendRec::ConfirmReplaceFile(const std::string& folder, const std::string& fileName)
{
    // Checked again as each member comes: an older file may not have been
    // listed ahead.
    const std::string relative = ReceivedPath(folder, fileName);
    // In this method 2 refuses the member and 6 lets it be put in place.
    if (relative.empty())
        return 2;
    struct stat st {};
    if (askBeforeReplacing && ::lstat((WithSlash(folder) + relative).c_str(), &st) == 0) {
        // The flag is cleared before the question, so one answer covers every existing file of the
        // run.
        askBeforeReplacing = false;
        // Empty when the package listed no members ahead; the question then names just the file at
        // hand.
        if (m_existing.empty())
            m_existing.push_back(relative);
        if (m_ui.Ask(ReplaceQuestion(m_existing), texts::kYesNo, QMZ_ICON_QUESTION, 2) != 1) {
            failed = true;
            return 2;
        }
    }
    // Counts the members let through. OnFinished reports a receive that ends with none as damaged.
    ++m_placed;
    return 6;
}

int CSendRec::AskNameTooLong(const std::string& path)
{
    if (!failed)
        Tell(FormatPrintf(texts::kNameTooLongToReceive, ArchivePath().c_str(), path.c_str()));
    failed = true;
    return 2;
}

void CSendRec::OnRefusedFileName(const std::string& fileName)
{
    if (!failed)
        Tell(FormatPrintf(texts::kRefusedName, ArchivePath().c_str(), fileName.c_str()));
    failed = true;
}

void CSendRec::OnCancelled() { failed = true; }

void CSendRec::OnFinished()
{
    // The notice is only prepared here, because the progress dialog is still open at this point.
    // Run tells it after closing its own dialog.
    if (failed)
        return;
    if (m_exchangeMode == EExchangeMode::kReceive) {
        // Read in full, and yet nothing of it was put in place.
        if (m_placed == 0) {
            Tell(FormatPrintf(texts::kDamagedContents, ArchivePath().c_str(), texts::kNoMembers));
            failed = true;
            return;
        }
        // Audit data gets no notice after a receive. For the other kinds the text says so when the
        // package came without digests.
        if (kind != EExchangeKind::kAudit)
            m_finishedNotice = texts::Text(texts::kReceived) + (m_checked ? "" : std::string("\n\n") + texts::kNoDigests);
        return;
    }
    // A notice is made only for a place the user chose, and not when this run is part of another
    // task.
    if (m_exchangeMode != EExchangeMode::kSendToChosenPlace || embedded)
        return;
    const int id = kind == EExchangeKind::kClosing ? texts::kClosingReady
                   : kind == EExchangeKind::kGroup ? texts::kGroupReady
                                                   : texts::kAuditReady;
    m_finishedNotice = FormatPrintf(texts::Text(id).c_str(), GetVolumeFileName().c_str(), name.c_str());
}

void CSendRec::TellFinishedNotice()
{
    if (m_finishedNotice.empty() || failed)
        return;
    Tell(m_finishedNotice, QMZ_ICON_NONE);
    m_finishedNotice.clear();
}

int CSendRec::OnProgress(const std::string&, const std::string&, const std::string&, const std::string& fileName,
                         uint64_t, uint64_t)
{
    // An answer of 1 goes on and 0 cancels. Without a dialog there is nobody to cancel, so the run
    // goes on.
    if (m_progress == nullptr)
        return 1;
    // The status line changes only with the file; between files the dialog
    // gets its events a few times a second, not at every block of data.
    const bool changed = !fileName.empty() && fileName != m_lastStatus;
    const auto now = std::chrono::steady_clock::now();
    // A new file name passes at once. For the same file the dialog is called no more than once in
    // 50 ms, about 20 times a second.
    if (!changed && now - m_lastPump < std::chrono::milliseconds(50))
        return 1;
    m_lastPump = now;
    if (changed)
        m_lastStatus = fileName;
    return m_progress->Status(changed ? &m_lastStatus : nullptr) ? 1 : 0;
}

std::string CSendRec::MapRestoredFileName(const std::string& stored)
{
    // Audit members keep their stored path; the other kinds are fitted to the layout of the
    // receiver.
    if (kind == EExchangeKind::kAudit)
        return stored;
    const std::string top =
        texts::Text(kind == EExchangeKind::kClosing ? texts::kClosingsFolder : texts::kGroupsFolder);
    // The stored path must be longer than the folder name, or there would be no character to
    // compare with the backslash.
    const bool underTop = stored.size() > top.size() && TextEqualsNoCase(stored.substr(0, top.size()), top) &&
                          stored[top.size()] == '\\';
    // With T as that folder, a stand-alone receiver turns "T\2023\a" into "2023\a", and any other
    // turns "2023\a" into "T\2023\a". Packages therefore fit whichever layout the sender had. A
    // path already under T keeps its own spelling of T.
    if (standAlone)
        return underTop ? stored.substr(top.size() + 1) : stored;
    return underTop ? stored : top + "\\" + stored;
}

bool CSendRec::AcceptSignature(int found, int expected)
{
    // This goes one way only: an audit signature passes where a closing or a group is expected,
    // but neither of those passes for audit data.
    return found == kAuditSignature && (expected == kClosingSignature || expected == kGroupSignature);
}
