#include "accounts/account_hooks.h"

#include <memory>

#include "accounts/konto_hanterare.h"
#include "accounts/local_mapping_service.h"
#include "closing/bokf_data.h"
#include "closing/closing_converter.h"
#include "util/file/log_file.h"

CKontoHanterare& GetKontoHanterare()
{
    static CKontoHanterare store;
    return store;
}

void RegisterKontoHanterare(CBokfData& closing, CClosingConverter* converter)
{
    CKontoHanterare& store = GetKontoHanterare();
    closing.Hooks().accounts = &store;
    if (converter)
        converter->AddOldTableOwner(&store);
}

void StartMappingService(const std::string& dataFolder, const std::string& mappingFolder)
{
    static std::unique_ptr<CLocalMappingService> service;
    service = std::make_unique<CLocalMappingService>(dataFolder, mappingFolder);
    std::string error;
    if (!service->LoadData(error))
        WriteAppLog("StartMappingService: " + error);
    SetMappingService(service.get());
}
