#pragma once

#include <string>

#include "app/lifecycle/accounting_source.h"

class IAccountingProgramChannel;

// The accounting programs as this system reaches them: the large one over
// its conversation service, on the program file and company folder that the
// client-manager program's start data name; the small one and the client
// manager's own services are not installed. The fetched SIE files go into
// `folder` (the closing's).
class CConversationDataLink : public accountingsource::IAccountingDataLink
{
public:
    CConversationDataLink(std::string folder, IAccountingProgramChannel& channel);

    bool IsSmallProgramInstalled() override;
    bool ChooseProgram(int& program) override;
    void LinkProgram(int program) override;
    std::string GetClientManagerVersion() override;
    std::string CheckAccountingAccess(const std::string& customer, const std::string& yearStart,
                                      const std::string& yearEnd, const std::string& user, int program) override;
    bool ExportSmallProgram(const std::string& fiscalYear, std::string& sie2, std::string& sie4,
                            std::string& error) override;
    bool FindCompany(const std::string& companyFolder, std::string& programFile, std::string& programCompany) override;
    // Asks the program for the SIE exports of type 2 and 4 of the fiscal
    // year that `fiscalYear` starts ("YYYY-MM-DD", anything after it is
    // left out). A failure is told, with the way through the client manager.
    bool ExportLargeProgram(const std::string& programFile, const std::string& programCompany,
                            const std::string& fiscalYear, std::string& sie2, std::string& sie4) override;

    // Whether the program was asked at all (the caller tells the user when not).
    bool AskedTheProgram() const { return m_asked; }

private:
    std::string m_folder;
    IAccountingProgramChannel& m_channel;
    bool m_asked = false;
};
