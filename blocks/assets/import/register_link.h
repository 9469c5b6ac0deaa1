#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/value/date.h"

// The fixed-asset register's export object: one call takes an XML command
// and answers an XML reply. The register program does not run on this
// system, so the program's own link is never available; tests put a
// scripted object in its place.
class IAssetRegisterLink
{
public:
    virtual ~IAssetRegisterLink() = default;
    // The object can be created (the register is installed).
    virtual bool available() const = 0;
    virtual std::string Call(const std::string& command) = 0;
};

// The link the import uses; the program's own (never available) unless set.
IAssetRegisterLink& GetAssetRegisterLink();
// Null puts the program's own back.
void SetAssetRegisterLink(IAssetRegisterLink* link);

// One company of the register's list.
struct CForetagsInfo
{
    std::string orgNo;  // as the register wrote it
    std::string name;
    std::string folder; // the register company's data folder
    int id = 0;
};

// Which companies of the list belong to the open closing's company.
struct CRegisterCompanyContext
{
    std::string orgNo;       // the company's organisation number as stored
    std::string customerNo;  // sent in client-manager mode
    bool standAlone = true;
    std::string dataFolder;  // the company's data folder (client-manager mode)
};

// How the import waits for the register: it asks again after a pause that
// grows from `firstPauseMs` to `longestPauseMs` and gives up after
// `timeoutMs`; window messages run in between and `cancelled` answers the
// progress window's button.
struct CRegisterPolling
{
    int firstPauseMs = 50;
    int longestPauseMs = 250;
    int timeoutMs = 120000;
    std::function<void(int ms)> sleep;     // default: the thread sleeps
    std::function<bool()> cancelled;       // default: the progress window's cancel
};

// The commands, with the customer number escaped as XML text.
std::string CompanyListCommand(const std::string& customerNo);
std::string FetchCommand();
std::string AssetDataCommand(int companyId, const CPDate& closingDate);
std::string EscapeXmlText(const std::string& text);

// The FELTEXT of a failed reply ("" without one; "Hämtningen misslyckades."
// is shown when the reply has no ROOT).
std::string GetRegisterErrorText(const std::string& reply);
// The companies of a list reply; false (after "Hämtningen misslyckades.")
// without ROOT or with RETURTYP "OK".
bool ReadRegisterCompanies(const std::string& reply, std::vector<CForetagsInfo>& companies);
// The companies the choice lists for the context: the same organisation
// number compared by its digits (as stored text when the current one is no
// number), and in client-manager mode a folder below the company's own.
std::vector<CForetagsInfo> FilterRegisterCompanies(const std::vector<CForetagsInfo>& companies,
                                                   const CRegisterCompanyContext& context);

// Shows the companies (dialog 222); true with the chosen id.
using ChooseCompanyFunction =
    std::function<bool(const std::vector<CForetagsInfo>& listed, int& companyId)>;
bool ChooseRegisterCompany(const std::string& reply, std::vector<CForetagsInfo>& companies,
                           const CRegisterCompanyContext& context, const ChooseCompanyFunction& choose,
                           int& companyId);

// The conversation: the company list, the user's choice, the asset data of
// the chosen company up to the closing date. The reply that is the export
// document, or none after the messages.
std::optional<std::string> FetchFromRegister(IAssetRegisterLink& link, std::vector<CForetagsInfo>& companies,
                                             const CRegisterCompanyContext& context, const CPDate& closingDate,
                                             const ChooseCompanyFunction& choose,
                                             const CRegisterPolling& polling = {});

// The choice of source (dialog 223): 1 an exported file, 2 the register
// program, 3 cancelled.
enum EAssetImportSource : int
{
    kImportFromFile = 1,
    kImportFromRegister = 2,
    kImportCancelled = 3,
};
