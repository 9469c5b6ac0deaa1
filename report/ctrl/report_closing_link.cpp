/*
 * Ties one open closing to its annual report. Attach puts the link in a free side-file slot, makes
 * it the installed report closing and field source, and remembers the ones it displaced; the
 * destructor undoes this. Between the two, requests from the report model are answered from the
 * closing's data, while saving and loading go through the controller, which asks the link back for
 * its file paths. The amount units are process-wide state, so they are copied from the closing
 * again at attach, reset and load.
 */
#include "report/ctrl/report_closing_link.h"

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/element_id_check.h"
#include "report/definition/template_file.h"
#include "report/fields/amount_unit.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"

namespace
{
ReportConditionTest& ConditionTest()
{
    // Created at the first call, so a test may be installed even while other static objects are
    // being set up.
    static ReportConditionTest test;
    return test;
}
} // namespace

void SetReportConditionTest(ReportConditionTest test)
{
    ConditionTest() = std::move(test);
}

bool CReportClosingLink::TestCondition(const std::string& condition)
{
    const ReportConditionTest& test = ConditionTest();
    return test ? test(m_closing, condition) : condition.empty();
}

CReportClosingLink::CReportClosingLink(CBokfData& closing, std::string templateFolder)
    : m_closing(closing), m_templateFolder(std::move(templateFolder)), m_ctrl(std::make_unique<CReportCtrl>(this))
{
    m_version.AttachRegime(&m_closing.m_framework);
    m_version.AttachDigitalFlag(&m_closing.m_digitalReport);
}

CReportClosingLink::~CReportClosingLink()
{
    // A link that never attached displaced nothing; going on would install its null previous
    // pointers over the current ones.
    if (!m_attached)
        return;
    CClosingHooks& hooks = m_closing.Hooks();
    // Each hook is cleared only while it still points here, so another link's registration
    // survives.
    if (hooks.report == this)
        hooks.report = nullptr;
    for (IClosingSideFile*& slot : hooks.sideFiles)
    {
        if (slot == this)
            slot = nullptr;
    }
    // Each link puts back what it found, so attached links must be destroyed in the reverse order
    // of attaching.
    SetReportClosing(m_previousClosing);
    SetReportFieldSource(m_previousSource);
}

bool CReportClosingLink::Attach()
{
    // A second run would take another slot and record the link as its own predecessor.
    if (m_attached)
        return true;
    CClosingHooks& hooks = m_closing.Hooks();
    IClosingSideFile** free = nullptr;
    for (IClosingSideFile*& slot : hooks.sideFiles)
    {
        if (!slot)
        {
            free = &slot;
            break;
        }
    }
    // Nothing has been changed up to here, so a refusal leaves the hooks and the installed sources
    // as they were.
    if (!free)
        return false;
    *free = this;
    hooks.report = this;
    m_previousClosing = SetReportClosing(this);
    m_previousSource = SetReportFieldSource(this);
    m_attached = true;
    RefreshAmountUnits();
    return true;
}

void CReportClosingLink::RefreshAmountUnits()
{
    AmountUnitState().reportCode = m_closing.m_units[0];
    AmountUnitState().appropriationCode = m_closing.m_units[1];
    AmountUnitState().overviewCode = m_closing.m_units[2];
}

int CReportClosingLink::GetCompanyForm() const
{
    const IStartDataSection* start = m_closing.Hooks().startData;
    return start ? start->GetCompanyForm() : 0;
}

int CReportClosingLink::FindCompanyField(const std::string& name) const { return m_closing.FindCompanyField(name); }

std::string CReportClosingLink::GetCompanyFieldText(int index) const
{
    return m_closing.GetCompanyFieldValue(index, false);
}

bool CReportClosingLink::SetCompanyField(const std::string& name, const std::string& value)
{
    return m_closing.SetCompanyFieldByName(name, value);
}

bool CReportClosingLink::IsIncomeStatementFormPending() const { return m_closing.m_deriveIncomeStatementForm; }

// The form passed in is not stored; the call only ends the pending state that
// IsIncomeStatementFormPending reports.
void CReportClosingLink::SetIncomeStatementForm(int /*form*/) { m_closing.m_deriveIncomeStatementForm = false; }

void CReportClosingLink::Reset()
{
    // References obtained from Ctrl() before the reset are dangling afterwards and must be fetched
    // again.
    m_ctrl = std::make_unique<CReportCtrl>(this);
    m_version.ResetVersion();
    RefreshAmountUnits();
}

std::string CReportClosingLink::GetAmountUnitText(int unitCode, bool english) const
{
    return AmountUnitTextOfCode(unitCode, m_closing.m_units[0], english);
}

namespace
{
void VisitHeadingTree(CReportRub& heading, IReportHeadingVisitor& visitor)
{
    // A false answer skips the headings below this one only; its siblings are still visited.
    if (!visitor.VisitHeading(heading.GetDocId(), heading.GetName()))
        return;
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        VisitHeadingTree(*heading.GetSubHeading(i), visitor);
}
} // namespace

void CReportClosingLink::VisitHeadings(IReportHeadingVisitor& visitor)
{
    CReportDoc* data = m_ctrl->GetDataDoc();
    if (!data)
        return;
    for (int i = 0; i < data->GetHeadingCount(); ++i)
        VisitHeadingTree(*data->GetHeading(i), visitor);
}

bool CReportClosingLink::Write(CPCacheFile& file)
{
    // The save of the closing checks the report as the report's own save
    // does: bytes that would not read back keep the file in place, and the
    // rest of the closing is saved.
    std::string bytes;
    // With no report in memory this gives true and empty bytes, so the condition below has to test
    // for the document separately.
    const bool checked = m_ctrl->CheckedDataFileBytes(bytes);
    // Without a report in memory the file in place is kept as it is (empty
    // when there is none: an empty file counts as no report), unless the
    // report was deleted since: then the file is written empty.
    if (!checked || (!m_ctrl->GetDataDoc() && !m_ctrl->IsStoredDataDropped()))
    {
        bytes.clear();
        ReadWholeFile(GetBinFilePath(GetFileName()), bytes);
    }
    // Empty bytes count as success without a write call, so a closing without a report does not
    // fail its save.
    return bytes.empty() || file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool CReportClosingLink::Load(const std::string& /*path*/, int /*fileVersion*/)
{
    RefreshAmountUnits();
    // The path argument is not used: the controller finds the file through GetBinFilePath, in the
    // closing's own folder.
    return m_ctrl->OpenReportData();
}

std::string CReportClosingLink::GetBinFilePath(const std::string& name) const
{
    return CStandardGetBin(m_closing.Environment().closingFolder).GetBinFilePath(name);
}

std::string CReportClosingLink::GetTemplateFileName() const
{
    return GetTemplateFileNameForClosing(m_closing.m_yearStart[0].GetDate());
}

int CReportClosingLink::GetStandardField(int index, std::string& name, std::string& value) const
{
    return m_closing.GetPlaceholder(index, name, value);
}

int CReportClosingLink::GetCompanyField(int index, std::string& name, std::string& value) const
{
    return m_closing.GetCompanyField(index, name, value, false);
}
