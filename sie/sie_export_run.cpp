/*
 * Carries the SIE exports from the menu command to the written file. MakeSieExportSource gathers
 * the closing's facts, PrepareSieExport turns a command number into a plan and puts its questions
 * before a path is chosen, and RunSieExport writes the file by that plan. The plan carries the
 * user's answer on vouchers not booked from the second step to the third, so both calls should get
 * the same source.
 */
#include "sie/sie_export_run.h"

#include <algorithm>
#include <memory>

#include "closing/bokf_data.h"
#include "sie/sie_texts.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
// The closing's company fields (CBokfData::GetCompanyField).
constexpr int kCompanyFieldAddress = 0;
constexpr int kCompanyFieldTown = 1;
constexpr int kCompanyFieldPostalCode = 2;

std::string CompanyField(const CBokfData& closing, int index)
{
    std::string name, value;
    closing.GetCompanyField(index, name, value, false);
    return value;
}

// The postal address as the company page shows it, postal code and town;
// a record without them keeps the line the start data handed over.
std::string PostalAddressOf(const CBokfData& closing)
{
    const std::string code = CompanyField(closing, kCompanyFieldPostalCode);
    const std::string town = CompanyField(closing, kCompanyFieldTown);
    if (code.empty() && town.empty())
    {
        const IStartDataSection* startData = closing.Hooks().startData;
        return startData ? startData->GetPostalAddress() : std::string();
    }
    // Either part alone comes without a stray space: both give "code town", a missing code just
    // the town.
    return code.empty() ? town : town.empty() ? code : code + " " + town;
}
} // namespace

// The stores are kept as pointers, not copied, so they must outlive the source and every export
// run from it.
CSieExportSource MakeSieExportSource(CBokfData& closing, const CKontoHanterare* accounts,
                                     const CTransHanterare* importedVouchers,
                                     const CTransHanterare* closingTransactions)
{
    CSieExportSource source;
    source.companyName = closing.GetCompanyName();
    source.customerNumber = closing.GetCustomerNumber();
    source.closingName = closing.m_closingName.Text();
    source.orgNo = closing.GetOrganisationNumber();
    source.address = CompanyField(closing, kCompanyFieldAddress);
    source.postalAddress = PostalAddressOf(closing);
    source.yearStart = closing.m_yearStart[0];
    source.yearEnd = closing.m_yearEnd[0];
    source.previousYearStart = closing.m_yearStart[1];
    source.previousYearEnd = closing.m_yearEnd[1];
    source.chartType = closing.m_baseChartOfAccounts;
    source.accounts = accounts;
    source.importedVouchers = importedVouchers;
    source.closingTransactions = closingTransactions;
    source.today.SetToday();
    return source;
}

bool PrepareSieExport(int command, const CSieExportSource& source, const std::string& fileCompanyName,
                      bool readOnly, CSieExportPlan& plan)
{
    // Reset first, so that no answer or name from an earlier call stays in a plan that is used
    // again.
    plan = CSieExportPlan{};
    if (command != 32886 && command != 32888 && command != 33042)
        return false;
    plan.command = command;
    const std::string yearEnd = source.yearEnd.ToText(2, '-');
    if (command == 33042)
    {
        plan.kind = 2;
        plan.title = LoadResString(kStrSieExportOrdersTitle);
        // A missing store counts as nothing to export.
        if (!source.closingTransactions || !source.closingTransactions->HasTransToExport())
        {
            PMessageBoxWarning(LoadResString(kStrSieNothingToExport), std::string("OK"));
            return false;
        }
        // In a read-only closing RunSieExport will not mark the transactions as exported, so the
        // user has to agree first; any result but 1 stops.
        if (readOnly &&
            PMessageBox(LoadResString(kStrSieReadOnlyExport), LoadResString(kStrSieYesNo), MB_ICONQUESTION, 1, 2) != 1)
            return false;
        plan.proposedName = "BokOrder_" + fileCompanyName + "_" + yearEnd + ".si";
        plan.pattern = "*.si";
    }
    else
    {
        plan.kind = command == 32888 ? 1 : 0;
        plan.title = LoadResString(plan.kind == 1 ? kStrSieExportAllTitle : kStrSieExportBalancesTitle);
        if (plan.kind == 1 && source.closingTransactions)
        {
            const auto& all = source.closingTransactions->Vouchers();
            // The question comes up only when some voucher is in state kNotBooked; otherwise the
            // flag stays true with nothing to leave out.
            const bool anyNotBooked = std::any_of(all.begin(), all.end(), [](const std::unique_ptr<CTrans>& t) {
                return t->state == CTrans::kNotBooked;
            });
            plan.leaveOutNotBooked = true;
            // Result 1 includes them and clears the flag; any other result leaves them out.
            if (anyNotBooked)
                plan.leaveOutNotBooked = PMessageBox(LoadResString(kStrSieIncludeNotBooked),
                                                     LoadResString(kStrSieYesNo), MB_ICONQUESTION, 1, 2) != 1;
        }
        plan.proposedName = plan.kind == 1 ? fileCompanyName + "_" + yearEnd + ".se" : "Tamrell.se";
        plan.pattern = "*.se";
    }
    plan.filter = FormatResArgs(kStrSieExportFilter, plan.pattern, plan.pattern);
    return true;
}

bool RunSieExport(const CSieExportPlan& plan, const CSieExportSource& source, const std::string& path,
                  CTransHanterare* closingTransactions, bool readOnly)
{
    CExpSIE exporter(source);
    int count = 0;
    // A failed export ends here, before the marking, so transactions that did not reach a file are
    // not marked.
    if (!exporter.Export(path, plan.kind, count, plan.leaveOutNotBooked))
    {
        PMessageBoxWarning(LoadResString(kStrSieExportStopped), std::string("OK"));
        return false;
    }
    // The tests stand before the question, so the other kinds, read-only closings and calls
    // without a store go past it unasked. The store comes as its own parameter, since marking
    // changes it and the source was given it for reading.
    if (plan.kind == 2 && !readOnly && closingTransactions &&
        PMessageBox(LoadResString(kStrSieMarkExported), LoadResString(kStrSieYesNo), MB_ICONQUESTION, 1, 2) == 1)
        closingTransactions->MarkExported();
    std::string done = FormatResArgs(kStrSieExportDone, plan.title);
    if (!exporter.GetNoticeText().empty())
        done += "\n\n" + exporter.GetNoticeText();
    PMessageBoxInfo(done, std::string("OK"));
    return true;
}
