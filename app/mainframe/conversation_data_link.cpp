#include "app/mainframe/conversation_data_link.h"

#include "company/client_manager.h"
#include "sie/link/accounting_program_link.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextFetchFailed = 23093;
constexpr size_t kDateLength = 10; // "YYYY-MM-DD"

accountingsource::IAccountingDataLink& Missing() { return accountingsource::NotInstalledLink(); }
} // namespace

CConversationDataLink::CConversationDataLink(std::string folder, IAccountingProgramChannel& channel)
    : m_folder(std::move(folder)), m_channel(channel)
{
}

bool CConversationDataLink::IsSmallProgramInstalled() { return Missing().IsSmallProgramInstalled(); }

bool CConversationDataLink::ChooseProgram(int& program) { return Missing().ChooseProgram(program); }

void CConversationDataLink::LinkProgram(int program) { Missing().LinkProgram(program); }

std::string CConversationDataLink::GetClientManagerVersion() { return Missing().GetClientManagerVersion(); }

std::string CConversationDataLink::CheckAccountingAccess(const std::string& customer, const std::string& yearStart,
                                                         const std::string& yearEnd, const std::string& user,
                                                         int program)
{
    return Missing().CheckAccountingAccess(customer, yearStart, yearEnd, user, program);
}

bool CConversationDataLink::ExportSmallProgram(const std::string& fiscalYear, std::string& sie2, std::string& sie4,
                                               std::string& error)
{
    return Missing().ExportSmallProgram(fiscalYear, sie2, sie4, error);
}

bool CConversationDataLink::FindCompany(const std::string& companyFolder, std::string& programFile,
                                        std::string& programCompany)
{
    return Missing().FindCompany(companyFolder, programFile, programCompany);
}

bool CConversationDataLink::ExportLargeProgram(const std::string& programFile, const std::string& programCompany,
                                               const std::string& fiscalYear, std::string& sie2, std::string& sie4)
{
    m_asked = true;
    // The program chooses the year by its first day.
    const std::string firstDay = fiscalYear.substr(0, kDateLength);
    if (FetchSieFilesThroughDde(programCompany, programFile, firstDay, m_folder, sie2, sie4, m_channel))
        return true;
    PMessageBoxWarning(FormatResArgs(kTextFetchFailed, std::string(clientmanager::kProgramName)), std::string("OK"));
    return false;
}
