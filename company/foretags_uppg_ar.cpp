/*
 * Turns company settings into the texts, lists and fields the annual report uses, and rebuilds
 * that report or fetches start data on request. The unit and placement lookups go both ways
 * through the same string-table entries, so number and text stay in step.
 * StoreCompanyFieldsInReport takes its pairs from CompanyReportFields, which has EmployeeSum make
 * the staff totals. RecreateReports works through IReportRebuilder and the file system, and its
 * order of steps is what lets the old data file survive a failure. FetchStartDataArguments gets
 * its answer from an IClientManagerLink.
 */
#include "company/foretags_uppg_ar.h"

#include "closing/settings/start_data.h"
#include "report/fields/ar_field_man.h"
#include "util/value/char_case.h"

#include <cstdio>

#include "company/client_manager.h"
#include "company/company_texts.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/num_types.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

std::string GetAmountUnitText(int unit)
{
    // The string ids of the units are consecutive, so a number outside 0-7 would load some
    // unrelated string.
    if (unit < 0 || unit > 7)
        return std::string();
    return LoadResString(kStrUnitFirst + unit);
}

int AmountUnitFromText(const std::string& text)
{
    // Compares with the loaded strings exactly, letter case included: "kkr" gives 1, while "KKR"
    // gives -1.
    for (int unit = 0; unit <= 7; ++unit)
        if (GetAmountUnitText(unit) == text)
            return unit;
    return -1;
}

std::vector<int> OfferedAmountUnits(int regime, bool digitalFiling)
{
    // The order is the list order, not the numeric one. Digital filing stops at these four;
    // otherwise regime 2 gives 0, 3, 1, 7, 4, 5 and regime 3 gives 0, 3, 1, 7, 2, 4, 5, 6.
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
    AddTrailingSlash(path);
    return path + "Logo" + extension;
}

int DefaultReportType(int closingKind, int companyType, int regime)
{
    // The conditional binds weaker than ||, so either condition alone gives 1.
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
    // Parsed with the locale's separators but written without a thousands separator, so "600" and
    // "600" give "1200".
    return sum.FormatText(2, kNumSepLocale, kNumSepNone);
}

bool CheckMeetingDate(CPDateEx& meetingDate, const CPDate& periodEnd)
{
    // An invalid date is dropped silently and before the comparison, which therefore sees valid
    // meeting dates only.
    if (!meetingDate.IsValid())
    {
        meetingDate.SetEmpty();
        return false;
    }
    // A meeting on the period end itself is refused too; with either date unset there is nothing
    // to compare.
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

bool IsReservedFieldName(const std::string& name)
{
    // Holds every name that CompanyReportFields returns plus the two logo names, so a field added
    // there belongs here as well.
    static const char* const kReserved[] = {
        "Adress",        "Ort",           "Postnummer",    "Telefon",       "Telefax",
        "E-post",        "Besöksadr",     "Kontaktperson", "Antal A-aktier", "Antal B-aktier",
        "Nom värde A",   "Nom värde B",   "Röstantal A",   "Röstantal B",   "Antal anst",
        "Antal anst fg år", "Antal kvinnor", "Antal kvinnor fg år", "Antal män", "Antal män fg år",
        "Styrelsens säte", "Företagslogotyp", "Företagslogotyp bakgrund"};
    for (const char* reserved : kReserved)
    {
        if (TextEqualsNoCase(name, reserved))
            return true;
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> CompanyReportFields(const CKHAppData& record)
{
    return {{"Adress", record.m_streetAddress},
            {"Ort", record.m_town},
            {"Postnummer", record.m_postCode},
            {"Telefon", record.m_telephone},
            {"Telefax", record.m_fax},
            {"E-post", record.m_email},
            {"Besöksadr", record.m_visitingAddress},
            {"Kontaktperson", record.m_contact},
            {"Antal A-aktier", record.m_sharesA},
            {"Antal B-aktier", record.m_sharesB},
            {"Nom värde A", record.m_nominalA},
            {"Nom värde B", record.m_nominalB},
            {"Röstantal A", record.m_votesA},
            {"Röstantal B", record.m_votesB},
            {"Antal anst", EmployeeSum(record.m_womenNow, record.m_menNow)},
            {"Antal anst fg år", EmployeeSum(record.m_womenPrevious, record.m_menPrevious)},
            {"Antal kvinnor", record.m_womenNow},
            {"Antal kvinnor fg år", record.m_womenPrevious},
            {"Antal män", record.m_menNow},
            {"Antal män fg år", record.m_menPrevious},
            {"Styrelsens säte", record.m_boardTown}};
}

void StoreCompanyFieldsInReport(const CKHAppData& record, CArFieldMan& fields)
{
    // A standard field of the report wins over a company value of the same name. AddExtraField
    // runs only when SetExtraValue reports that it could not set the value.
    auto store = [&fields](const std::string& name, const std::string& value) {
        if (name.empty() || fields.HasStandardField(name))
            return;
        if (!fields.SetExtraValue(name, value))
            fields.AddExtraField(name, value);
    };
    for (const auto& [name, value] : CompanyReportFields(record))
        store(name, value);
    for (const auto& [name, value] : record.m_userValues)
        store(name, value);
}

bool RecreateReports(IReportRebuilder& report)
{
    if (!report.HasReport())
        return report.OpenReport();
    // The path is read while the report is still open, since CloseReport drops it from memory.
    const std::string path = report.GetDataFilePath();
    const std::string aside = path + ".tidigare";
    report.CloseReport();
    const bool hadFile = !path.empty() && FileExists(path);
    if (hadFile)
    {
        // A leftover from an earlier run is removed first, because rename may fail when the target
        // name exists. The result is ignored, as there is normally no such file.
        std::remove(aside.c_str());
        if (std::rename(path.c_str(), aside.c_str()) != 0)
        {
            // Nothing has been moved at this point, so OpenReport finds the old data file in its
            // place.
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
    // Without an earlier file there is nothing to put back.
    if (!hadFile)
    {
        ShowWarningBoxRes(kStrReportRebuildFailed);
        return false;
    }
    // The old report comes back as it was.
    report.CloseReport();
    // A half-made new file may occupy the path and would stop the old one from being renamed back.
    std::remove(path.c_str());
    if (std::rename(aside.c_str(), path.c_str()) != 0)
    {
        // The old data now exist only under the ".tidigare" name, so the message gives that path.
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
    // Cleared before the call so that a failed fetch leaves no arguments from an earlier one.
    arguments.clear();
    std::string answer;
    if (!link.Fetch(request, answer) || answer.empty())
    {
        ShowWarningBox(FormatResArgs(kStrFetchFailed, programName));
        return false;
    }
    arguments = {"-k", answer, request.dataFolder};
    return true;
}

bool CProgramClientManagerLink::Fetch(const CClientManagerRequest& request, std::string& answer)
{
    SClientManagerRequest call;
    call.kind = 4;
    call.customerNumber = request.customerNumber;
    call.yearStart = request.yearStart;
    call.yearEnd = request.periodEnd;
    call.programCode = request.product;
    // The company record's client reference names the client the data are fetched for.
    call.database = request.extra;
    call.user = clientmanager::UserName();
    const std::string result = clientmanager::Get().Run(call);
    // The caller's answer is written only on success and keeps its former value here.
    if (result.empty() || result == "911")
        return false;
    answer = result;
    return true;
}
