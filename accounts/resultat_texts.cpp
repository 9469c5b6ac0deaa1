/*
 * Turns the store's four results into display texts; a "#" becomes "-" for the two booked results,
 * while the other two keep it.
 */
#include "accounts/resultat_texts.h"

#include "accounts/konto_grid_data.h"
#include "accounts/konto_hanterare.h"

std::array<std::string, 4> GetResultatTexts(CKontoHanterare& store)
{
    auto dashForInvalid = [](std::string text) { return text == "#" ? std::string("-") : text; };
    return {KontoAmountText(store.GetArsResultat()), dashForInvalid(KontoAmountText(store.GetBokatResultat(false))),
            KontoAmountText(store.GetKlass9Saldo()), dashForInvalid(KontoAmountText(store.GetBokatResultat(true)))};
}
