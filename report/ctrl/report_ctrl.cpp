/*
 * Holds a report's template and its data document in memory and moves both to and from files. A
 * file is read to bytes, parsed by a builder and accepted only if its data flag fits the role;
 * only then does it become the current document. Opening loads the data first, then the template,
 * and adds the headings the data lacks. Writing turns the document back into bytes, checks that
 * they can be read again and replaces the file atomically. The changed flag of the data tree
 * decides whether SaveDataIfModified writes, so the loading paths clear it at their end.
 */
#include "report/ctrl/report_ctrl.h"

#include <cerrno>
#include <filesystem>

#include "closing/set_manifest.h"
#include "report/ctrl/report_ctrl_strings.h"
#include "report/definition/rep_visitor_data.h"
#include "report/definition/report_builder.h"
#include "report/definition/report_file.h"
#include "report/model/report_closing.h"
#include "platform/posix_file.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
// Held while SaveDataIfModified writes, so that an automatic save started
// from inside a message box of the save does not write at the same time.
bool g_saveGuard = false;

constexpr int kStrDataOut = 63046;
constexpr int kStrAskLoseEditedDocument = 63048;
constexpr int kStrAskLoseUnsavedData = 63056;

bool AskYesNo(const std::string& text)
{
    // "Ja" is the default; closing the box counts as "Nej".
    return PMessageBoxQuestion(text, std::string("&Ja;&Nej"), 1, 2) == 1;
}

void Warn(int id) { PMessageBoxWarning(LoadResString(id), std::string("OK")); }

// A file that cannot be read is named below the message, so the user knows
// which one is missing.
void WarnAbout(int id, const std::string& path)
{
    PMessageBoxWarning(LoadResString(id) + "\n" + path, std::string("OK"));
}

// Finds the highest number among document ids that start with E or e. The digits right after the
// letter count up to the first other character: "E12a" gives 12, "Ex" gives 0, and "A40" is passed
// over.
class CRepVisitorGetMaxID : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override
    {
        const std::string& id = heading.GetDocId();
        if (!id.empty() && (id[0] == 'E' || id[0] == 'e'))
        {
            int n = 0;
            // The limit is tested before each digit is added: n is then at most 99999999, so the
            // largest result is 999999999, which fits an int.
            for (size_t i = 1; i < id.size() && id[i] >= '0' && id[i] <= '9' && n < 100000000; ++i)
                n = n * 10 + (id[i] - '0');
            if (n > m_max)
                m_max = n;
        }
        CRepVisitorAllData::VisitRub(heading);
    }
    int m_max = 0;
};
} // namespace

CReportCtrlHooks& ReportCtrlHooks()
{
    static CReportCtrlHooks hooks;
    return hooks;
}

// Returns true only when the id was changed. Ids that differ just in case count as equal. In a
// digital closing an id may be filled in or emptied but not exchanged: "" to "E6" and "E5" to ""
// pass, "E5" to "E6" is refused.
bool ApplyDocumentIdRule(CReportRub& heading, const std::string& docId)
{
    if (TextEqualsNoCase(heading.m_docId, docId))
        return false;
    if (GetReportClosing().IsDigitalClosing() && !heading.m_docId.empty() && !docId.empty())
        return false;
    heading.m_docId = docId;
    heading.SetModified();
    return true;
}

// Gives the lowest free name, so gaps are filled: with ArDok1.bi_ and ArDok3.bi_ present the
// result is ArDok2.bi_. An empty result means that all 999 names are taken, and the caller must
// test for it.
std::string MakeReportBackupName(const std::string& folder)
{
    std::string base = folder;
    AddTrailingSlash(base);
    base += "ArDok";
    for (int n = 1; n <= 999; ++n)
    {
        std::string candidate = base + std::to_string(n) + ".bi_";
        if (!FileExists(candidate))
            return candidate;
    }
    return std::string();
}

CReportCtrl::CReportCtrl(const IReportFileLocations* locations) : m_locations(locations) {}

CReportCtrl::~CReportCtrl()
{
    m_template.reset();
    m_data.reset();
}

std::string CReportCtrl::BinPath(const std::string& name) const
{
    // Without locations the bare name is used, which the system resolves against the current
    // folder.
    return m_locations ? m_locations->GetBinFilePath(name) : name;
}

bool CReportCtrl::ReadFile(const std::string& path, EFileRole role, bool silent, std::string& bytes)
{
    if (ReadWholeFile(path, bytes))
        return true;
    // Taken at once, since any later library call may overwrite errno.
    const int error = errno;
    if (silent)
        return false;
    // The texts for template, data and import must keep consecutive ids in each group, because the
    // role is added to the template's id: a missing import file uses kStrTemplateNotFound + 2.
    const int offset = role == EFileRole::kTemplate ? 0 : role == EFileRole::kData ? 1 : 2;
    switch (error)
    {
    case ENOENT:
    case ENOTDIR: WarnAbout(kStrTemplateNotFound + offset, path); break;
    case EACCES:
    case EPERM: WarnAbout(kStrTemplateAccessDenied + offset, path); break;
    case EIO: WarnAbout(kStrTemplateHardwareRead + offset, path); break;
    default: WarnAbout(kStrTemplateReadError + offset, path); break;
    }
    return false;
}

bool CReportCtrl::IsWritable(const std::string& bytes, EFileRole role)
{
    // A text that would not read back (which the writer should never make)
    // must never replace a readable file.
    if (IsReadableReportDefinition(bytes))
        return true;
    Warn(role == EFileRole::kExport ? kStrExportWriteError : kStrDataWriteError);
    return false;
}

bool CReportCtrl::WriteFile(const std::string& path, const std::string& bytes, EFileRole role)
{
    // Checked before the file is touched, so unreadable bytes never reach the disk; IsWritable has
    // then shown its own message.
    if (!IsWritable(bytes, role))
        return false;
    int error = 0;
    if (WriteFileAtomically(path, bytes, &error))
        return true;
    const bool exportFile = role == EFileRole::kExport;
    switch (error)
    {
    case ENOENT:
    case ENOTDIR: Warn(exportFile ? kStrExportNotFound : kStrDataNotFound); break;
    case EACCES:
    case EPERM: Warn(exportFile ? kStrExportAccessDenied : kStrDataAccessDenied); break;
    case EIO: Warn(exportFile ? kStrExportHardwareWrite : kStrDataHardwareWrite); break;
    case ENOSPC:
    case EDQUOT: Warn(exportFile ? kStrExportDiskFull : kStrDataDiskFull); break;
    default: Warn(exportFile ? kStrExportWriteError : kStrDataWriteError); break;
    }
    return false;
}

std::unique_ptr<CReportDoc> CReportCtrl::Parse(const std::string& bytes, const std::string& path, int builderOptions,
                                               bool* k2, bool* k3)
{
    CReportBuilder builder;
    builder.Reset(builderOptions);
    const bool ok = ReadReportDefinition(bytes, path, builder, true);
    // The marks are handed out even when parsing failed; only the document is withheld then.
    if (k2)
        *k2 = builder.HasK2Mark();
    if (k3)
        *k3 = builder.HasK3Mark();
    std::unique_ptr<CReportDoc> document = builder.TakeDocument();
    if (!ok)
        document.reset();
    return document;
}

// The current template is replaced only after the new one has been read, parsed and found to be a
// template (data flag 0). After a failure the old one is still in use.
bool CReportCtrl::LoadTemplate(const std::string& path)
{
    std::string bytes;
    if (!ReadFile(path, EFileRole::kTemplate, false, bytes))
        return false;
    std::unique_ptr<CReportDoc> document = Parse(bytes, path, 0);
    if (!document || document->GetDataFlag() != 0)
        return false;
    m_template = std::move(document);
    return true;
}

void CReportCtrl::LoadTemplateForClosing()
{
    if (!m_locations)
        return;
    // The hook gets *m_template, so it may run only after a successful load.
    if (LoadTemplate(m_locations->GetTemplateFilePath(m_locations->GetTemplateFileName())) &&
        ReportCtrlHooks().translateTexts)
        ReportCtrlHooks().translateTexts(*m_template, 1);
}

bool CReportCtrl::ReloadTemplate()
{
    // Dropped first, unlike in LoadTemplate: after a failed reload there is no template at all.
    m_template.reset();
    if (!m_locations)
        return false;
    return LoadTemplate(m_locations->GetTemplateFilePath(m_locations->GetTemplateFileName()));
}

bool CReportCtrl::LoadTemplateAndCreateData()
{
    if (m_locations && LoadTemplate(m_locations->GetTemplateFilePath(m_locations->GetTemplateFileName())))
    {
        CreateDataFromTemplate();
        if (m_data)
            m_data->ClearTreeModified();
    }
    // Tells whether a data document is in memory, not whether this call made one: it is also true
    // when the user chose to keep an earlier document.
    return m_data != nullptr;
}

// The document must not be null; both callers check that, and the data flag, beforehand. It leaves
// here marked as changed, so a caller that only opens a file has to clear the flag itself.
void CReportCtrl::MakeDataDocument(std::unique_ptr<CReportDoc> document)
{
    m_data = std::move(document);
    m_data->MarkAsData();
    m_data->SetName(LoadResString(kStrDataOut));
    m_data->SetModified();
    m_data->StartTracking();
}

bool CReportCtrl::LoadDataFile(const std::string& path)
{
    // Answering no keeps the current document. After a yes it is dropped before the file is read,
    // so a false result can also mean that no document is left.
    if (m_data)
    {
        if (!AskYesNo(LoadResString(kStrAskLoseEditedDocument)))
            return false;
        m_data.reset();
    }
    std::string bytes;
    if (!ReadFile(path, EFileRole::kData, false, bytes))
        return false;
    std::unique_ptr<CReportDoc> document = Parse(bytes, path, 0);
    // A template has data flag 0 and is refused here, just as LoadTemplate refuses a data file.
    if (!document || document->GetDataFlag() != 1)
        return false;
    MakeDataDocument(std::move(document));
    return true;
}

void CReportCtrl::CreateDataFromTemplate()
{
    if (!m_template)
        return;
    if (m_data)
    {
        if (!AskYesNo(LoadResString(kStrAskLoseUnsavedData)))
            return;
        m_data.reset();
    }
    m_data = std::make_unique<CReportDoc>(*m_template);
    // The data document gets heading objects of its own, appended in the template's order, as both
    // documents live on side by side.
    for (int i = 0; i < m_template->GetHeadingCount(); ++i)
        m_data->AppendHeading(std::make_unique<CReportRub>(*m_template->GetHeading(i), true));
    m_data->SetName(LoadResString(kStrDataOut));
    m_data->SetModified();
    m_data->MarkAsData();
}

// Brings the data document up to the template by adding headings; without a data document one is
// first made from the template. Does nothing while no template is loaded.
void CReportCtrl::ApplyTemplate()
{
    if (!m_template)
        return;
    if (!m_data)
        CreateDataFromTemplate();
    if (!m_data)
        return;
    // The comparison holds plain pointers, and either document may have been replaced since the
    // last use, so they are set again before each run.
    m_diff.SetDocuments(m_template.get(), m_data.get());
    m_diff.AddMissingHeadings();
    m_data->MarkAsData();
    m_data->StartTracking();
    m_data->SetModified();
    // Comes last, when the added headings are in place and can be counted in the numbering.
    RenumberNotes();
}

// True means that the closing can go on, not that a report exists: an absent, empty or dropped
// file gives true with only the template loaded. False is returned when the user declines to set a
// damaged file aside, or when the backup cannot be made.
bool CReportCtrl::OpenReportData()
{
    const std::string path = BinPath(kDataFileName);
    // An empty file is what a save leaves for a closing without a report.
    std::error_code error;
    // On an error file_size returns the largest value, not 0, so a file whose size cannot be found
    // is still tried below and its read error is shown.
    if (m_storedDataDropped || !FileExists(path) || std::filesystem::file_size(path, error) == 0)
    {
        ArTemplateVersion& version = GetReportClosing().TemplateVersion();
        // Only a stored version of -1 is replaced by the latest, so a version already chosen is
        // kept. Without a regime the digital flag is switched off.
        if (version.GetRegime() != 0 && version.IsDigital() && version.GetStoredVersion() == -1)
            version.SetLatestVersion();
        else if (version.GetRegime() == 0)
            version.SetDigital(false);
        LoadTemplateForClosing();
        return true;
    }
    if (LoadDataFile(path))
    {
        LoadTemplateForClosing();
        CompareWithTemplate();
        // If the template could not be loaded this does nothing, and the data document stays as it
        // was read.
        ApplyTemplate();
    }
    else
    {
        if (!AskYesNo(LoadResString(kStrDamagedReportQuestion)))
            return false;
        // The damaged file is kept: it moves to the first free backup name.
        const std::string backup = MakeReportBackupName(BinPath(""));
        // On this path and the next failing one the file keeps its own name, so a later open can
        // try it again.
        if (backup.empty())
        {
            PMessageBoxWarning(FormatResArgs(kStrNoBackupName, BinPath("")), std::string("OK"));
            return false;
        }
        if (!posix::Rename(path, backup))
        {
            PMessageBoxWarning(FormatResArgs(kStrBackupRenameFailed, backup), std::string("OK"));
            return false;
        }
        m_data.reset();
        LoadTemplateForClosing();
    }
    // Loading and applying the template both set the changed flag; without clearing it, merely
    // opening a report would make SaveDataIfModified write it.
    if (m_data)
        m_data->ClearTreeModified();
    return true;
}

bool CReportCtrl::LoadDefaultData()
{
    if (!m_locations)
        return true;
    const std::string path = m_locations->GetTemplateFilePath(kDefaultDataFileName);
    // A missing default file is no failure, and the result is true in every case. The template has
    // to be loaded beforehand, or the default data are taken without its missing headings.
    if (FileExists(path) && LoadDataFile(path))
        ApplyTemplate();
    if (m_data)
        m_data->ClearTreeModified();
    return true;
}

std::string CReportCtrl::DataFileBytes()
{
    if (!m_data)
        return std::string();
    return WriteReportDefinition(*m_data, false);
}

bool CReportCtrl::CheckedDataFileBytes(std::string& bytes)
{
    bytes = DataFileBytes();
    // No document counts as success with empty bytes; a caller that must tell this from a written
    // report has to ask for the document itself.
    return !m_data || IsWritable(bytes, EFileRole::kData);
}

bool CReportCtrl::SaveDataFile(const std::string& path)
{
    if (!m_data)
        return false;
    if (!WriteFile(path, DataFileBytes(), EFileRole::kData))
        return false;
    // Saved on its own, outside the closing's set: its line in the set's
    // manifest follows, or the next open would take it for a stranger.
    if (path == BinPath(kDataFileName))
    {
        std::string binFolder = BinPath(std::string());
        RemoveTrailingSlash(binFolder);
        RefreshSetManifestFile(binFolder, kDataFileName);
    }
    // Reached only after a successful write, so a failed save leaves the document marked as
    // changed and the next attempt writes again.
    m_data->ClearTreeModified();
    return true;
}

bool CReportCtrl::SaveTemplateFile(const std::string& path)
{
    if (!m_template)
        return false;
    return WriteFile(path, WriteReportDefinition(*m_template, false), EFileRole::kData);
}

bool CReportCtrl::SaveDataIfModified()
{
    // A nested call reports false, as nothing was saved by it. An unchanged document, in contrast,
    // gives true below.
    if (g_saveGuard)
        return false;
    // The guard is released by the assignment at the end; an early return added in between would
    // leave it set and block every later save.
    g_saveGuard = true;
    bool result = true;
    if (m_data && m_data->IsTreeModified())
    {
        result = SaveDataFile(BinPath(kDataFileName));
        // The stored file is current again, so OpenReportData may read it and no longer treats it
        // as dropped.
        if (result)
            m_storedDataDropped = false;
    }
    g_saveGuard = false;
    return result;
}

bool CReportCtrl::IsDataModified() const { return m_data && m_data->IsTreeModified(); }

bool CReportCtrl::ExportData(const std::string& path, bool& picturesLeftOut)
{
    picturesLeftOut = false;
    if (!m_data)
        return false;
    bool pictures = false;
    const std::string bytes = WriteReportDefinition(*m_data, true, &pictures);
    if (!WriteFile(path, bytes, EFileRole::kExport))
        return false;
    // Passed on only once the file is written; after a failed export the caller sees false.
    picturesLeftOut = pictures;
    // The changed flag of the data tree stays: an export is no save of the
    // closing's report.
    return true;
}

// Reads a foreign data file and makes it the current report, without asking about the one it
// replaces. The mark flags are also set when the file is refused for its regime. A silent caller
// gets no message boxes, but finds the text of a syntax error in m_importParseMessage, which stays
// empty after the other refusals.
bool CReportCtrl::ImportFile(const std::string& path, bool& fileIsK2, bool& fileIsK3, bool silent)
{
    fileIsK2 = false;
    fileIsK3 = false;
    m_importParseMessage.clear();
    std::string bytes;
    if (!ReadFile(path, EFileRole::kImport, silent, bytes))
        return false;
    CReportBuilder builder;
    builder.Reset(CReportBuilder::kNoteListsAsNames);
    std::vector<std::string> messages;
    const bool parsed = ReadReportDefinition(bytes, path, builder, !silent, &messages);
    // The digital templates' marks are regime marks too.
    fileIsK2 = builder.HasK2Mark() || builder.HasK2Mark21();
    fileIsK3 = builder.HasK3Mark() || builder.HasK3Mark21();
    std::unique_ptr<CReportDoc> document = builder.TakeDocument();

    // A file that does not read hands no regime marks to the builder, so its
    // marks are unknown: the syntax error is what the user is told.
    if (!parsed || !document)
    {
        // Kept for a silent caller, which names the file in its own message.
        for (const std::string& message : messages)
            m_importParseMessage += (m_importParseMessage.empty() ? "" : "\n") + message;
        if (m_importParseMessage.empty())
            m_importParseMessage = LoadResString(kStrImportParseFailed);
        if (!silent)
            Warn(kStrImportParseFailed);
        return false;
    }
    // The file must carry the mark of the closing's regime and not the other one. With regime 2,
    // an unmarked file gives kStrImportNotForK2 and one with both marks gives kStrImportForK3.
    // With any regime other than 2 or 3, only a file without either mark passes.
    int refusal = 0;
    const int regime = GetReportClosing().TemplateVersion().GetRegime();
    if (regime == 2)
    {
        if (!fileIsK2)
            refusal = kStrImportNotForK2;
        else if (fileIsK3)
            refusal = kStrImportForK3;
    }
    else if (regime == 3)
    {
        if (!fileIsK3)
            refusal = kStrImportNotForK3;
        else if (fileIsK2)
            refusal = kStrImportForK2;
    }
    else if (fileIsK2)
        refusal = kStrImportForK2;
    else if (fileIsK3)
        refusal = kStrImportForK3;
    if (refusal)
    {
        if (!silent)
            Warn(refusal);
        return false;
    }
    if (document->GetDataFlag() != 1)
    {
        if (!silent)
            Warn(kStrImportWrongKind);
        return false;
    }
    // Only a file that passed every check replaces the report.
    MakeDataDocument(std::move(document));
    RenumberNotes();
    return true;
}

void CReportCtrl::RenumberNotes()
{
    // Without an installed hook the notes keep the numbers they have.
    if (m_data && ReportCtrlHooks().renumberNotes)
        ReportCtrlHooks().renumberNotes(*m_data);
}

// The result refers to the controller's own comparison object, which the next comparison or
// ApplyTemplate works on again, so it is no lasting snapshot.
CRepDiffDoc& CReportCtrl::CompareWithTemplate()
{
    m_diff.SetDocuments(m_template.get(), m_data.get());
    m_diff.Compare();
    return m_diff;
}

CArFieldMan& CReportCtrl::RefreshFieldManager()
{
    m_fields.LoadStandardFields().VisitCtrl(*this);
    m_fields.LoadCompanyFields();
    return m_fields;
}

void CReportCtrl::StoreFieldsInData()
{
    if (!m_data)
        return;
    CRepFieldTab& table = m_data->GetFieldTable();
    // Emptied first, so that a field removed from the manager also disappears from the document.
    // Only the extra fields are stored; RefreshFieldManager loads the standard and company fields
    // afresh.
    table.Clear();
    table.SetModified();
    for (int i = 0; i < m_fields.GetExtraCount(); ++i)
        table.SetValue(m_fields.GetExtraNameAtIndex(i), m_fields.GetExtraValueAtIndex(i));
}

// Gives 0 both without a data document and when no heading has a numbered E id.
int CReportCtrl::GetMaxOwnDocumentNumber()
{
    if (!m_data)
        return 0;
    CRepVisitorGetMaxID visitor;
    visitor.VisitDoc(*m_data);
    return visitor.m_max;
}
