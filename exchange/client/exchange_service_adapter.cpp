/*
 * Turns the service's C++ calls into calls of the component's C interface. LoadExchangeService
 * builds the chain of library, object and adapter, and the adapter then owns the object, which in
 * turn holds the library. The calls that return texts follow one pattern: clear the error, call,
 * take over the out strings, and copy them to the caller only when the result is QMZ_S_OK. After a
 * failure the caller's output is therefore unchanged and the error text empty.
 */
#include "exchange/client/exchange_service_adapter.h"

#include "exchange/client/exchange_library.h"

namespace {

// The component has told the user why a call ended with E_ABORT, so a
// failure carries no text of its own.
class CExchangeServiceAdapter : public IExchangeService
{
public:
    explicit CExchangeServiceAdapter(std::unique_ptr<CExchangeObject> object) : m_object(std::move(object)) {}

    void SetHeaderText(const std::string& programName) override
    {
        F().setHeaderText(Obj(), programName.c_str());
    }

    bool SendTamrell(const SSendClosing& send, std::string& savePathOut, std::string& error) override
    {
        error.clear();
        char* out = nullptr;
        const int32_t result = F().sendTamrell(Obj(), send.dataDir.c_str(), send.customerNo.c_str(),
                                               send.name.c_str(), send.orgNo.c_str(), send.companyType.c_str(),
                                               send.closing.c_str(), send.sendEmail ? 1 : 0, send.savePathIn.c_str(),
                                               &out, send.standAlone ? 1 : 0);
        // Taken before the result is looked at, so that a string set by a failing call is freed
        // too.
        const std::string where = Lib().Take(out);
        if (result != QMZ_S_OK)
            return false;
        savePathOut = where;
        return true;
    }

    // The two "In" texts are what the caller already knows, and the six out strings are what the
    // component found. They are collected in a local record, so the caller never sees a
    // half-filled one.
    bool ReceiveTamrell(const std::string& dataDir, const std::string& savePathIn, const std::string& orgNoIn,
                        const std::string& customerNoIn, bool standAlone, SReceivedClosing& received,
                        std::string& error) override
    {
        error.clear();
        char *customerNo = nullptr, *name = nullptr, *orgNo = nullptr, *companyType = nullptr, *closing = nullptr,
             *savePathOut = nullptr;
        const int32_t result =
            F().receiveTamrell(Obj(), dataDir.c_str(), &customerNo, &name, &orgNo, &companyType, &closing,
                               savePathIn.c_str(), &savePathOut, orgNoIn.c_str(), customerNoIn.c_str(),
                               standAlone ? 1 : 0);
        // All six are taken before the result is tested; returning earlier would leak what the
        // component had already allocated.
        SReceivedClosing got;
        got.customerNo = Lib().Take(customerNo);
        got.name = Lib().Take(name);
        got.orgNo = Lib().Take(orgNo);
        got.companyType = Lib().Take(companyType);
        got.closing = Lib().Take(closing);
        got.savePathOut = Lib().Take(savePathOut);
        if (result != QMZ_S_OK)
            return false;
        received = got;
        return true;
    }

    bool SendRevisionFile(const SAuditSend& send, std::string& savePathOut, std::string& error) override
    {
        error.clear();
        char* out = nullptr;
        // The flags travel as 0 or 1, because the C interface has no bool. The embedded flag comes
        // last, after the stand-alone flag, and is not part of the closing's call.
        const int32_t result = F().sendRevisionUtanQMZ(
            Obj(), send.customerNo.c_str(), send.name.c_str(), send.orgNo.c_str(), send.fiscalYear.c_str(),
            send.path.c_str(), send.sendEmail ? 1 : 0, send.savePathIn.c_str(), &out, send.standAlone ? 1 : 0,
            send.embedded ? 1 : 0);
        const std::string where = Lib().Take(out);
        if (result != QMZ_S_OK)
            return false;
        savePathOut = where;
        return true;
    }

    // Has no out strings, so there is nothing to free and the result alone decides.
    bool ReceiveRevision(const std::string& file, const std::string& dataDirSave, std::string& error) override
    {
        error.clear();
        return F().receiveRevision(Obj(), file.c_str(), dataDirSave.c_str()) == QMZ_S_OK;
    }

    bool GetRevisionInfo(const std::string& file, SAuditInfo& info, std::string& error) override
    {
        error.clear();
        char *orgNo = nullptr, *customerNo = nullptr, *name = nullptr, *fiscalYear = nullptr;
        const int32_t result = F().getRevisionInfo(Obj(), file.c_str(), &orgNo, &customerNo, &name, &fiscalYear);
        // Braces initialise in the order written, so the values must stand in the order of the
        // record's fields. That order differs from ReceiveTamrell, where the customer number comes
        // first.
        SAuditInfo got{Lib().Take(orgNo), Lib().Take(customerNo), Lib().Take(name), Lib().Take(fiscalYear)};
        if (result != QMZ_S_OK)
            return false;
        info = got;
        return true;
    }

private:
    const CExchangeLibrary::SFunctions& F() const { return m_object->F(); }
    const CExchangeLibrary& Lib() const { return m_object->Library(); }
    QMZExchange2* Obj() const { return m_object->Get(); }

    std::unique_ptr<CExchangeObject> m_object;
};

} // namespace

// Fails in one of two steps, and `why` gets the library path followed by the reason of the step
// that failed. A null `why` is allowed and drops the reason.
std::unique_ptr<IExchangeService> LoadExchangeService(const std::string& libraryPath,
                                                      const QMZExchange2_Dialogs* dialogs, std::string* why)
{
    std::string error;
    // Shared from the start, since the object keeps its own reference. When this function returns
    // the local one goes, and the library lives on through the object.
    std::shared_ptr<CExchangeLibrary> library = CExchangeLibrary::Load(libraryPath, error);
    std::unique_ptr<CExchangeObject> object;
    if (library) {
        // Create gives no reason of its own, so one is set here; otherwise the message would end
        // after the colon.
        object = CExchangeObject::Create(library, dialogs);
        if (!object)
            error = "skapar inget objekt";
    }
    if (!object) {
        if (why != nullptr)
            *why = libraryPath + ": " + error;
        return nullptr;
    }
    return std::make_unique<CExchangeServiceAdapter>(std::move(object));
}
