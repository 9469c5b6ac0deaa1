#pragma once

#include <functional>
#include <memory>
#include <string>

#include "closing/closing_hooks.h"
#include "report/ctrl/report_ctrl.h"
#include "report/fields/ar_field_man.h"
#include "report/model/report_closing.h"

class CBokfData;

// How a condition of a report template is tested on the closing. Without
// one installed only the empty condition holds; the program installs the
// rules of the condition words (the report values', over the closing's
// report settings and rules).
using ReportConditionTest = std::function<bool(CBokfData& closing, const std::string& condition)>;
void SetReportConditionTest(ReportConditionTest test);

// The annual report of the open closing object: owns its report controller
// (made anew at every reset), serves the report model and the field manager
// from the closing, and saves "ArDok.bin" as one of the bin folder's side
// files, so that the report is replaced together with the record file.
class CReportClosingLink : public IReportClosing,
                           public IReportDocumentHook,
                           public IClosingSideFile,
                           public IReportFileLocations,
                           public IReportFieldSource
{
public:
    // `templateFolder` holds the report templates (with its trailing '/').
    CReportClosingLink(CBokfData& closing, std::string templateFolder);
    ~CReportClosingLink() override;
    CReportClosingLink(const CReportClosingLink&) = delete;
    CReportClosingLink& operator=(const CReportClosingLink&) = delete;

    // Registers the link on the closing's hooks and installs it as the
    // report closing and the field source; false when every side-file slot
    // is taken. The destructor takes it out again.
    bool Attach();

    CReportCtrl& Ctrl() { return *m_ctrl; }
    CBokfData& Closing() { return m_closing; }
    // Takes the closing's three amount-unit codes into the amount unit.
    void RefreshAmountUnits();

    // ---- IReportClosing ---------------------------------------------------
    ArTemplateVersion& TemplateVersion() override { return m_version; }
    int GetCompanyForm() const override;
    bool TestCondition(const std::string& condition) override;
    int FindCompanyField(const std::string& name) const override;
    std::string GetCompanyFieldText(int index) const override;
    bool SetCompanyField(const std::string& name, const std::string& value) override;
    int FindRowByReference(const std::string&) const override { return -1; }
    std::string ReferenceOfRow(int) const override { return std::string(); }
    bool IsFunctionStatementKey(const std::string&) const override { return false; }
    bool IsIncomeStatementFormPending() const override;
    void SetIncomeStatementForm(int form) override;

    // ---- IReportDocumentHook ----------------------------------------------
    void Reset() override;
    bool HasReportData() const override { return m_ctrl->GetDataDoc() != nullptr; }
    std::string GetAmountUnitText(int unitCode, bool english) const override;
    int GetTemplateVersion() const override { return m_version.GetStoredVersion(); }
    // Each heading of the data document with its document id (the element
    // name of a digital report) and its name, in report order.
    void VisitHeadings(IReportHeadingVisitor& visitor) override;

    // ---- IClosingSideFile -------------------------------------------------
    std::string GetFileName() const override { return CReportCtrl::kDataFileName; }
    void Clear() override {}
    bool Write(CPCacheFile& file) override;
    bool Load(const std::string& path, int fileVersion) override;

    // ---- IReportFileLocations ---------------------------------------------
    std::string GetBinFilePath(const std::string& name) const override;
    std::string GetTemplateFilePath(const std::string& name) const override { return m_templateFolder + name; }
    std::string GetTemplateFileName() const override;
    // The program's settings may change (another start in one process).
    void SetTemplateFolder(std::string templateFolder) { m_templateFolder = std::move(templateFolder); }

    // ---- IReportFieldSource -----------------------------------------------
    int GetStandardField(int index, std::string& name, std::string& value) const override;
    int GetCompanyField(int index, std::string& name, std::string& value) const override;
    // The board of the closing, as its basic data for the annual report
    // hold it; none given: the board is empty.
    std::vector<CBoardMember> GetBoardMembers() const override { return m_board ? m_board() : std::vector<CBoardMember>(); }
    using BoardSource = std::function<std::vector<CBoardMember>()>;
    void SetBoardSource(BoardSource board) { m_board = std::move(board); }

private:
    CBokfData& m_closing;
    std::string m_templateFolder;
    ArTemplateVersion m_version;
    std::unique_ptr<CReportCtrl> m_ctrl;
    bool m_attached = false;
    IReportClosing* m_previousClosing = nullptr;
    IReportFieldSource* m_previousSource = nullptr;
    BoardSource m_board;
};
