#pragma once

#include <functional>
#include <memory>
#include <string>

// The exchange component that packs a closing into an exchange file or an
// e-mail and unpacks a received one. Its calls keep the component's
// parameters in order; each answers false with `error` set when the
// component reported an error.
struct SSendClosing
{
    std::string dataDir, customerNo, name, orgNo, companyType, closing;
    bool sendEmail = false;
    std::string savePathIn;
    bool standAlone = true;
};
struct SReceivedClosing
{
    std::string customerNo, name, orgNo, companyType, closing;
    std::string savePathOut;
};

// The audit data set of a closing, as the export hands it over.
struct SAuditSend
{
    std::string customerNo, name, orgNo, fiscalYear, path;
    bool sendEmail = false;
    std::string savePathIn;
    bool standAlone = true;
    bool embedded = false;
};
struct SAuditInfo
{
    std::string orgNo, customerNo, name, fiscalYear;
};

class IExchangeService
{
public:
    virtual ~IExchangeService() = default;
    virtual void SetHeaderText(const std::string& programName) = 0;
    virtual bool SendTamrell(const SSendClosing& send, std::string& savePathOut, std::string& error) = 0;
    virtual bool ReceiveTamrell(const std::string& dataDir, const std::string& savePathIn,
                                const std::string& orgNoIn, const std::string& customerNoIn, bool standAlone,
                                SReceivedClosing& received, std::string& error) = 0;
    // The audit calls; a service without them answers as a missing one.
    virtual bool SendRevisionFile(const SAuditSend& send, std::string& savePathOut, std::string& error);
    virtual bool ReceiveRevision(const std::string& file, const std::string& dataDirSave, std::string& error);
    virtual bool GetRevisionInfo(const std::string& file, SAuditInfo& info, std::string& error);
};

// The component library installs its maker here; until one is installed
// (the library is not there) CreateExchangeService answers null and
// `ExchangeMissingText` says so.
using ExchangeServiceFactory = std::function<std::unique_ptr<IExchangeService>()>;
void SetExchangeServiceFactory(ExchangeServiceFactory factory);
std::unique_ptr<IExchangeService> CreateExchangeService();
std::string ExchangeMissingText();
