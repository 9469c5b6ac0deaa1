#pragma once

#include <memory>
#include <string>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_closing_info.h"
#include "blocks/lists/list_members.h"
#include "closing/constants/constant_handler.h"
#include "blocks/routines/blk_routines.h"
#include "tests/blocks/blocks_test_support.h"

inline CNum2 Amount(const char* text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

// "" for empty, "#" for invalid, else the value with a decimal point.
inline std::string Text(const CNum& n)
{
    if (n.IsInvalid())
        return "#";
    if (n.IsEmpty())
        return "";
    return n.FormatText(0, '.', kNumSepNone);
}

// A closing of one year with a chart of accounts in the program's store
// and, unless told otherwise, the year's VAT rate in the program's rates.
class CListClosing : public IBlkClosingInfo
{
public:
    explicit CListClosing(int year = 2024, std::optional<double> vatRate = 0.25) : m_year(year), m_blkAccounts(Store())
    {
        Store().Clear();
        SetBlkAccounts(&m_blkAccounts);
        SetBlkClosingInfo(this);
        CConstantHandler& rates = CConstantHandler::GetProgramStore();
        rates.SetReportFunc([](const std::string&) {});
        rates.SetConstant(kVatRateConstantId, year, vatRate);
        RegisterListBlockClasses();
    }
    ~CListClosing() override
    {
        SetBlkClosingInfo(nullptr);
        SetBlkAccounts(nullptr);
        CConstantHandler::GetProgramStore().SetConstant(kVatRateConstantId, m_year, std::nullopt);
        Store().Clear();
    }
    static CKontoHanterare& Store() { return GetKontoHanterare(); }
    // An account mapped to `base` with its balance before closing transactions.
    void AddAccount(int number, int base, const char* balance)
    {
        CKonto* k = Store().GetOrCreateKonto(number);
        k->m_baskonto = base;
        k->m_bokfSaldo = Amount(balance);
    }

    std::string GetCompanyName() const override { return "Testab"; }
    CPDate GetClosingDate() const override { return CPDate(m_year, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(m_year - 1, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }

private:
    int m_year;
    CKontoBlkAccounts m_blkAccounts;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
};
