#include "company/foretags_uppg_ar.h"

#include <cstdio>

#include "company/company_texts.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/num_types.h"
#include "util/value/res_string.h"

std::string GetAmountUnitText(int unit)
{
    if (unit < 0 || unit > 7)
        return std::string();
    return LoadResString(kStrUnitFirst + unit);
}

int GetAmountUnitDivisor(int unit)
{
    static const int kDivisors[8] = {1, 1000, 1000000, 1, 1, 100, 1000, 1000};
    return unit >= 0 && unit <= 7 ? kDivisors[unit] : 1;
}

int AmountUnitFromText(const std::string& text)
{
    for (int unit = 0; unit <= 7; ++unit)
        if (GetAmountUnitText(unit) == text)
            return unit;
    return -1;
}

std::vector<int> OfferedAmountUnits(int regime, bool digitalFiling)
{
    std::vector<int> units = {0, 3, 1, 7};
    if (digitalFiling)
        return units;
    if (regime == 2)
    {
        units.insert(units.end(), {4, 5});
        return units;
    }
    units.insert(units.end(), {2, 4, 5});
    if (regime == 3)
        units.push_back(6);
    return units;
}

std::string GetPlacementText(int placement)
{
    if (placement < 0 || placement > 2)
        return std::string();
    return LoadResString(kStrPlacementFirst + placement);
}

int PlacementFromText(const std::string& text)
{
    for (int placement = 0; placement <= 2; ++placement)
        if (GetPlacementText(placement) == text)
            return placement;
    return 1;
}

std::string GetLogoPath(const std::string& closingFolder, const std::string& extension)
{
    if (extension.empty())
        return std::string();
    std::string path = closingFolder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + "Logo" + extension;
}

int DefaultReportType(int closingKind, int companyType, int regime)
{
    if (closingKind == 1)
        return companyType == 4 || regime == 0 ? 1 : 0;
    return 2;
}

std::string EmployeeSum(const std::string& women, const std::string& men)
{
    CNum2 a, b, sum;
    a.Parse(women, kNumSepLocale, kNumSepLocale);
    b.Parse(men, kNumSepLocale, kNumSepLocale);
    a.Add(b, sum);
    return sum.FormatText(2, kNumSepLocale, kNumSepNone);
}

bool CheckMeetingDate(CPDateEx& meetingDate, const CPDate& periodEnd)
{
    if (!meetingDate.IsValid())
    {
        meetingDate.SetEmpty();
        return false;
    }
    if (meetingDate.HasValue() && periodEnd.HasValue() && meetingDate <= periodEnd)
    {
        meetingDate.SetEmpty();
        ShowInfoBoxRes(kStrMeetingDateTooEarly);
        return false;
    }
    return true;
}

bool ConfirmSignedDocumentsChange(const std::string& reportRequestId, const std::string& minutesRequestId)
{
    if (reportRequestId.empty() && minutesRequestId.empty())
        return true;
    return PMessageBoxQuestion(LoadResString(kStrSignedDocumentsChange), LoadResString(kStrYesNoButtons), 1, 2) == 1;
}

bool RecreateReports(IReportRebuilder& report)
{
    if (!report.HasReport())
        return report.OpenReport();
    const std::string path = report.GetDataFilePath();
    const std::string aside = path + ".tidigare";
    report.CloseReport();
    const bool hadFile = !path.empty() && FileExists(path);
    if (hadFile)
    {
        std::remove(aside.c_str());
        if (std::rename(path.c_str(), aside.c_str()) != 0)
        {
            ShowWarningBox(FormatResArgs(kStrReportDataNotMoved, path));
            report.OpenReport();
            return false;
        }
    }
    if (report.OpenReport())
    {
        if (hadFile)
            std::remove(aside.c_str());
        return true;
    }
    if (!hadFile)
    {
        ShowWarningBoxRes(kStrReportRebuildFailed);
        return false;
    }
    // The old report comes back as it was.
    report.CloseReport();
    std::remove(path.c_str());
    if (std::rename(aside.c_str(), path.c_str()) != 0)
    {
        ShowWarningBox(FormatResArgs(kStrReportNotRestored, aside));
        return false;
    }
    ShowWarningBoxRes(kStrReportRebuildFailed);
    report.OpenReport();
    return false;
}

bool FetchStartDataArguments(IClientManagerLink& link, const CClientManagerRequest& request,
                             const std::string& programName, std::vector<std::string>& arguments)
{
    arguments.clear();
    std::string answer;
    if (!link.Fetch(request, answer) || answer.empty())
    {
        ShowWarningBox(FormatResArgs(kStrFetchFailed, programName));
        return false;
    }
    arguments = {"-k", request.customerNumber, answer};
    return true;
}
