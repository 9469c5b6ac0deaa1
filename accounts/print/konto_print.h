#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/print_data.h"
#include "util/value/date.h"
#include "util/value/num_types.h"

class CKontoHanterare;
class CPrintHandler;
class CKopplingsTabellData;
class CTransHanterare;

// One amount an appendix delivers to a tax-form field.
struct CSruAppendixItem
{
    const void* block = nullptr; // the delivering block (items of one block stand together)
    std::string firstText;       // names the appendix
    std::string numberText;      // the appendix number
    std::string code;            // an SRU code or a field text
    CNum2 amount;
};

// What the account printouts read: the account store, the two voucher
// stores, the mapping table and the closing's facts. Each print reads them
// afresh.
struct CKontoPrintSources
{
    CKontoHanterare* store = nullptr;
    const CTransHanterare* ledger = nullptr;  // the imported ledger vouchers
    const CTransHanterare* closing = nullptr; // the closing transactions
    const CKopplingsTabellData* mapping = nullptr;
    int companyType = 1;
    std::string fontFace = "Arial";
    int bodySize = 10;       // the report body size in points
    std::string companyName; // in the page header
    CPDateEx closingDate;    // the fiscal year's last day
    std::function<std::vector<CSruAppendixItem>()> appendixItems;
};

// The common frame of the account printouts: the page header with title and
// page number, the heading lines, the table font.
class CKontoPrintBase : public CPrintData
{
public:
    CKontoPrintBase(CKontoPrintSources sources, std::string title, int fontPercent)
        : m_src(std::move(sources)), m_printTitle(std::move(title)), m_fontPercent(fontPercent)
    {
    }
    int OnPageTop(int argument, int pageInGroup) override;

protected:
    virtual void PrintHeadingLines() = 0;
    void TableFont(bool bold = false);
    void BeginBody();
    // "%d %s" fitted between two columns.
    std::string KontoText(int number, const std::string& name, int left, int right);
    CKontoPrintSources m_src;
    std::string m_printTitle;
    int m_fontPercent;
};

// "Kontosammanställning": opening balance, movements, closing balance,
// previous year's balance and ready mark of every account.
class CKontoPr : public CKontoPrintBase
{
public:
    explicit CKontoPr(CKontoPrintSources sources) : CKontoPrintBase(std::move(sources), "Kontosammanställning", 90) {}
    bool m_baraAnvanda = true;
    bool m_printDebetKreditCol = true;
    int PrintContents(unsigned flags) override;

protected:
    void PrintHeadingLines() override;
};

// "Kopplingstabell": account by account with base account and field codes.
class CKopplingPr : public CKontoPrintBase
{
public:
    explicit CKopplingPr(CKontoPrintSources sources) : CKontoPrintBase(std::move(sources), "Kopplingstabell", 70) {}
    int PrintContents(unsigned flags) override;

protected:
    void PrintHeadingLines() override;
};

// "Kopplingstabell" grouped by base account, with subtotals.
class CKopplingPrBasNummer : public CKontoPrintBase
{
public:
    explicit CKopplingPrBasNummer(CKontoPrintSources sources)
        : CKontoPrintBase(std::move(sources), "Kopplingstabell", 70)
    {
    }
    int PrintContents(unsigned flags) override;

protected:
    void PrintHeadingLines() override;
};

// The tax-form field codes with the accounts that feed them: print flags 1
// field code 1, 0 field code 2 (with the appendices' items).
class CSRUPr : public CKontoPrintBase
{
public:
    CSRUPr(CKontoPrintSources sources, bool fieldCode1)
        : CKontoPrintBase(std::move(sources), fieldCode1 ? "Fältkod 1" : "Fältkod 2", 90), m_code1(fieldCode1)
    {
    }
    int PrintContents(unsigned flags) override;

protected:
    void PrintHeadingLines() override;

private:
    bool m_code1;
};

// The sort key of a field text: each "."-part padded with "0" to four
// characters ("2.10" after "2.9").
std::string FieldTextSortKey(const std::string& text);
// The field code an account counts under: the credit codes for a negative
// balance of an account with a credit base account; of a two-code field
// code 2 the first for zero or more, the second otherwise.
class CKonto;
int EffectiveSruCode(const CKonto& konto, const CNum2& balance, bool fieldCode1);
// The base account an account is listed under by the base-account printout.
int EffectiveBaskonto(const CKonto& konto, const CNum2& balance);

// Adds a printout to a job with its page header (the header hook).
void AddKontoPrintToJob(CPrintHandler& job, CPrintData& print, unsigned flags = 0);

// A job of the mapping printouts that are asked for, in the order by
// account, by base account, field code 1, field code 2; null when none is.
std::unique_ptr<CPrintHandler> MakeKopplingPrintJob(const CKontoPrintSources& sources, bool byAccount, bool byBase,
                                                    bool fieldCode1, bool fieldCode2);

// A job of the chart's printouts, each with its page header: the account
// summary, the mapping table and the mapping table by base account.
std::unique_ptr<CPrintHandler> MakeKontoPrintJob(const CKontoPrintSources& sources, bool summary, bool mapping,
                                                 bool byBase);
