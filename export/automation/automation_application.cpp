/*
 * Answers the requests of an outside program: the version, a list of companies with their
 * closings, and the export of one closing. The public request methods first take the lock and keep
 * it after answering; Release or the destructor gives it back and removes the export folders made
 * meanwhile. Folder names from a request pass CheckedFolder, and folders found below them are
 * tested again with LiesInside, because a link on the way may lead elsewhere. Reading fiscal years
 * and running an export are left to the callbacks of the environment. Failures come back as answer
 * texts with a status.
 */
#include "export/automation/automation_application.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <system_error>

#include "closing/closing_folder.h"
#include "sie/open_folders.h"
#include "util/file/leftover_folders.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/orgno.h"
#include "util/value/str_fields.h"
#include "util/file/path.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBadParameters = "Felaktiga inparametrar.";
// The export folders' names in the runtime folder begin with it.
constexpr const char* kExportFolderStem = "TRVXTamrellComTemp";

// Whether `path`, with every link and ".." resolved, lies inside `root`
// (resolved the same way); false when either cannot be resolved.
bool LiesInside(const fs::path& root, const fs::path& path)
{
    std::error_code error;
    // canonical demands that the path exists, so a missing folder counts as outside.
    const fs::path realRoot = fs::canonical(root, error);
    if (error)
        return false;
    const fs::path real = fs::canonical(path, error);
    if (error)
        return false;
    // Whole path components are compared, not characters: with the root /data/a, the folder
    // /data/a/x lies inside but /data/ab does not. The root itself counts as inside.
    return std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end()).first == realRoot.end();
}

// The folder's bin folder (in any case) when it holds the closing record
// file; empty when it holds no closing.
fs::path ClosingBin(const fs::path& folder)
{
    std::error_code error;
    // On a file system that tells case apart there may be both "bin" and "BIN"; the first one
    // found with the record file is returned, spelled as on disk. A link to a folder passes
    // is_directory too, so callers must check the result with ClosingInside.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (TextEqualsNoCase(it->path().filename().string(), "bin") && it->is_directory(error))
            for (fs::directory_iterator file(it->path(), error), fileEnd; !error && file != fileEnd;
                 file.increment(error))
                if (TextEqualsNoCase(file->path().filename().string(), kRecordFileName))
                    return it->path();
    return {};
}

// Whether the folder and its bin folder, after their links, lie inside the
// root: an open writes into both.
bool ClosingInside(const fs::path& root, const fs::path& folder, const fs::path& bin)
{
    // Both are tested because bin may itself be a link that leaves the root while its parent lies
    // inside.
    return LiesInside(root, folder) && LiesInside(root, bin);
}

// The closings of a company folder by name; one whose folder or bin folder
// leads out of the root is left out.
std::vector<std::string> ClosingFolders(const fs::path& root, const fs::path& companyFolder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(companyFolder, error), end; !error && it != end; it.increment(error))
    {
        // Folders with the temporary name of a closing being created are not listed.
        if (!it->is_directory(error) || IsNewClosingTempName(it->path().filename().string()))
            continue;
        const fs::path bin = ClosingBin(it->path());
        if (!bin.empty() && ClosingInside(root, it->path(), bin))
            names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting gives the same answer for the same folders.
    std::sort(names.begin(), names.end());
    return names;
}

bool OrgNoMatches(const std::string& folderName, const std::string& filter, bool numberFilter)
{
    if (!numberFilter)
        return TextEqualsNoCase(folderName, filter);
    // Both sides are parsed and compared in one common format, so that two ways of writing the
    // same number match. A folder name that is not a number never matches a number filter.
    CPOrgNo folder;
    CPOrgNo wanted;
    if (!folder.Parse(folderName, false) || !folder.HasValue() || !wanted.Parse(filter, false))
        return false;
    std::string a, b;
    return TextEqualsNoCase(folder.FormatText(a, 0), wanted.FormatText(b, 0));
}

} // namespace

int AutomationCompanyForm(const std::string& companyType)
{
    static const char* const kForms[] = {"AB", "Stiftelse", "HB", "Enskild"};
    for (int i = 0; i < 4; ++i)
        if (TextEqualsNoCase(companyType, kForms[i]))
            return i + 1;
    return -1;
}

bool IsPlainCustomerNumber(const std::string& text)
{
    // The ranges are spelled out so that the result does not depend on the locale. With no dot or
    // slash let through, the number can only name a single folder and cannot climb with "..".
    // Empty text is refused here, so callers for whom the number is optional test for that first.
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

CAutomationApplication::CAutomationApplication(CAutomationEnvironment environment, CAutomationLock& lock)
    : m_env(std::move(environment)), m_lock(lock)
{
}

std::string CAutomationApplication::LockAnswer() const
{
    return Fail("Larnex Tamrell kan bara anropas av ett program i taget.");
}

std::string CAutomationApplication::Fail(const std::string& errorText) const
{
    return AutomationAnswer(m_env.version, "", "FEL", errorText);
}

std::string CAutomationApplication::OutsideText(const std::string& path)
{
    return FormatArgs("Mappen '%s' ligger utanför programmets datamapp.", path);
}

std::string CAutomationApplication::CheckedFolder(const std::string& path, std::string& error) const
{
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist. That way a folder
    // outside the root is answered as outside, and only one inside it can be answered as missing.
    const fs::path root = fs::weakly_canonical(m_env.dataRoot, ec);
    const fs::path folder = fs::weakly_canonical(path, ec);
    const auto [rootEnd, inside] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
    (void)inside;
    // An empty root has to be refused by itself, since it would be a prefix of any path. Relative
    // paths are refused because they would depend on the working directory of the process.
    if (ec || m_env.dataRoot.empty() || rootEnd != root.end() || !fs::path(path).is_absolute())
    {
        error = OutsideText(path);
        return {};
    }
    if (!fs::is_directory(folder, ec))
    {
        error = FormatArgs("Mappen '%s' finns inte.", path);
        return {};
    }
    // The resolved folder is returned, not the text of the request, so later steps work on the
    // path that was checked. They append names directly and need the slash.
    return WithTrailingSlash(folder.string());
}

std::string CAutomationApplication::GetTamrellVersion()
{
    // The lock is not given back at the end of the method; the caller holds it between requests
    // until Release.
    if (!m_lock.Take())
        return LockAnswer();
    return AutomationAnswer(m_env.version, "", "OK", "");
}

std::string CAutomationApplication::GetTamrellInfo(const std::string& text)
{
    if (!m_lock.Take())
        return LockAnswer();
    const CAutomationRequest request = ParseAutomationRequest(text);
    std::string path = request.Get("Path");
    const std::string orgNo = request.Get("OrgNr");
    const std::string customer = request.Get("KundNr");
    // A customer number is looked up below a folder the request names, so it is refused without
    // "Path". A request with neither falls back to the default folder.
    if (!request.hasInfo || (!customer.empty() && path.empty()) ||
        (!customer.empty() && !IsPlainCustomerNumber(customer)))
        return Fail(kBadParameters);
    const bool details = TextEqualsNoCase(request.Get("RakenskapsAr"), "JA");
    if (path.empty())
        path = m_env.defaultDataFolder;
    std::string error;
    path = CheckedFolder(path, error);
    if (path.empty())
        return Fail(error);

    CPOrgNo parsed;
    // A filter that does not parse as an organisation number is not an error; it is then compared
    // with the folder names as plain text.
    const bool numberFilter = !orgNo.empty() && parsed.Parse(orgNo, false) && parsed.HasValue();
    std::vector<std::string> folders;
    std::vector<std::string> names;
    if (customer.empty())
    {
        // The companies are the folders with a company file, as in the
        // program's own company lists; a nameless one is named by a blank.
        const CCompanyScan scan = ScanCompanyFolder(path, ' ');
        // The two lists run in parallel: names[i] belongs to folders[i].
        SplitByChar(scan.folders, folders, '\t', true);
        SplitByChar(scan.names, names, '\t', true);
    }
    else
    {
        // The single entry makes the loop below run once, for a `path` that by then already leads
        // to the closings folder.
        folders = {customer};
        // The client-manager program's closings folder, in whatever case.
        std::string closings = "tamrell";
        std::error_code ec;
        // If no such folder is found, the lower-case name stays. The path then does not exist, and
        // the answer is an empty list, not an error.
        for (fs::directory_iterator it(path + customer, ec), end; !ec && it != end; it.increment(ec))
            if (TextEqualsNoCase(it->path().filename().string(), "tamrell") && it->is_directory(ec))
                closings = it->path().filename().string();
        // With the folder "/data/", customer "1001" and a folder spelled "Tamrell", this gives
        // "/data/1001/Tamrell/".
        path = path + customer + "/" + closings + "/";
        // The customer's folders are named after the check above: a link
        // among them must not lead out of the root either.
        std::error_code exists;
        // Existence is tested first because LiesInside is false for a missing folder too, which
        // would wrongly be answered as lying outside.
        if (fs::exists(path, exists) && !LiesInside(m_env.dataRoot, path))
            return Fail(OutsideText(path));
    }
    std::string body = "<Companies" + AutomationAttribute("Path", path) + ">";
    int unreadable = 0;
    int otherMode = 0;
    for (size_t i = 0; i < folders.size(); ++i)
    {
        // The organisation number filters only the company list; with a customer number it has no
        // effect.
        if (customer.empty() && !orgNo.empty() && !OrgNoMatches(folders[i], orgNo, numberFilter))
            continue;
        const std::string companyFolder = customer.empty() ? path + folders[i] + "/" : path;
        bool written = false;
        for (const std::string& closing : ClosingFolders(m_env.dataRoot, companyFolder))
        {
            std::string start, end, interim;
            std::error_code ec;
            // The closing is opened by its resolved path. If that fails, `ec` makes it count as
            // unreadable below and the callback is not called.
            const std::string real = WithTrailingSlash(fs::canonical(companyFolder + closing, ec).string());
            if (details)
            {
                const EYearsRead read = ec || !m_env.readYears
                                            ? EYearsRead::kUnreadable
                                            : m_env.readYears(real, !customer.empty(), start, end, interim);
                // A closing whose years cannot be read is still listed, but without dates.
                // Whatever the callback had filled in is cleared, so that no half-read period gets
                // into the answer.
                if (read != EYearsRead::kRead)
                {
                    ++(read == EYearsRead::kOtherMode ? otherMode : unreadable);
                    start = end = interim = "";
                }
            }
            // The element is opened at the first closing found, so a company without closings is
            // left out of the answer altogether.
            if (!written)
            {
                body += "<Company" + AutomationAttribute("Directory", folders[i]);
                if (customer.empty())
                    body += AutomationAttribute("Name", i < names.size() && !names[i].empty() ? names[i] : " ");
                body += ">";
                written = true;
            }
            body += "<Tamrell " + AutomationAttribute("Directory", closing);
            if (!start.empty())
                body += AutomationAttribute("RakenskapsArStart", start);
            if (!end.empty())
                body += AutomationAttribute("RakenskapsArSlut", end);
            if (!interim.empty())
                body += AutomationAttribute("DelarsSlutDatum", interim);
            body += "/>";
        }
        if (written)
            body += "</Company>";
    }
    body += "</Companies>";
    std::string warning;
    if (unreadable)
        warning = FormatArgs("Kan inte komma åt Tamrellsdata i %d tamrell. Eventuellt används filerna redan av andra "
                             "användare.",
                             unreadable);
    if (otherMode)
        warning += std::string(warning.empty() ? "" : " ") +
                   FormatArgs("Räkenskapsåren i %d tamrell läses inte: de är inte sparade i fristående version.",
                              otherMode);
    // The list is sent along with the warning, so the caller still gets the closings that could be
    // read.
    if (!warning.empty())
        return AutomationAnswer(m_env.version, body, "VARNING", warning);
    return AutomationAnswer(m_env.version, body, "OK", "");
}

void CAutomationApplication::Release()
{
    m_lock.Release();
    std::error_code error;
    // An error on one folder does not stop the loop, so the others are still removed. Clearing the
    // list afterwards keeps a second call, such as the one from the destructor, from deleting them
    // again.
    for (const std::string& folder : m_exportFolders)
        fs::remove_all(folder, error);
    m_exportFolders.clear();
}

CAutomationApplication::~CAutomationApplication()
{
    // This uses the lock, which is held by reference, so the lock must outlive the object.
    Release();
}

std::string CAutomationApplication::MakeExportFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty variable is treated like an unset one; otherwise the base folder would be an empty
    // path.
    std::string base = runtime && *runtime ? runtime : fs::temp_directory_path().string();
    // What a killed run of the server left goes first; a living one's stays.
    RemoveLeftoverWorkFolders(base, kExportFolderStem);
    const std::string folder = MakeOwnedWorkFolder(base, kExportFolderStem);
    if (folder.empty())
        return {};
    // The name is recorded without its last character, which relies on MakeOwnedWorkFolder ending
    // it with a slash. The caller gets the name with the slash, ready for a file name to be
    // appended.
    m_exportFolders.push_back(folder.substr(0, folder.size() - 1));
    return folder;
}

std::string CAutomationApplication::DoTamrellExport(const std::string& text)
{
    if (!m_lock.Take())
        return LockAnswer();
    const CAutomationRequest request = ParseAutomationRequest(text);
    const std::string customer = request.Get("KundNr");
    const std::string path = request.Get("Path");
    const std::string kind = request.Get("Export");
    static const char* const kKinds[] = {"XML", "SIE", "TransSIE", "KTR", "BrRrMall", "ArsRedoText", "ArsRedoData"};
    // Letter case is ignored in this test, but `kind` is passed on as written, so runExport has to
    // ignore case as well.
    const bool known = std::any_of(std::begin(kKinds), std::end(kKinds),
                                   [&kind](const char* name) { return TextEqualsNoCase(kind, name); });
    // Unlike in GetTamrellInfo there is no default folder: an export must name its closing.
    if (!request.hasInfo || path.empty() || !known || (!customer.empty() && !IsPlainCustomerNumber(customer)))
        return Fail(kBadParameters);
    std::string error;
    const std::string folder = CheckedFolder(path, error);
    if (folder.empty())
        return AutomationExportAnswer(m_env.version, "", "FEL", error);
    const fs::path bin = ClosingBin(folder);
    if (bin.empty())
        return AutomationExportAnswer(m_env.version, "", "FEL",
                                      FormatArgs("Mappen '%s' innehåller inget tamrell.", path));
    // CheckedFolder has tested only the folder itself; this adds the bin folder, which may be a
    // link.
    if (!ClosingInside(m_env.dataRoot, folder, bin))
        return AutomationExportAnswer(m_env.version, "", "FEL", OutsideText(path));
    // Made only after the checks on the request, so a refused one leaves no folder behind.
    const std::string exportFolder = MakeExportFolder();
    if (exportFolder.empty())
        return AutomationExportAnswer(m_env.version, "", "FEL", "Det gick inte att skapa en temporär katalog.");
    std::string written;
    // The reason from the callback is preferred, with a general text when it gave none. The export
    // folder is not removed here on failure but stays until Release.
    if (!m_env.runExport || !m_env.runExport(kind, request, folder, exportFolder, written, error))
        return AutomationExportAnswer(m_env.version, "", "FEL",
                                      error.empty() ? FormatArgs("Exporten '%s' misslyckades.", kind) : error);
    // Release deletes the export folder, so the caller has to fetch a file written there before it
    // leaves.
    return AutomationExportAnswer(m_env.version, written, "OK", "");
}
