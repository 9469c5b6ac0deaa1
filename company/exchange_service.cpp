/*
 * Reaches the exchange component through an installed factory, and gives the audit calls a default
 * that fails with the "missing" text, so a service overrides only those it supports.
 */
#include "company/exchange_service.h"

#include "util/value/res_string.h"

// String-table ids (resources/strings/app_guide.tsv).
namespace
{
constexpr int kExchangeMissing = 26310;
} // namespace


namespace {

ExchangeServiceFactory& Factory()
{
    // Created at the first call, so a factory can be installed even during static initialisation.
    static ExchangeServiceFactory factory;
    return factory;
}

} // namespace

void SetExchangeServiceFactory(ExchangeServiceFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<IExchangeService> CreateExchangeService()
{
    // An empty factory is tested first, since calling an empty std::function throws.
    return Factory() ? Factory()() : nullptr;
}

std::string ExchangeMissingText()
{
    return LoadResString(kExchangeMissing);
}

bool IExchangeService::SendRevisionFile(const SAuditSend&, std::string&, std::string& error)
{
    error = ExchangeMissingText();
    return false;
}

bool IExchangeService::ReceiveRevision(const std::string&, const std::string&, std::string& error)
{
    error = ExchangeMissingText();
    return false;
}

bool IExchangeService::GetRevisionInfo(const std::string&, SAuditInfo&, std::string& error)
{
    error = ExchangeMissingText();
    return false;
}
