#include "accounts/account_hooks.h"

#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "closing/closing_converter.h"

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
