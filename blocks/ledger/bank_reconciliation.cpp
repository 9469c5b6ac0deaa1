#include "blocks/ledger/bank_reconciliation.h"

#include <memory>

#include "blocks/blk_accounts.h"
#include "blocks/blk_registry.h"
#include "blocks/routines/blk_routines.h"

namespace
{
constexpr int kLimit = 99999999;
constexpr int kType061 = 72;

std::vector<std::pair<int, int>> Rows(std::initializer_list<std::pair<int, int>> rows) { return rows; }

} // namespace

const CReconciliationForm& CBankReconciliationBlock::Form046()
{
    static const CReconciliationForm form{
        kBlk046Type,
        {{-1, false, Rows({{1020, 1030}, {1040, 1050}, {1060, 1070}, {1071, 1072}, {1073, 1074}})},
         {1, false, Rows({{1080, 1090}, {1100, 1110}, {1120, 1130}, {1121, 1131}, {1122, 1132}})},
         {1, false, Rows({{1140, 1150}, {1160, 1170}, {1180, 1190}, {1181, 1191}, {1182, 1192}})},
         {-1, false, Rows({{1200, 1210}, {1220, 1230}, {1240, 1250}, {1241, 1251}, {1242, 1252}})}},
        1260, 1270, 1280, 0, CReconciliationForm::EReconcile::NegatedWhenBalanceBelow0};
    return form;
}

const CReconciliationForm& CBankReconciliationBlock::Form047()
{
    // The cheques come last in the sum, as the form was always computed.
    static const CReconciliationForm form{
        kBlk047Type,
        {{-1, false, Rows({{1080, 1090}, {1100, 1110}, {1120, 1130}})},
         {1, false, Rows({{1140, 1150}, {1160, 1170}, {1180, 1190}})},
         {1, false, Rows({{1200, 1210}, {1220, 1230}, {1240, 1250}})},
         {-1, false, Rows({{1260, 1270}, {1280, 1290}, {1300, 1310}})},
         {-1, true, Rows({{1020, 1030}, {1040, 1050}, {1060, 1070}})}},
        1320, 1330, 1340, 10092, CReconciliationForm::EReconcile::LedgerSignWhenCredit};
    return form;
}

const CReconciliationForm& CBankReconciliationBlock::Form048()
{
    static const CReconciliationForm form{
        kBlk048Type,
        {{-1, false, Rows({{1020, 1030}, {1040, 1050}, {1060, 1070}})},
         {1, false, Rows({{1080, 1090}, {1100, 1110}, {1120, 1130}})},
         {1, false, Rows({{1140, 1150}, {1160, 1170}, {1180, 1190}})},
         {-1, false, Rows({{1200, 1210}, {1220, 1230}, {1240, 1250}})}},
        1260, 1270, 1280, 10086, CReconciliationForm::EReconcile::Adjusted};
    return form;
}

CBankReconciliationBlock::CBankReconciliationBlock(const CReconciliationForm& form) : m_form(form)
{
    SetType(form.type);
}

void CBankReconciliationBlock::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    m_ledger.Bind(*this, kLedgerBalance, 0, kLimit);
    m_statement.Bind(*this, kStatementBalance, 0, kLimit);
    m_fields.clear();
    for (const CReconciliationGroup& group : m_form.groups)
        for (const auto& [text, amount] : group.rows)
        {
            if (group.chequeNumbers)
            {
                auto number = std::make_unique<CBlkLongE>();
                number->Bind(*this, text, 0, kLimit);
                m_fields.push_back(std::move(number));
            }
            else
            {
                auto label = std::make_unique<CBlkString>();
                label->Bind(*this, text, 0, 50);
                m_fields.push_back(std::move(label));
            }
            auto value = std::make_unique<CBlkNum2E>();
            value->Bind(*this, amount, 0, kLimit);
            m_fields.push_back(std::move(value));
        }
    m_adjusted.Bind(*this, m_form.adjusted, 0, kLimit);
    m_difference.Bind(*this, m_form.difference, 0, kLimit);
    m_verification.Bind(*this, m_form.verification, 0, 50);
    for (int id : {kLedgerBalance, m_form.adjusted, m_form.difference})
        SetCellEditable(id, false);
}

CNum& CBankReconciliationBlock::Amount(int id)
{
    const CBlkCellDesc* desc = Cells().Lookup(id);
    if (CNum* n = desc ? dynamic_cast<CNum*>(desc->value) : nullptr)
        return *n;
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

void CBankReconciliationBlock::FetchLedgerBalance()
{
    CheckAccountCell(kCellAccount);
    // One source for every form: the balance as the appendix shows it.
    m_ledger = GetSaldo(GetHeaderAccount(*this));
}

CNum2 CBankReconciliationBlock::Adjusted()
{
    CNum2 sum(0);
    sum.Add(m_statement, sum);
    for (const CReconciliationGroup& group : m_form.groups)
        for (const auto& row : group.rows)
        {
            const CNum& amount = Amount(row.second);
            if (group.sign < 0)
                sum.Subtract(amount, sum);
            else
                sum.Add(amount, sum);
        }
    return sum;
}

void CBankReconciliationBlock::Recalculate(int calcKey, int cellId)
{
    const CNum2 before(m_adjusted);
    if (cellId == kCellAccount || (calcKey == 0 && cellId == 0))
        FetchLedgerBalance();
    m_adjusted = Adjusted();
    CNum2 d(0);
    d.Add(m_ledger, d);
    d.Subtract(m_adjusted, d);
    m_difference = d;
    if (m_adjusted != before)
        NotifyParent(false);
}

void CBankReconciliationBlock::Clear()
{
    CBlkData2::Clear();
    FetchLedgerBalance();
    m_statement.SetEmpty();
    for (const auto& field : m_fields)
    {
        if (auto* text = dynamic_cast<CBlkString*>(field.get()))
            text->SetText("");
        else if (auto* number = dynamic_cast<CBlkLongE*>(field.get()))
            number->SetEmpty();
        else if (auto* amount = dynamic_cast<CNum*>(field.get()))
            amount->SetEmpty();
    }
    m_adjusted = Adjusted();
    CNum2 d(0);
    d.Add(m_ledger, d);
    d.Subtract(m_adjusted, d);
    m_difference = d;
    m_verification.SetText("");
}

CNum2 CBankReconciliationBlock::GetReconcileAmount() const
{
    CNum2 amount(m_adjusted);
    auto* self = const_cast<CBankReconciliationBlock*>(this);
    switch (m_form.reconcile)
    {
    case CReconciliationForm::EReconcile::Adjusted:
        break;
    case CReconciliationForm::EReconcile::NegatedWhenBalanceBelow0:
        if (self->Balance().IsValue() && self->Balance() < CNum2(0))
            CNum::Negate(amount, amount);
        break;
    case CReconciliationForm::EReconcile::LedgerSignWhenCredit:
    {
        const int account = GetHeaderAccount(*this);
        IBlkAccounts* accounts = GetBlkAccounts();
        const CNum2 balance = accounts ? accounts->GetSaldo(account) : CNum2(0);
        if (balance.IsValue() && balance < CNum2(0) && IsNegatingClass(SignMainAccount(accounts, account, balance)))
            CNum::Negate(amount, amount);
        break;
    }
    }
    return amount;
}

int CBankReconciliationBlock::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

void CBankReconciliationBlock::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddAccountAndBalanceChecks(*this, list, context);
}

void CBankReconciliationBlock::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    if (m_form.answerCell == 0)
        return;
    if (requesterType != kType061)
        a = CNum(0);
    else if (key == m_form.answerCell)
        a = m_adjusted;
}

void CBankReconciliationBlock::GetReferenceText(int requesterType, int key, CBlkString& text)
{
    if (m_form.answerCell == 0)
        return;
    if (requesterType != kType061)
        text.SetText("");
    else if (key == m_form.answerCell)
        text.SetText(AppendixNumber().GetText() + " " + Heading().GetText());
}

void CBankReconciliationBlock::SetAppendixNumber(const std::string& text)
{
    CBlkData2::SetAppendixNumber(text);
    if (m_form.answerCell != 0)
        NotifyParentBlock();
}

void RegisterBankReconciliationClasses()
{
    RegisterBlockFactory(kBlk046Type, [](int) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBankReconciliationBlock>(CBankReconciliationBlock::Form046());
    });
    RegisterBlockFactory(kBlk047Type, [](int) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBankReconciliationBlock>(CBankReconciliationBlock::Form047());
    });
    RegisterBlockFactory(kBlk048Type, [](int) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBankReconciliationBlock>(CBankReconciliationBlock::Form048());
    });
}
