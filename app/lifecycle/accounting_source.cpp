/*
 * Settles where a new closing's accounting data come from and fetches them through an
 * IAccountingDataLink, which keeps the decisions here apart from the programs themselves. A
 * request carries the mode and the year; TakeStartData adds the customer's data, and
 * SelectAccountingDataSource then settles the program, checks access and asks the link for the
 * export. The question before a chart is emptied and the search for a mapping table are separate
 * steps that share no state with it.
 */
#include "app/lifecycle/accounting_source.h"

#include "online/booking_export.h"
#include "closing/settings/accounting_program_kind.h"
#include "closing/settings/start_data.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace accountingsource
{
namespace
{
constexpr int kTextClearWillRemove = 29700;
constexpr int kTextClearImportAgain = 29701;
constexpr int kTextClearAndImport = 29702;
constexpr int kTextVersionTooOld = 29703;
constexpr int kTextNoAccess = 29704;
constexpr int kTextUnknownProgram = 29705;
constexpr int kTextExportFailed = 29706;
constexpr int kEarliestMappingYear = 1996;

std::string DashedDate(const CPDate& date)
{
    std::string text;
    return date.FormatText(text, 2, '-');
}

// Relies on CPDate having no value for a day that does not exist: 2024-02-29 first gives
// 2023-02-29, which is empty, and then day 28. Other dates are returned at the first attempt.
CPDate YearBack(const CPDate& date)
{
    // 29 February steps back to 28 February.
    const int day = date.GetDay();
    const CPDate earlier(date.GetYear() - 1, date.GetMonth(), day);
    if (earlier.HasValue())
        return earlier;
    return CPDate(date.GetYear() - 1, date.GetMonth(), day - 1);
}

// Answers for a system without accounting programs. In stand-alone mode the small program counts
// as missing, so the large one is taken without a question, and FindCompany's false then ends the
// selection before an export is tried.
class CNotInstalledLink : public IAccountingDataLink
{
public:
    bool IsSmallProgramInstalled() override { return false; }
    bool ChooseProgram(int& program) override
    {
        program = kProgramLarge;
        return true;
    }
    void LinkProgram(int) override {}
    std::string GetClientManagerVersion() override { return {}; }
    std::string CheckAccountingAccess(const std::string&, const std::string&, const std::string&, const std::string&,
                                      int) override
    {
        return {};
    }
    bool ExportSmallProgram(const std::string&, std::string&, std::string&, std::string&) override { return false; }
    bool FindCompany(const std::string&, std::string&, std::string&) override { return false; }
    bool ExportLargeProgram(const std::string&, const std::string&, const std::string&, std::string&,
                            std::string&) override
    {
        return false;
    }
};
} // namespace

std::string GetAccountingProgramName(int program)
{
    switch (program)
    {
    case kProgramLarge:
        return "Larnex Fendral";
    case kProgramSmall:
        return "Larnex Pyldra";
    default:
        return {};
    }
}

std::string GetImportSourceText(int program)
{
    const char* text = program == kProgramLarge   ? "Imp. från Larnex Fnd."
                       : program == kProgramSmall ? "Imp. från Larnex Pyldra."
                                                  : nullptr;
    return text ? std::string(text) + "\t" + text : std::string();
}

// Passes on the number of the pressed button, so the order of the labels carries the meaning: Ja
// 1, Nej 2, Avbryt 3. Of the three questions, the last one alone has an Avbryt button. willRemove
// takes precedence over importAgain.
int ConfirmClearChartOfAccounts(bool importAgain, bool noQuestion, bool willRemove, int accountCount,
                                const std::function<void()>& clearAll)
{
    // With nothing to lose there is no question, and clearAll is not called either.
    if (accountCount <= 0)
        return 1;
    if (!noQuestion)
    {
        int answer;
        if (willRemove)
            answer = PMessageBoxQuestion(LoadResString(kTextClearWillRemove), std::string("&Ja;&Nej"), 2, 2);
        else if (importAgain)
            answer = PMessageBoxQuestion(LoadResString(kTextClearImportAgain), std::string("&Ja;&Nej"), 2, 2);
        else
            answer = PMessageBoxQuestion(LoadResString(kTextClearAndImport), std::string("Ja;Nej;Avbryt"), 2, 3);
        if (answer != 1)
            return answer;
    }
    if (clearAll)
        clearAll();
    return 1;
}

IAccountingDataLink& NotInstalledLink()
{
    static CNotInstalledLink link;
    return link;
}

void TakeStartData(SDataSourceRequest& request, const CKHAppData& startData)
{
    // Under the client-manager program the customer's accounting program is
    // the one its start data name, whatever the closing chose before.
    if (!request.standAlone)
        request.startProgram = AccountingProgramKindOf(startData);
    request.customer = startData.m_customerNumber;
    request.user = startData.m_userName;
    request.startProgramFile = startData.m_accountingProgramPath;
    request.startProgramCompany = startData.m_accountingProgramFolder;
}

bool SelectAccountingDataSource(IAccountingDataLink& link, const SDataSourceRequest& request, std::string& sie2,
                                std::string& sie4)
{
    int program = kProgramLarge;
    if (request.standAlone)
    {
        // The user is asked when the small program is there to choose; otherwise the large one,
        // set above, stands. A cancelled choice returns before any program is linked.
        if (link.IsSmallProgramInstalled() && !link.ChooseProgram(program))
            return false;
        link.LinkProgram(program);
    }
    else
    {
        program = request.startProgram;
        link.LinkProgram(program);
        if (!request.testMode)
        {
            const bool versionAccepted = bookingexport::IsClientManagerVersionAccepted(link.GetClientManagerVersion());
            // A version that is not accepted stops the small program but not the large one, which
            // goes on without the access check, since that check is made for accepted versions
            // alone.
            if (!versionAccepted && program != kProgramLarge)
            {
                PMessageBoxWarning(LoadResString(kTextVersionTooOld), std::string("OK"));
                return false;
            }
            if (versionAccepted)
            {
                const std::string answer =
                    link.CheckAccountingAccess(request.customer, DashedDate(request.yearStart),
                                               DashedDate(request.yearEnd), request.user, program);
                // Any other answer refuses access, an empty one included.
                if (answer != "1" && answer != "2")
                {
                    PMessageBoxWarning(LoadResString(kTextNoAccess), std::string("OK"));
                    return false;
                }
            }
        }
    }
    if (program == kProgramSmall)
    {
        std::string error;
        if (link.ExportSmallProgram(request.fiscalYearText, sie2, sie4, error))
            return true;
        if (!error.empty())
            PMessageBoxWarning(FormatResArgs(kTextExportFailed, GetAccountingProgramName(program), error),
                               std::string("OK"));
        return false;
    }
    if (program == kProgramLarge)
    {
        // Copies, because the request is const and FindCompany writes its finds into them. In
        // client-manager mode the start data's values are used unchanged.
        std::string programFile = request.startProgramFile;
        std::string programCompany = request.startProgramCompany;
        if (request.standAlone && !link.FindCompany(request.companyFolder, programFile, programCompany))
            return false;
        if (programFile.empty() || programCompany.empty())
            return false;
        return link.ExportLargeProgram(programFile, programCompany, request.fiscalYearText, sie2, sie4);
    }
    // Reached with a program number other than 1 and 2, such as 0, the request's default.
    if (!request.standAlone)
        PMessageBoxWarning(LoadResString(kTextUnknownProgram), std::string("OK"));
    return false;
}

std::string FindMappingTableForNewClosing(const std::function<std::string(const CPDate&, const CPDate&)>& nameFor,
                                          const std::function<bool(const std::string&)>& exists,
                                          const CPDate& yearStart, const CPDate& yearEnd)
{
    if (!yearStart.HasValue() || !yearEnd.HasValue())
        return {};
    CPDate start = yearStart;
    CPDate end = yearEnd;
    // The limit applies to the start year. A closing for 1997-01-01 to 1997-12-31 tries 1997 and
    // then 1996; the next step gives 1995 and ends the search with an empty result.
    while (start.GetYear() >= kEarliestMappingYear)
    {
        const std::string name = nameFor(start, end);
        // An empty name counts as no table for that year: exists is not asked, and the search goes
        // on.
        if (!name.empty() && exists(name))
            return name;
        start = YearBack(start);
        end = YearBack(end);
    }
    return {};
}

// The comparison is exact, so "bas95" does not match, and an unlisted text or type gives false.
bool MappingChartTypeMatches(const std::string& chartTypeText, int chartType)
{
    return (chartTypeText == "BAS95" && chartType == 1) || (chartTypeText == "EUBAS" && chartType == 2) ||
           (chartTypeText == "NE2007" && chartType == 3);
}
} // namespace accountingsource
