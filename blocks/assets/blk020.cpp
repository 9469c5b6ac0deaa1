/*
 * Works out the lowest tax residual value of equipment by two rules and records which rule gave
 * it. Attach binds the cells and sets the percentages; Recalculate then goes from the amounts to
 * each rule's value and on to the choice. The import mark steers both: while it is 1, the
 * percentages and the rows' residuals stand as imported, until MayEdit gets leave to take the mark
 * off. m_period holds the fiscal year last taken over, so that the table's percentages are
 * recomputed only when that year changes. Clear moves the block on to a new year.
 */
#include "blocks/assets/blk020.h"

#include "blocks/blk_data2_multi.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"

namespace
{
constexpr int kLimit = 99999999;
constexpr int kBlk040Type = 58;
constexpr char kImportNote[] = "Bilagan är uppdaterad från Larnex Ormaro";
constexpr char kImportQuestion[] =
    "Innehållet på bilagan är importerad från Larnex Ormaro. Om du ändrar i något fält på bilagan kommer denna inte "
    "längre att stämma överens med Larnex Ormaro. Vill du fortsätta?";

// GetRaw counts millionths: the 1 that SetImported writes is 1000000 raw. An empty mark counts as
// off, but an invalid one is neither on nor off, so the two tests are not each other's opposite.
bool IsValidOne(const CNum& n) { return n.IsValue() && n.GetRaw() == 1000000; }
bool IsMarkOff(const CNum& n) { return n.IsEmpty() || (n.IsValue() && n.GetRaw() == 0); }
void FloorAtZero(CNum& n)
{
    if (n.IsValue() && n.GetRaw() < 0)
        n = CNum0(0);
}
// amount x percent / 100 in whole kronor, halves away from zero; an invalid
// operand or an overflow gives an invalid value.
CNum0 PercentOf(const CNum& amount, const CNum& percent)
{
    // Example: 130000 at 70.00 % gives the product 9100000, and divided by 100 that is 91000. The
    // product is tested before the division so that an overflow cannot come out as a plausible
    // amount.
    CNum0 r;
    if (amount.IsInvalid() || percent.IsInvalid())
    {
        r.SetInvalidWithoutHook();
        return r;
    }
    CNum2 product;
    CNum::MultiplyExact(amount, percent, product, false);
    if (product.IsInvalid())
    {
        r.SetInvalidWithoutHook();
        return r;
    }
    CNum::Divide(product, CNum2(100), r, false);
    return r;
}
CNum2 TwoDecimals(double x)
{
    CNum2 r;
    r = x;
    return r;
}
} // namespace

double YearFraction(const CPDate& start, const CPDate& end)
{
    if (!start.HasValue() || !end.HasValue() || end.GetDayNumber() < start.GetDayNumber())
        return 0;
    // A period over a year end is cut at 31 December and the rest handed on, one step for each
    // year. 2025-07-01 to 2026-06-30 gives 184/365 + 181/365 = 1; 2025-01-01 to 2026-06-30 gives 1
    // + 181/365, which rounds to 1.50.
    if (start.GetYear() != end.GetYear())
        return YearFraction(start, CPDate(start.GetYear(), 12, 31))
               + YearFraction(CPDate(start.GetYear() + 1, 1, 1), end);
    const int days = DaysHeld(start, end);
    const int year = DaysInYearOfPeriod(start, end);
    return days == year ? 1.0 : static_cast<double>(days) / year;
}

CNum2 YearFractionRounded(const CPDate& start, const CPDate& end) { return TwoDecimals(YearFraction(start, end)); }

CBlk020::CBlk020()
{
    SetType(kBlk020Type);
    // The constructor only creates the fields; Attach binds them by cell number and takes the
    // limit from m_bounds. A new number or text cell therefore needs an entry in both maps, a flag
    // only in m_cells.
    auto whole = [this](int cell) {
        auto value = std::make_unique<CBlkNum0E>();
        m_bounds[cell] = kLimit;
        m_cells[cell] = std::move(value);
    };
    auto percent = [this](int cell) {
        auto value = std::make_unique<CBlkNum2E>();
        m_bounds[cell] = kLimit;
        m_cells[cell] = std::move(value);
    };
    for (int cell : {kOpening, kBought, kSold, kGrants, kRest, kMainValue, kTableTotal, kChosen})
        whole(cell);
    percent(kMainPercent);
    // A cell number is the row's base plus the column's offset: the second row has R at 1110, G at
    // 1120, U at 1130, P at 1140 and L at 1150.
    for (int base : kRowBase)
    {
        whole(base + kR);
        whole(base + kG);
        whole(base + kU);
        percent(base + kP);
        whole(base + kL);
    }
    for (int cell : {kChoice, kNote})
    {
        auto text = std::make_unique<CBlkString>();
        m_bounds[cell] = 50;
        m_cells[cell] = std::move(text);
    }
    auto mark = std::make_unique<CBlkNum0E>();
    m_bounds[kImportMark] = 1;
    m_cells[kImportMark] = std::move(mark);
    for (int cell : {kOffered, kSpare})
    {
        auto flag = std::make_unique<CBlkBoolF>();
        m_cells[cell] = std::move(flag);
    }
    dynamic_cast<CBlkBoolF&>(*m_cells[kOffered]).SetValue(true);
    Num(kImportMark) = CNum0(0);
    for (CNum2& p : m_computed)
        p = CNum2(0);
}

void CBlk020::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (auto& [cell, field] : m_cells)
    {
        // The field's class decides how it is bound. A field of a class not tested here would stay
        // unbound without any error.
        if (auto* text = dynamic_cast<CBlkString*>(field.get()))
            text->Bind(*this, cell, 0, m_bounds[cell]);
        else if (auto* flag = dynamic_cast<CBlkBoolF*>(field.get()))
            flag->Bind(*this, cell);
        else if (auto* whole = dynamic_cast<CBlkNum0E*>(field.get()))
            whole->Bind(*this, cell, 0, m_bounds[cell]);
        else if (auto* two = dynamic_cast<CBlkNum2E*>(field.get()))
            two->Bind(*this, cell, 0, m_bounds[cell]);
    }
    SetCellEditable(kRest, false);
    SetCellEditable(kMainValue, false);
    SetCellEditable(kTableTotal, false);
    SetCellEditable(kChoice, false);
    SetCellEditable(kChosen, false);
    SetCellEditable(kNote, false);
    SetImportCellState(IsImported());
    RefreshPercentages(false, true);
    m_attached = true;
}

// Year 1 is the open fiscal year, and year n starts n - 1 calendar years before it: from
// 2025-05-01, year 3 starts 2023-05-01. The clamped date matters for a start on 29 February, a day
// the earlier year may lack.
CPDate CBlk020::YearStart(int n) const
{
    if (n == 1 || !m_period.start.HasValue())
        return m_period.start;
    const CPDate& s = m_period.start;
    return CPDate::MakeClamped(s.GetYear() - (n - 1), s.GetMonth(), s.GetDay());
}

CPDate CBlk020::YearEnd(int n) const
{
    if (n == 1)
        return m_period.end;
    // An earlier year ends the day before the next one starts, so the years have neither gap nor
    // overlap. With a start of 2025-05-01, year 2 ends 2025-04-30. An unset start gives an unset
    // end.
    const CPDate start = YearStart(n - 1);
    return start.HasValue() ? start - 1 : start;
}

bool CBlk020::PeriodMissing() const
{
    return !m_period.start.HasValue() || !m_period.end.HasValue();
}

// Besides returning the fraction, a call with n = 1 writes the main rule's percentage, and
// RefreshPercentages calls it for that effect alone. A fraction of 1.00 gives 70, 0.50 gives 85
// and 1.50 gives 55; a result below 0 is held at 0.
CNum2 CBlk020::GetYearFraction(int n)
{
    if (n < 1 || n > 4)
        return CNum2(0);
    if (n == 1 && PeriodMissing())
    {
        // Without the fiscal year's dates the year's length is unknown: the
        // percentages of both rules cannot be told (never 100 %).
        CNum2 unknown;
        unknown.SetInvalidWithoutHook();
        Num(kMainPercent).SetInvalid();
        return unknown;
    }
    const CNum2 fraction = YearFractionRounded(YearStart(n), YearEnd(n));
    if (n == 1)
    {
        CNum2 main = TwoDecimals(100.0 - 30.0 * fraction.ToDouble());
        FloorAtZero(main);
        Num(kMainPercent) = main;
    }
    return fraction;
}

// Each row is the row above less 20 times the length of the year one step further back. Four full
// years give 80, 60, 40 and 20; a first year of 0.50 gives 90, 70, 50 and 30. The fifth row takes
// off a flat 20 and is left alone on creation.
void CBlk020::SetPercentages(bool creation)
{
    CNum2 p[5];
    for (int k = 1; k <= 4; ++k)
        p[k] = TwoDecimals(20.0 * GetYearFraction(k).ToDouble());
    CNum2 first = TwoDecimals(100.0 - p[1].ToDouble());
    FloorAtZero(first);
    // The invalid state does not survive the trip through double, so it is set again here.
    if (PeriodMissing())
        first.SetInvalidWithoutHook();
    Num(kRowBase[0] + kP) = first;
    for (int row = 1; row <= 3; ++row)
    {
        CNum& cell = Num(kRowBase[row] + kP);
        if (YearStart(row + 1).HasValue() && YearEnd(row + 1).HasValue())
        {
            CNum2 value;
            Num(kRowBase[row - 1] + kP).Subtract(p[row + 1], value);
            // The computed value of a row is kept at index row - 1, before the floor; the cell
            // gets it after the floor, and the next row subtracts from the cell. A first year of
            // 1.50 gives 70, 50, 30 and 10, then -10: the last cell shows 0 while m_computed[3]
            // keeps -10.
            m_computed[row - 1] = value;
            FloorAtZero(value);
            cell = value;
        }
        else
        {
            cell.SetEmpty();
            m_computed[row - 1].SetEmpty();
        }
    }
    if (!creation)
    {
        CNum2 last;
        Num(kRowBase[3] + kP).Subtract(CNum2(20), last);
        m_computed[3] = last;
        FloorAtZero(last);
        Num(kRowBase[4] + kP) = last;
    }
}

// In a new year each row's drop from the row above moves one row down together with its year, so
// years of uneven length keep their own rate. From 80, 60, 40, 20 and 0, a new half year (p1 = 10)
// gives 90, 70, 50, 30 and 10. The old values must be read before the first row is overwritten.
void CBlk020::ShiftPercentages(const CNum2& p1)
{
    double old[4];
    for (int i = 0; i < 4; ++i)
        old[i] = Num(kRowBase[i] + kP).ToDouble();
    const double steps[4] = {100 - old[0], old[0] - old[1], old[1] - old[2], old[2] - old[3]};
    CNum2 value = TwoDecimals(100.0 - p1.ToDouble());
    FloorAtZero(value);
    Num(kRowBase[0] + kP) = value;
    if (p1.IsInvalid())
    {
        // The new year's dates are missing: no row's percentage can be
        // told until they are set (the percentages are then computed anew).
        for (int row = 0; row <= 4; ++row)
            Num(kRowBase[row] + kP).SetInvalid();
        for (CNum2& p : m_computed)
            p.SetInvalidWithoutHook();
        return;
    }
    for (int row = 1; row <= 4; ++row)
    {
        CNum2 next = TwoDecimals(Num(kRowBase[row - 1] + kP).ToDouble() - steps[row - 1]);
        m_computed[row - 1] = next;
        FloorAtZero(next);
        Num(kRowBase[row] + kP) = next;
    }
}

// With skip, only m_period is brought up to date: ReadExtraData uses this so that the percentages
// from the file stand and the next header refresh finds no change. Without it the main rule's
// percentage is computed on each call, the table's only on creation or when a date has moved. An
// imported block returns before m_period is touched.
void CBlk020::RefreshPercentages(bool skip, bool creation)
{
    if (!IsMarkOff(Num(kImportMark)))
        return;
    const CAssetPeriod now = CurrentAssetPeriod();
    const bool changed = now.start.GetDayNumber() != m_period.start.GetDayNumber()
                         || now.end.GetDayNumber() != m_period.end.GetDayNumber();
    m_period = now;
    if (!skip)
    {
        GetYearFraction(1);
        if (creation || changed)
            SetPercentages(creation);
    }
    Recalculate(0, 0);
}

void CBlk020::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    // The attach refreshes the header before the block set its percentages.
    if (m_attached)
        RefreshPercentages(false, false);
}

// The main percentage and the rows' residuals are normally computed, so they open for typing only
// in an imported block.
void CBlk020::SetImportCellState(bool imported)
{
    SetCellEditable(kMainPercent, imported);
    for (int base : kRowBase)
        SetCellEditable(base + kL, imported);
}

bool CBlk020::IsImported() const
{
    return IsValidOne(dynamic_cast<const CNum&>(*m_cells.at(kImportMark)));
}

void CBlk020::SetImported(bool on) { Num(kImportMark) = CNum0(on ? 1 : 0); }

namespace
{
// An exported amount: text with a full stop as decimal sign; empty text
// leaves the cell empty.
void SetImportedNumber(CNum& cell, const std::string& text)
{
    if (text.empty())
        cell.SetEmpty();
    else if (!cell.Parse(text, U'.', kNumSepNone))
        cell.SetInvalid();
}
} // namespace

// The import mark is not set here. It has to be on already, or the Recalculate at the end replaces
// the rows' imported residuals with U times P. Even with the mark on, that call works out the
// rest, the main value, the total and the choice from the cells filled here.
void CBlk020::ImportTaxRule(const CImportTaxRule& rule)
{
    SetImportCellState(true);
    SetImportedNumber(Num(kOpening), rule.openingResidual);
    SetImportedNumber(Num(kBought), rule.acquisitions);
    // The block subtracts sales and grants itself: a disposal is taken as
    // its amount whichever sign the register wrote it with.
    SetImportedNumber(Num(kSold), rule.disposals);
    if (Num(kSold).IsValue() && Num(kSold).GetRaw() < 0)
        CNum::Negate(Num(kSold), Num(kSold));
    SetImportedNumber(Num(kGrants), rule.adjustment);
    SetImportedNumber(Num(kRest), rule.sumOfAssets);
    SetImportedNumber(Num(kMainPercent), rule.percentage);
    SetImportedNumber(Num(kMainValue), rule.residual);
    for (int i = 0; i < 5; ++i)
    {
        const CImportTaxRuleYear& year = rule.years[static_cast<std::size_t>(i)];
        // A year the record does not hold leaves its row as it was.
        if (!year.present)
            continue;
        SetImportedNumber(Num(kRowBase[i] + kR), year.acquisitions);
        SetImportedNumber(Num(kRowBase[i] + kG), year.adjustment);
        SetImportedNumber(Num(kRowBase[i] + kU), year.base);
        SetImportedNumber(Num(kRowBase[i] + kP), year.percentage);
        SetImportedNumber(Num(kRowBase[i] + kL), year.residual);
    }
    SetImportedNumber(Num(kTableTotal), rule.summedResidual);
    Text(kChoice).SetText(TextEqualsNoCase(rule.lowestRule, "HUVUDREGEL") ? "1" : "2");
    SetImportedNumber(Num(kChosen), rule.lowestResidual);
    Recalculate(0, 0);
    SetModified();
}

// cellId names the changed cell, and 0 asks for a full pass. The order matters, since each step
// reads the cells written before it: amounts, main rule, rows, total, choice. A row's U is
// recomputed only after a change of its R or G or of the import mark, so a full pass keeps the U
// that is there.
void CBlk020::Recalculate(int /*calcKey*/, int cellId)
{
    const bool full = cellId == 0;
    if ((full && !Account().IsEmpty() && Account().GetValue() != 0) || cellId == kCellAccount)
        CheckAccountCell(kCellAccount);
    // When the mark has gone off, RefreshPercentages takes over the current period and runs a full
    // pass inside this one. That pass has cellId 0 and so does not come back here.
    if (cellId == kImportMark)
    {
        SetImportCellState(IsValidOne(Num(kImportMark)));
        RefreshPercentages(true, false);
    }
    SetCellDrawn(kImportMark, false);
    const bool imported = IsValidOne(Num(kImportMark));
    SetCellDrawn(kNote, imported);
    Text(kNote).SetText(imported ? kImportNote : "");
    // The year's purchases and grants are also the first row's R and G. The nested call names that
    // row's G cell because the row loop recomputes U only for a row's own cells.
    if (cellId == kBought || cellId == kGrants)
    {
        if (cellId == kBought)
            Num(kRowBase[0] + kR) = Num(kBought);
        else
            Num(kRowBase[0] + kG) = Num(kGrants);
        Recalculate(0, kRowBase[0] + kG);
    }
    // Read after the nested call above, so that a change it has already reported is not reported
    // twice.
    const CNum0 before(Num(kChosen));

    // Example: opening 100000, bought 50000 and sold 20000 leave 130000; at 70 % the main value is
    // 91000.
    CNum0 rest;
    Num(kOpening).Add(Num(kBought), rest);
    rest.Subtract(Num(kSold), rest);
    rest.Subtract(Num(kGrants), rest);
    FloorAtZero(rest);
    Num(kRest) = rest;
    // An amount that cannot be computed stays invalid: a valid 0 would let
    // the main rule allow a full write-off.
    Num(kMainValue) = PercentOf(rest, Num(kMainPercent));

    if (IsMarkOff(Num(kImportMark)))
        for (int base : kRowBase)
        {
            if (cellId == base + kR || cellId == base + kG || cellId == kImportMark)
            {
                // A grant reduces the row whichever sign it was typed with: R 50000 with G 10000
                // or -10000 gives U 40000.
                CNum0 grants;
                const CNum& g = Num(base + kG);
                if (g.IsValue() && g.GetRaw() < 0)
                    CNum::Negate(g, grants);
                else
                    grants = g;
                CNum0 u;
                Num(base + kR).Subtract(grants, u);
                FloorAtZero(u);
                Num(base + kU) = u;
            }
            CNum0 lowest = PercentOf(Num(base + kU), Num(base + kP));
            // A row without a percentage belongs to a year whose dates are unknown or not yet
            // computed, and it adds nothing to the total.
            if (Num(base + kP).IsEmpty())
                lowest = CNum0(0);
            Num(base + kL) = lowest;
        }
    CNum0 total(0);
    for (int base : kRowBase)
        total.Add(Num(base + kL), total);
    Num(kTableTotal) = total;

    bool noRemaining = true;
    for (int base : kRowBase)
        noRemaining = noRemaining && Num(base + kR).IsEmpty();
    bool noMain = true;
    for (int cell : {kOpening, kBought, kSold, kGrants})
        noMain = noMain && Num(cell).IsEmpty();
    // Empty is not the same as 0 here: one typed 0 is enough to bring a rule into the comparison.
    // With nothing filled in the answer is 1, because the rows are tested first. Equal values go
    // to the main rule; 91000 against a table total of 80000 gives 2.
    int choice = 0;
    if (noRemaining)
        choice = 1;
    else if (noMain)
        choice = 2;
    else if (!Num(kMainValue).IsInvalid() && !Num(kTableTotal).IsInvalid())
        choice = Num(kMainValue).Compare(Num(kTableTotal)) <= 0 ? 1 : 2;
    const CNum& chosenValue = choice == 1 ? Num(kMainValue) : Num(kTableTotal);
    if (choice == 0 || chosenValue.IsInvalid())
    {
        // Neither rule can be told: no choice, the value invalid.
        Text(kChoice).SetText("");
        Num(kChosen).SetInvalid();
    }
    else
    {
        Text(kChoice).SetText(choice == 1 ? "1" : "2");
        Num(kChosen) = chosenValue;
    }
    if (before.IsValue() && Num(kChosen).IsValue() && before.Compare(Num(kChosen)) != 0)
        NotifyParent(false);
}

// The base class is asked first, so the question does not come up for a cell it refuses. Answer 1
// is the first button, OK. The mark goes off before the edit is let through, and the full pass
// then replaces the imported row residuals with computed ones.
bool CBlk020::MayEdit(int cellId, int flag)
{
    if (!CBlkData2::MayEdit(cellId, flag))
        return false;
    if (CBlkVariabler::IsHeaderCellId(cellId) || IsMarkOff(Num(kImportMark)))
        return true;
    if (PMessageBox(kImportQuestion, "OK;Avbryt", kIconQuestion, 2) != 1)
        return false;
    SetImported(false);
    Recalculate(0, 0);
    return true;
}

void CBlk020::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    CNum2 value;
    value.SetEmpty();
    if (requesterType == kBlk040Type && key == 5040 && dynamic_cast<CBlkBoolF&>(*m_cells[kOffered]).Get())
    {
        // Without a valid result the requester gets the state of the chosen cell, not a plain 0
        // that would look like a real amount. Other requesters and other keys get an empty value.
        const CNum& chosen = Num(kChosen);
        value = CNum2(0);
        if (chosen.IsValue())
            value = chosen;
        else
            value.SetStateWithoutHook(chosen.GetState());
    }
    a = value;
}

void CBlk020::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddBilageSaldoDiffCheck(list, *self);
    // The warning names the cause and the error below the effect, so missing dates can list both.
    // An imported block is left out, since its percentages do not come from the dates.
    if (IsMarkOff(Num(kImportMark)) && PeriodMissing())
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38,
            self->GetAppendixNumber() +
                "\tRäkenskapsårets start- eller slutdatum saknas: procentsatserna för huvudregeln och "
                "kompletteringsregeln kan inte beräknas. Ange datumen i grunduppgifterna.",
            self->GetAppendixNumber() + " " + self->GetHeading() + ": räkenskapsårets datum saknas", 0, GetType(),
            GetIndex(), kMainPercent, 2));
    if (!Num(kChosen).IsInvalid())
        return;
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckError, 38,
        self->GetAppendixNumber() + "\tLägsta skattemässiga restvärde kan inte beräknas (ogiltigt belopp)",
        self->GetAppendixNumber() + " " + self->GetHeading(), 0, GetType(), GetIndex(), kMainValue, 2));
}

bool CBlk020::WriteExtraData(CBlkWriter& out)
{
    if (!CBlkData2::WriteExtraData(out))
        return false;
    // Four counted texts in index order, an empty value as an empty text. ReadExtraData must take
    // the same number in the same order, or what follows in the stream is misread.
    for (const CNum2& p : m_computed)
        out.CountedText(p.IsEmpty() ? std::string() : p.FormatText(0, '.', kNumSepNone));
    return true;
}

bool CBlk020::ReadExtraData(CBlkReader& in, int version)
{
    if (!CBlkData2::ReadExtraData(in, version))
        return false;
    // Files from version 68 on keep the table's computed percentages.
    constexpr int kVersionPercentages = 68;
    if (version >= kVersionPercentages)
        for (CNum2& p : m_computed)
        {
            const std::string text = in.CountedText();
            if (!in.Ok())
                return false;
            if (text.empty())
                p.SetEmpty();
            else
                p.Parse(text, '.', kNumSepNone);
        }
    RefreshPercentages(true, false);
    // The locks are not taken from the stream here but set again from the mark.
    SetImportCellState(IsValidOne(Num(kImportMark)));
    return true;
}

// Opens a new year instead of emptying everything: the rows' amounts move one year down, the
// oldest drops out and the first row starts empty.
void CBlk020::Clear()
{
    CBlkData2::Clear();
    for (int cell : {kOpening, kRest, kBought, kSold, kGrants, kMainValue})
        Num(cell).SetEmpty();
    // From the bottom up, so that each row is copied before it is overwritten. The percentages are
    // not moved here; ShiftPercentages derives them.
    for (int row = 4; row >= 1; --row)
        for (int column : {kR, kG, kL, kU})
            Num(kRowBase[row] + column) = Num(kRowBase[row - 1] + column);
    for (int column : {kR, kG, kL, kU})
        Num(kRowBase[0] + column).SetEmpty();
    CNum0 total(0);
    for (int base : kRowBase)
        total.Add(Num(base + kL), total);
    Num(kTableTotal) = total;
    Recalculate(0, 0);
    Text(kChoice).SetText("");
    Num(kChosen).SetEmpty();
    // The period must be stored before its fraction is taken. It also makes the next
    // RefreshPercentages find no change, so the shifted percentages are not computed over.
    m_period = CurrentAssetPeriod();
    const CNum2 fraction = GetYearFraction(1);
    CNum2 p1 = TwoDecimals(20.0 * fraction.ToDouble());
    if (fraction.IsInvalid())
        p1.SetInvalidWithoutHook();
    ShiftPercentages(p1);
    Recalculate(0, 0);
    NotifyParent(false);
}

bool CBlk020::ValidateCellText(int cellId, const std::string& text, bool /*store*/, std::string& message,
                               bool& mayContinue)
{
    // A refused percentage cannot be forced through. Text for cells other than the main percentage
    // and the five rows' P passes untested.
    mayContinue = false;
    bool percent = cellId == kMainPercent;
    for (int base : kRowBase)
        percent = percent || cellId == base + kP;
    return !percent || RefusePercentOutOfRange(text, message);
}
