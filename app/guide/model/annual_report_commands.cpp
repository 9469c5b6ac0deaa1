#include "app/guide/model/annual_report_commands.h"

#include "closing/closing_change.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_ctrl.h"
#include "util/file/path.h"

std::string AnnualReportTemplateFileName(const std::string& programDataFolder, int regime)
{
    std::string folder = programDataFolder;
    AddTrailingSlash(folder);
    const char* name = regime == 2 ? "K2ArDok.usr" : regime == 3 ? "K3ArDok.usr" : "ArDok.usr";
    return folder + "mall/" + name;
}

std::string DeletedReportCopyPath(const std::string& companyFolder, const std::string& orgNo,
                                  const std::string& yearEnd)
{
    std::string folder = companyFolder;
    AddTrailingSlash(folder);
    return folder + "Dokument/Årsredovisning " + orgNo + " " + yearEnd + " Elektronisk inlämning.rtf";
}

bool DeleteAnnualReport(CBokfData& closing, CReportCtrl& report, const std::string& copyPath,
                        const std::function<bool(const std::string& path)>& writeCopy)
{
    const bool markerSet = closing.m_startGuideA.GetValue() == 1 || closing.m_startGuideB.GetValue() == 1;
    if (!copyPath.empty() && markerSet && report.GetDataDoc())
    {
        // The copy is what the user keeps of the report: without it nothing goes.
        if (!writeCopy || !writeCopy(copyPath))
            return false;
    }
    // The bin folder's files are replaced as one set at the next save; a
    // file removed here would be gone even if the closing is not saved.
    report.DropStoredData();
    closing.m_startGuideA = 0;
    closing.m_startGuideB = 0;
    report.ReloadTemplate();
    closing.SetModified(true);
    return true;
}

bool RunDeleteAnnualReport(CBokfData& closing, CReportCtrl& report, bool writable, const std::string& copyPath,
                           const std::function<bool()>& confirm,
                           const std::function<bool(const std::string& path)>& writeCopy)
{
    if (!ConfirmClosingChange(closing, writable, CBokfData::kPartAnnualReport))
        return false;
    if (confirm && !confirm())
        return false;
    return DeleteAnnualReport(closing, report, copyPath, writeCopy);
}
