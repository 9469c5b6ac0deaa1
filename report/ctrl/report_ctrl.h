#pragma once

#include <functional>
#include <memory>
#include <string>

#include "report/ctrl/rep_diff_doc.h"
#include "report/fields/ar_field_man.h"
#include "report/model/report_doc.h"

// Where the report's files live: the closing's bin folder and the template
// folder, and the template of the closing's regime and version.
class IReportFileLocations
{
public:
    virtual ~IReportFileLocations() = default;
    virtual std::string GetBinFilePath(const std::string& name) const = 0;
    virtual std::string GetTemplateFilePath(const std::string& name) const = 0;
    virtual std::string GetTemplateFileName() const = 0;
};

// Steps that the report editor completes: numbering the notes of the data
// tree and translating a tree's texts (1: with the English text table).
struct CReportCtrlHooks
{
    std::function<void(CReportDoc&)> renumberNotes;
    std::function<void(CReportDoc&, int)> translateTexts;
};
CReportCtrlHooks& ReportCtrlHooks();

// Gives a heading a document id: nothing when the id equals the present one
// (without case), nor in a closing prepared for digital submission when the
// heading has an id and the new one is not empty (a digital report keeps its
// ids); otherwise the id is stored. True when it was stored.
bool ApplyDocumentIdRule(CReportRub& heading, const std::string& docId);

// The first free backup name "ArDok<n>.bi_" of a folder, n = 1 ... 999;
// empty when all of them are taken.
std::string MakeReportBackupName(const std::string& folder);

// The annual report of one opened closing: the template tree, the data tree,
// their comparison and the field manager. The only place where report
// definition files are opened and written.
class CReportCtrl : public CReportCtrlFields
{
public:
    static constexpr const char* kDataFileName = "ArDok.bin";
    static constexpr const char* kDefaultDataFileName = "ArDok.def";

    explicit CReportCtrl(const IReportFileLocations* locations = nullptr);
    ~CReportCtrl() override;

    // ---- CReportCtrlFields ---------------------------------------------
    CReportDoc* GetDataDoc() override { return m_data.get(); }
    bool HasTemplateDoc() const override { return m_template != nullptr; }

    CReportDoc* GetTemplateDoc() { return m_template.get(); }
    bool HasNoDataDoc() const { return m_data == nullptr; }
    const IReportFileLocations* GetLocations() const { return m_locations; }

    bool LoadTemplate(const std::string& path);
    void LoadTemplateForClosing();
    bool ReloadTemplate();
    bool LoadTemplateAndCreateData();
    bool LoadDataFile(const std::string& path);
    void CreateDataFromTemplate();
    void ApplyTemplate();
    void DeleteData() { m_data.reset(); }
    // Deletes the data document and leaves the stored "ArDok.bin" behind
    // until the next save of the closing writes the report set: from now on
    // that file counts as no report (it is not read again and a save
    // writes it empty), while the file stays as it is if the closing is
    // left unsaved.
    void DropStoredData()
    {
        m_data.reset();
        m_storedDataDropped = true;
    }
    bool IsStoredDataDropped() const { return m_storedDataDropped; }
    // Makes `document` this owner's data document (a private owner of an export).
    void AdoptDataDocument(std::unique_ptr<CReportDoc> document) { MakeDataDocument(std::move(document)); }
    // Hands the data document over, leaving none.
    std::unique_ptr<CReportDoc> ReleaseDataDocument() { return std::move(m_data); }
    bool OpenReportData();
    bool LoadDefaultData();
    bool SaveDataFile(const std::string& path);
    bool SaveTemplateFile(const std::string& path);
    bool SaveDataIfModified();
    bool IsDataModified() const;
    bool ExportData(const std::string& path, bool& picturesLeftOut);
    bool ImportFile(const std::string& path, bool& fileIsK2, bool& fileIsK3, bool silent);
    // After an ImportFile that failed because the file does not read: the
    // parser's messages (with the line); empty after any other outcome.
    const std::string& GetImportParseMessage() const { return m_importParseMessage; }
    void RenumberNotes();
    CRepDiffDoc& CompareWithTemplate();
    CArFieldMan& RefreshFieldManager();
    void StoreFieldsInData();
    CArFieldMan& GetFieldManager() { return m_fields; }
    CRepDiffDoc& GetDiffDoc() { return m_diff; }
    // The largest number of an own-document id ("E" and digits), 0 for none.
    int GetMaxOwnDocumentNumber();

    // The data document as the bytes of "ArDok.bin"; empty without one.
    std::string DataFileBytes();
    // The same bytes for a save: false, after the user is told, when they
    // would not read back (a save must then keep the file it has).
    bool CheckedDataFileBytes(std::string& bytes);

private:
    enum class EFileRole
    {
        kTemplate,
        kData,
        kImport,
        kExport,
    };
    // Reads a whole file; false after the role's message (unless silent).
    bool ReadFile(const std::string& path, EFileRole role, bool silent, std::string& bytes);
    bool WriteFile(const std::string& path, const std::string& bytes, EFileRole role);
    // False after the role's message when `bytes` would not read back.
    bool IsWritable(const std::string& bytes, EFileRole role);
    std::unique_ptr<CReportDoc> Parse(const std::string& bytes, const std::string& path, int builderOptions,
                                      bool* k2 = nullptr, bool* k3 = nullptr);
    void MakeDataDocument(std::unique_ptr<CReportDoc> document);
    std::string BinPath(const std::string& name) const;

    const IReportFileLocations* m_locations;
    std::unique_ptr<CReportDoc> m_template;
    std::unique_ptr<CReportDoc> m_data;
    std::string m_importParseMessage;
    bool m_storedDataDropped = false;
    CRepDiffDoc m_diff;
    CArFieldMan m_fields;
};
