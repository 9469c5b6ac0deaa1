/*
 * Answers where the program keeps its settings and files, and gives facts about the current
 * client. Two sources feed the answers: the settings file in stand-alone mode, and otherwise, for
 * many values, the start data handed over by the client manager; the matching setters then write
 * nothing. Folder methods derive their paths from the roots, the settings or the start data, and
 * several create the folder as a side effect, so asking for a path can change the disk. Get hands
 * out the installed settings object, or a fallback built on first use.
 */
#include "closing/settings/app_settings.h"

#include "closing/settings/accounting_program_kind.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "util/file/copy_via_temp.h"
#include "util/file/file_ops.h"
#include "util/file/ini_file.h"
#include "util/file/message_box.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"
#include "util/value/app_support.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"
#include "util/value/version.h"

namespace
{
namespace fs = std::filesystem;

constexpr int kTextCannotCreateFolder = 849;
constexpr int kTextFileNotFound = 20302;
constexpr int kTextCannotSave = 20303;
constexpr int kTextFirstCompanyForm = 20305; // 20305-20308 forms 1-4
constexpr int kTextNoCompanyForm = 20309;

constexpr const char* kTemplateFolderName = "mall";
constexpr const char* kKvittraSection = "Kvittra";

// The comment that versions of 2006 and earlier put in front of the ini file
// they shared with newer versions.
constexpr const char* kOldIniComment = ";Denna ini-fil används enbart av TRVX Tamrell 2006 och tidigare.\r\n\r\n";

std::string WithSlash(std::string path)
{
    AddTrailingSlash(path);
    return path;
}

std::string YearText()
{
    return std::to_string(CAppSettings::kProgramYear);
}

// Creates the folder tree; a warning naming the folder when that fails.
bool EnsureFolder(const std::string& folder)
{
    if (CreateFolderTree(folder))
        return true;
    ShowWarningBox(FormatResArgs(kTextCannotCreateFolder, folder));
    return false;
}

} // namespace

CAppFolderRoots CAppFolderRoots::FromXdg()
{
    CAppFolderRoots roots;
    GetAppFolderPath(roots.commonData, EShellFolder::Data);
    GetAppFolderPath(roots.userSettings, EShellFolder::Settings);
    GetShellFolderPath(roots.documents, EShellFolder::Documents);
    return roots;
}

CAppSettings::CAppSettings(CAppFolderRoots roots, std::string iniFile, std::string section)
    : m_roots(std::move(roots)), m_iniFile(std::move(iniFile)), m_section(std::move(section))
{
}

namespace
{
// The slot is a function-local static returned by reference, so the setter, the test and Get share
// one pointer that is ready even during static initialisation. It does not own the object.
CAppSettings*& ProgramSettingsSlot()
{
    static CAppSettings* settings = nullptr;
    return settings;
}
}

// The caller keeps ownership and must keep the object alive while it is installed; null takes it
// out again, and Get then returns its fallback.
void CAppSettings::SetProgramSettings(CAppSettings* settings)
{
    ProgramSettingsSlot() = settings;
}

bool CAppSettings::HasProgramSettings()
{
    return ProgramSettingsSlot() != nullptr;
}

CAppSettings& CAppSettings::Get()
{
    if (CAppSettings* program = ProgramSettingsSlot())
        return *program;
    // Built once, at the first call without an installed object. File and section are fixed at
    // that moment, so application support set up later no longer changes them. An empty path or
    // section name in the support leaves the default in place.
    static CAppSettings settings = [] {
        // The one settings file of the program, shared with the frame's settings.
        std::string file = "TAMRELL.INI";
        std::string section = LoadResString(CAppSupport::kSettingsSectionId);
        if (const CAppSupport* support = GetAppSupport())
        {
            if (!support->m_settingsFilePath.empty())
                file = support->m_settingsFilePath;
            if (!support->m_settingsSectionName.empty())
                section = support->m_settingsSectionName;
        }
        return CAppSettings(CAppFolderRoots::FromXdg(), file, section);
    }();
    return settings;
}

const CKHAppData& CAppSettings::GetStartData() const
{
    // Static, so that the returned reference stays valid when there is no start data; callers then
    // read empty fields instead of having to test for null.
    static const CKHAppData empty;
    return m_startData ? *m_startData : empty;
}

std::string CAppSettings::GetString(const char* key) const
{
    return GetIniString(m_section.c_str(), key, "", m_iniFile.c_str());
}

bool CAppSettings::WriteString(const char* key, const std::string& value)
{
    return IniWriteString(m_section.c_str(), key, value.c_str(), m_iniFile.c_str());
}

int CAppSettings::GetSettingInt(const char* key, int defaultValue) const
{
    return GetIniInt(m_section.c_str(), key, defaultValue, m_iniFile.c_str());
}

bool CAppSettings::WriteSettingInt(const char* key, int value)
{
    return IniWriteInt(m_section.c_str(), key, value, m_iniFile.c_str());
}

// ---- settings ----------------------------------------------------------

void CAppSettings::GetLastOpened(std::string& company, std::string& closing) const
{
    // Cleared before the mode is tested, so outside stand-alone mode the caller gets two empty
    // texts and not its old values.
    company.clear();
    closing.clear();
    if (!m_standAlone)
        return;
    company = GetString("SenastOpenedBolag");
    closing = GetString("SenastOpenedTamrell");
}

void CAppSettings::SetLastOpened(const std::string& company, const std::string& closing)
{
    if (!m_standAlone)
        return;
    WriteString("SenastOpenedBolag", company);
    WriteString("SenastOpenedTamrell", closing);
}

std::string CAppSettings::GetLastDiskPath() const
{
    return GetString("SenastDiskPath");
}

void CAppSettings::SetLastDiskPath(const std::string& path)
{
    WriteString("SenastDiskPath", path);
}

std::string CAppSettings::GetSignature() const
{
    return m_standAlone ? GetString("Signatur") : GetStartData().m_signature;
}

void CAppSettings::SetSignature(const std::string& signature)
{
    if (m_standAlone)
        WriteString("Signatur", signature);
}

bool CAppSettings::IsRekoVariant() const
{
    // A setting that was never written counts as Reko. Other text than exactly "Reko", including a
    // different case, counts as Rex.
    const std::string variant = GetString("RekoRex");
    return variant.empty() || variant == "Reko";
}

void CAppSettings::SetRekoVariant(bool reko)
{
    WriteString("RekoRex", reko ? "Reko" : "Rex");
}

// The info-line values lived outside the program's section; here they have
// a section of their own in the same settings file.
std::string CAppSettings::GetKvittraEmail() const
{
    // Outside stand-alone mode the address belongs to the client manager, which is why
    // SetKvittraEmail writes nothing then.
    if (!m_standAlone)
        return GetStartData().m_userEmail;
    return GetIniString(kKvittraSection, "E-mail", "", m_iniFile.c_str());
}

void CAppSettings::SetKvittraEmail(const std::string& email)
{
    if (m_standAlone)
        IniWriteString(kKvittraSection, "E-mail", email.c_str(), m_iniFile.c_str());
}

std::string CAppSettings::GetMyPageCompanyGuid() const
{
    if (!m_standAlone)
        return GetStartData().m_bureauId;
    return GetIniString(kKvittraSection, "MyPageCompanyGuid", "", m_iniFile.c_str());
}

void CAppSettings::SaveMyPageCompanyGuid(const std::string& guid)
{
    if (m_standAlone)
        IniWriteString(kKvittraSection, "MyPageCompanyGuid", guid.c_str(), m_iniFile.c_str());
}

// ---- folders -------------------------------------------------------------

std::string CAppSettings::GetDefaultDataFilesFolder() const
{
    // An empty result means that the root is unknown or the folder could not be created; in the
    // second case EnsureFolder has already warned the user.
    if (m_roots.commonData.empty())
        return {};
    const std::string folder = MakeFolderPath(m_roots.commonData, "Tamrell");
    return EnsureFolder(folder) ? folder : std::string();
}

// Keeps an absolute folder as it is and replaces an empty or relative one by the common data root.
// The result is empty when that root is not absolute either, so callers must test for it.
std::string CAppSettings::Anchored(const std::string& folder) const
{
    if (!folder.empty() && folder.front() == '/')
        return folder;
    const std::string& root = m_roots.commonData;
    return !root.empty() && root.front() == '/' ? root : std::string();
}

std::string CAppSettings::GetDataFilesFolder() const
{
    const std::string setting = GetString("DataFiler");
    // A relative setting would name a folder wherever the program started.
    if (setting.empty() || setting.front() != '/')
        return GetDefaultDataFilesFolder();
    return WithSlash(setting);
}

bool CAppSettings::SetDataFilesFolder(const std::string& folder)
{
    // Stored as given: a relative folder is written too, but GetDataFilesFolder then ignores it
    // and returns the default folder.
    return WriteString("DataFiler", folder);
}

std::string CAppSettings::GetMappingTableFolder() const
{
    // The path is worked out separately so that it can be had without creating the mapping folder
    // itself; only this method does that.
    const std::string folder = MappingTableFolderPath();
    if (folder != "/" && !FolderExists(folder))
        CreateFolder(folder);
    return folder;
}

std::string CAppSettings::MappingTableFolderPath() const
{
    std::string folder;
    if (!m_standAlone)
    {
        // The client's SIE folder: the one set, else the "SIE-Lager" of the
        // client's data folder, where the client manager leaves its files.
        folder = m_clientSieFolder;
        if (folder.empty() && m_startData && !m_startData->m_dataFolder.empty())
            folder = WithSlash(m_startData->m_dataFolder) + "SIE-Lager";
        folder = WithSlash(folder);
    }
    else
    {
        folder = GetString("KopplingsTabellFiler");
        if (folder.empty())
        {
            // Puts the tables beside a data folder named "Tamrell", but inside one with another
            // name: "/srv/Tamrell/" gives "/srv/Kopplingstabell/", while "/srv/Data/" gives
            // "/srv/Data/Kopplingstabell/". The trailing slash goes first so that the last part is
            // the folder's name. GetDataFilesFolder may create the default data folder on the way.
            std::string base = GetDataFilesFolder();
            RemoveTrailingSlash(base);
            const std::string last = GetFileNamePart(base);
            if (TextEqualsNoCase(last, "Tamrell"))
                base.resize(base.size() - last.size());
            folder = MakeFolderPath(base, "Kopplingstabell");
        }
        folder = WithSlash(folder);
    }
    return folder;
}

std::string CAppSettings::GetSettingsFolder() const
{
    std::string folder = m_roots.userSettings;
    if (folder.empty())
        return {};
    // The outcome is not tested: the path is returned even when the folder could not be created,
    // so a caller learns of it when it uses the folder. Unlike most folders here, this one is
    // returned without a trailing slash.
    CreateFolderTree(folder);
    RemoveTrailingSlash(folder);
    return folder;
}

std::string CAppSettings::GetProgramDataFolder() const
{
    const std::string folder = MakeFolderPath(m_roots.commonData, YearText());
    // Not made through a link on the way: whoever writes there refuses it.
    if (FindLinkFrom(m_roots.commonData, folder).empty())
        CreateFolderTree(folder);
    return folder;
}

std::string CAppSettings::GetUserDocumentsFolder() const
{
    // Without a documents folder the default data folder serves instead, without the year level
    // that the normal path ends in.
    if (m_roots.documents.empty())
        return GetDefaultDataFilesFolder();
    const std::string folder =
        MakeFolderPath(MakeFolderPath(MakeFolderPath(m_roots.documents, "TRVX"), "TRVX Tamrell"), YearText());
    CreateFolderTree(folder);
    return folder;
}

std::string CAppSettings::GetCompanyFolder() const
{
    std::string folder = GetStartData().m_dataFolder;
    if (folder.empty())
        return {};
    // Gives the parent of the client's data folder, with its slash. The dropped character is
    // either the closing '/' or one letter of the name, so "/srv/clients/42/" and
    // "/srv/clients/42" both give "/srv/clients/". For "/" nothing is left to search, and the
    // result is empty.
    folder.pop_back();
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

// ---- program paths ------------------------------------------------------

std::string CAppSettings::GetTemplateFilePath(const std::string& fileName) const
{
    return CombinePath(MakeFolderPath(GetProgramDataFolder(), kTemplateFolderName), fileName);
}

std::string CAppSettings::GetBinFilePath(const std::string& fileName) const
{
    // The data folder always ends with '/'.
    return WithSlash(m_dataFolder) + "bin/" + fileName;
}

std::string CAppSettings::GetCommonFilesFolder() const
{
    // Without a company or client-data folder the shared files lie in the
    // program's data folder, never in the folder the program started in.
    const std::string base = Anchored(m_standAlone ? GetCompanyFolder() : GetStartData().m_clientData);
    if (base.empty())
        return {};
    std::string folder;
    if (m_standAlone)
    {
        folder = MakeFolderPath(base, "Gemensamma filer");
    }
    else
    {
        const std::string older = MakeFolderPath(base, "Gemensamma filer");
        folder = MakeFolderPath(older, "Tamrell");
        // Creating the inner folder also creates the older one above it, so the loop below has a
        // folder to list. If that failed, the error code makes the iterator start at its end and
        // the loop is skipped.
        CreateFolderTree(folder);
        // Templates of older versions lie one level up: move them in. A
        // file that cannot be moved stays where it is.
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(older, error))
        {
            const std::string name = entry.path().filename().string();
            // The length test must come before substr, because size() - 4 would wrap around for a
            // shorter name. The "Tamrell" subfolder is itself an entry of this listing and is
            // passed over as it is no regular file.
            if (!entry.is_regular_file(error) || name.size() < 4 ||
                !TextEqualsNoCase(name.substr(name.size() - 4), ".mal"))
                continue;
            MoveFileViaTemp(entry.path().string(), CombinePath(folder, name), false);
        }
    }
    // This is where the stand-alone folder gets created; for the other branch it is a second
    // attempt when the first one failed.
    if (GetPathState(folder) != kPathFolder)
        CreateFolderTree(folder);
    return WithSlash(folder);
}

std::string CAppSettings::GetCompanyNameForFileName() const
{
    std::string name;
    for (char c : GetStartData().m_companyName)
    {
        // Drops the characters that cannot stand in file names on common systems, without a
        // substitute: "A/B: C" becomes "AB C". A name made up of nothing else comes back empty.
        if (std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos)
            name += c;
    }
    return name;
}

// ---- facts of the start data ---------------------------------------------

int CAppSettings::GetAccountingProgramKind() const
{
    return m_standAlone ? 0 : AccountingProgramKindOf(GetStartData());
}

int AccountingProgramKindOf(const CKHAppData& startData)
{
    std::string folder = startData.m_accountingProgramFolder;
    // Without this a folder such as "/opt/Fendral/" would end in a slash and not in the name that
    // is compared.
    RemoveTrailingSlash(folder);
    const std::string last = GetFileNamePart(folder);
    if (TextEqualsNoCase(last, "Fendral"))
        return 1;
    if (TextEqualsNoCase(last, "Pyldra"))
        return 2;
    return 0;
}

// The reverse of AccountingProgramKindOf: the names must stay the same in both, or a kind would no
// longer lead back to its folder.
std::string CAppSettings::GetAccountingProgramFolderName(int kind) const
{
    if (m_standAlone)
        return {};
    if (kind == 1)
        return "Fendral";
    if (kind == 2)
        return "Pyldra";
    return {};
}

std::string CAppSettings::GetCompanyFormName(int code)
{
    // The four texts must keep consecutive ids: code 3 loads 20305 + 3 - 1 = 20307. Codes outside
    // 1-4 get the text for no company form.
    if (code >= 1 && code <= 4)
        return LoadResString(kTextFirstCompanyForm + code - 1);
    return LoadResString(kTextNoCompanyForm);
}

std::string CAppSettings::GetCompanyFormNameFromText(const std::string& codeText)
{
    const std::string text = TrimWhite(codeText);
    size_t used = 0;
    int code = 0;
    try
    {
        // stoi throws for empty or non-numeric text and for a number too large for int; all of
        // these give an empty result.
        code = std::stoi(text, &used);
    }
    catch (...)
    {
        return {};
    }
    // stoi stops at the first character that is no digit, so "3x" would pass as 3 without this
    // test. A clean number outside the range, such as "7", does go on and gets the text for no
    // company form.
    if (used != text.size())
        return {};
    return GetCompanyFormName(code);
}

std::string CAppSettings::GetCompanyFormName() const
{
    return GetCompanyFormName(GetStartData().m_companyForm);
}

bool CAppSettings::IsPartnershipReport(int reportKind) const
{
    return reportKind == 2 && GetStartData().m_companyForm == 3;
}

bool CAppSettings::HasClosingInDataFolder() const
{
    // Names compare without case: closings copied from other systems may
    // spell "BIN" and "BLKDATA.BIN" either way.
    std::error_code error;
    // Looks for <data folder>/<closing>/BIN/BLKDATA.BIN and stops at the first hit. A folder that
    // cannot be opened yields an empty listing through the error code, so a missing data folder
    // simply gives false and one unreadable closing does not end the search.
    for (const fs::directory_entry& closing : fs::directory_iterator(GetStartData().m_dataFolder, error))
    {
        if (!closing.is_directory(error))
            continue;
        for (const fs::directory_entry& bin : fs::directory_iterator(closing.path(), error))
        {
            if (!bin.is_directory(error) || !TextEqualsNoCase(bin.path().filename().string(), "BIN"))
                continue;
            for (const fs::directory_entry& file : fs::directory_iterator(bin.path(), error))
            {
                if (file.is_regular_file(error) &&
                    TextEqualsNoCase(file.path().filename().string(), "BLKDATA.BIN"))
                    return true;
            }
        }
    }
    return false;
}

std::string CAppSettings::GetProgramVersionText()
{
    const std::string version = GetOwnVersionString("FileVersion");
    const size_t blank = version.rfind(' ');
    // Cuts off the last word of the version: "5.2 1044" gives "5.2". A text without a blank, or
    // with its only blank at the front, is returned whole, as cutting there would leave nothing.
    if (blank == std::string::npos || blank == 0)
        return version;
    std::string text = version.substr(0, blank);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

bool CAppSettings::ReadWholeFile(const std::string& folder, const std::string& name, std::string& text,
                                 bool report)
{
    // Joined without a separator: the folder must end with '/', or be empty when the name is a
    // full path, as UnmarkIniFile passes it.
    const std::string path = folder + name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    // Only the state of the input stream counts. An empty file sets the fail bit on the output
    // stream alone, so it is read successfully as empty text. On failure the caller's text is left
    // unchanged.
    if (!in || in.bad())
    {
        if (report)
            ShowWarningBox(FormatResArgs(kTextFileNotFound, path));
        return false;
    }
    text = bytes.str();
    return true;
}

bool CAppSettings::WriteWholeFile(const std::string& folder, const std::string& name, const std::string& text)
{
    if (WriteFileAtomically(folder + name, text))
        return true;
    ShowWarningBox(FormatResArgs(kTextCannotSave, folder, name));
    return false;
}

bool CAppSettings::UnmarkIniFile(const std::string& path)
{
    std::string text;
    if (!ReadWholeFile("", path, text, false))
        return false;
    const std::string comment = kOldIniComment;
    // The comment must stand at the very start and match byte for byte, line ends included.
    // Otherwise the file is not rewritten, so a second call on the same file returns false and
    // changes nothing.
    if (text.compare(0, comment.size(), comment) != 0)
        return false;
    return WriteFileAtomically(path, text.substr(comment.size()));
}
