/*
 * Calculates a project's cost from material and work rows, adds three overheads and sums the
 * invoiced advances apart from the cost. Recalculate first brings the changed row and its column
 * sums up to date, then Overheads uses those sums as bases, and Totals adds direct and indirect
 * cost; the order matters because each stage reads cells the one before has written. Other blocks
 * pull figures and text through the GetReference methods, which answer by the asking type and
 * cell, and edits here notify the parent so that it can follow.
 */
#include "blocks/ledger/blk009.h"

#include <algorithm>
#include <iterator>

namespace
{
// Single amounts in registration order; the bases and sums of the
// overheads take nine digits.
constexpr int kTotalIds[] = {1080, 1130, 1140, 1150, 1155, 1160, 1170, 1180, 1190, 1200,
                             1210, 1220, 1230, 1240, 1250, 1255, 1300};
constexpr int kLimit = 99999999;
constexpr int kWideLimit = 999999999;
constexpr int kType017 = 30, kType018 = 31, kType024 = 37, kType038 = 47;

// a x b as four decimals, then rounded to cents.
CNum2 Product(const CNum& a, const CNum& b)
{
    CNum4 p;
    CNum::MultiplyExact(a, b, p, false);
    CNum2 r;
    r.Assign(p, false, 2);
    if (a.IsInvalid() || b.IsInvalid())
        r.SetInvalidWithoutHook();
    return r;
}

// The caller must keep n within the array; the row constants that size the members are used for
// this.
CNum2 Sum(const CBlkNum2E* cells, int n)
{
    CNum2 s(0);
    for (int i = 0; i < n; ++i)
        s.Add(cells[i], s);
    return s;
}

// base x percent / 100 to cents.
CNum2 Percent(const CNum& base, const CNum& percent)
{
    CNum2 r;
    r = base.ToDouble() * percent.ToDouble() * 0.01;
    if (base.IsInvalid() || percent.IsInvalid())
        r.SetInvalidWithoutHook();
    return r;
}
} // namespace

CBlk009::CBlk009() { SetType(kBlk009Type); }

void CBlk009::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    m_number.Bind(*this, 1000, 0, 20);
    m_description.Bind(*this, 1010, 0, 50);
    m_salesPrice.Bind(*this, 1020, 0, kWideLimit);
    m_calcPrice.Bind(*this, 1030, 0, kWideLimit);
    for (int i = 0; i < kMaterialRows; ++i)
    {
        m_materialText[i].Bind(*this, 1040 + i, 0, 50);
        m_quantity[i].Bind(*this, 1050 + i, 0, kLimit);
        m_materialPrice[i].Bind(*this, 1060 + i, 0, kLimit);
        m_materialSum[i].Bind(*this, 1070 + i, 0, kLimit);
    }
    for (int i = 0; i < kWorkRows; ++i)
    {
        m_workText[i].Bind(*this, 1090 + i, 0, 50);
        m_hours[i].Bind(*this, 1100 + i, 0, kLimit);
        m_workPrice[i].Bind(*this, 1110 + i, 0, kLimit);
        m_workSum[i].Bind(*this, 1120 + i, 0, kLimit);
    }
    for (int i = 0; i < kAdvanceRows; ++i)
    {
        m_advanceText[i].Bind(*this, 1260 + i, 0, 50);
        m_offer[i].Bind(*this, 1270 + i, 0, kLimit);
        m_advanceDate[i].Bind(*this, 1280 + i);
        m_invoiced[i].Bind(*this, 1290 + i, 0, kLimit);
    }
    // The position in kTotalIds is the index into m_totals, the same rule Number uses to find a
    // cell again.
    for (size_t i = 0; i < std::size(kTotalIds); ++i)
    {
        const int id = kTotalIds[i];
        const bool wide = id == 1160 || id == 1180 || id == 1190 || id == 1210 || id == 1220 || id == 1240;
        m_totals[i].Bind(*this, id, 0, wide ? kWideLimit : kLimit);
    }
    // These are the calculated cells. Of the single amounts, 1140, 1170, 1200 and 1230 stay open
    // for typing; the last three are the two percentages and the amount per hour that Overheads
    // reads.
    for (int id : {1080, 1130, 1150, 1155, 1160, 1180, 1190, 1210, 1220, 1240, 1250, 1255, 1300})
        SetCellEditable(id, false);
}

CNum& CBlk009::Number(int id)
{
    const int* at = std::find(std::begin(kTotalIds), std::end(kTotalIds), id);
    if (at != std::end(kTotalIds))
        return m_totals[at - std::begin(kTotalIds)];
    if (id >= 1050 && id < 1050 + kMaterialRows)
        return m_quantity[id - 1050];
    if (id >= 1060 && id < 1060 + kMaterialRows)
        return m_materialPrice[id - 1060];
    if (id >= 1070 && id < 1070 + kMaterialRows)
        return m_materialSum[id - 1070];
    if (id >= 1100 && id < 1100 + kWorkRows)
        return m_hours[id - 1100];
    if (id >= 1110 && id < 1110 + kWorkRows)
        return m_workPrice[id - 1110];
    if (id >= 1120 && id < 1120 + kWorkRows)
        return m_workSum[id - 1120];
    if (id >= 1290 && id < 1290 + kAdvanceRows)
        return m_invoiced[id - 1290];
    if (id == 1020)
        return m_salesPrice;
    if (id == 1030)
        return m_calcPrice;
    // Ids of texts, dates and the m_offer column (1270 to 1274) end up here too. The placeholder
    // is shared and made invalid again at each such call, so nothing written to it reaches the
    // block.
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

void CBlk009::SumMaterials()
{
    Number(1080) = Sum(m_materialSum, kMaterialRows);
    // The material sum is repeated in 1160 as the base of the overhead on materials.
    Number(1160) = Number(1080);
}

void CBlk009::SumWork()
{
    Number(1130) = Sum(m_hours, kWorkRows);
    Number(1150) = Sum(m_workSum, kWorkRows);
    // Hours and work sum are repeated as the bases of the overhead per hour (1220) and of the one
    // on work (1190).
    Number(1220) = Number(1130);
    Number(1190) = Number(1150);
}

// An overhead is worked out on a full pass, when its own base or rate is the changed cell, or when
// both are filled. Otherwise the earlier result stands, so a line with a missing rate is not
// overwritten by an edit elsewhere. Materials of 20000 at 5 percent give 1000 in 1180; 40 hours at
// 150 give 6000 in 1240.
void CBlk009::Overheads(int cellId, bool full)
{
    auto both = [this](int a, int b) { return !Number(a).IsEmpty() && !Number(b).IsEmpty(); };
    if (full || cellId == 1160 || cellId == 1170 || both(1160, 1170))
        Number(1180) = Percent(Number(1160), Number(1170));
    if (full || cellId == 1190 || cellId == 1200 || both(1190, 1200))
        Number(1210) = Percent(Number(1190), Number(1200));
    if (full || cellId == 1220 || cellId == 1230 || both(1220, 1230))
        Number(1240) = Product(Number(1230), Number(1220));
}

// Material 20000 and work 30000 give 50000 direct; overheads of 1000, 3000 and 6000 give 10000
// indirect and 60000 in all. Needs the column sums and overheads to be current.
void CBlk009::Totals()
{
    CNum2 direct(0);
    direct.Add(Number(1080), direct);
    direct.Add(Number(1150), direct);
    Number(1155) = direct;
    CNum2 indirect(0);
    for (int id : {1180, 1210, 1240})
        indirect.Add(Number(id), indirect);
    Number(1250) = indirect;
    CNum2 all(0);
    all.Add(direct, all);
    all.Add(indirect, all);
    Number(1255) = all;
}

void CBlk009::Recalculate(int calcKey, int cellId)
{
    const bool full = calcKey == 0 && cellId == 0;
    // Number and description enter no sum, so the parent is told and the calculation skipped.
    if (cellId == 1000 || cellId == 1010)
    {
        NotifyParentBlock();
        return;
    }
    if (cellId >= 1050 && cellId < 1080)
    {
        // The last digit of the id is the row: 1063 is row 3. Digits 8 and 9 have no material row
        // and are kept away from the arrays.
        const int r = (cellId - 1050) % 10;
        // A sum typed straight into 1070 + r is kept; the product replaces it once the quantity or
        // price of that row changes.
        if (r < kMaterialRows && cellId != 1070 + r)
            m_materialSum[r] = Product(m_quantity[r], m_materialPrice[r]);
        SumMaterials();
    }
    else if (cellId >= 1100 && cellId < 1127)
    {
        // Same scheme for work: 1112 is row 2, and a typed sum in 1120 + r stays.
        const int r = (cellId - 1100) % 10;
        if (r < kWorkRows && cellId != 1120 + r)
            m_workSum[r] = Product(m_hours[r], m_workPrice[r]);
        SumWork();
    }
    else if (cellId >= 1290 && cellId < 1290 + kAdvanceRows)
    {
        // Advances are not part of the cost, so overheads and totals need no new run.
        Number(1300) = Sum(m_invoiced, kAdvanceRows);
        NotifyParent(false);
        return;
    }
    else if (full)
    {
        // A full pass derives every total again, the indirect costs and
        // their sum with the direct costs included.
        SumMaterials();
        SumWork();
        Number(1300) = Sum(m_invoiced, kAdvanceRows);
    }
    Overheads(cellId, full);
    Totals();
    // A full pass stays silent; the parent hears of edits to single cells.
    if (!full)
        NotifyParent(false);
}

const CBlkRowTable* CBlk009::GetRowTables() const
{
    // The end ids follow from the row counts: 1077 is the eighth row from 1070, 1126 the seventh
    // from 1120 and 1294 the fifth from 1290. A changed count must be carried over here.
    static const CBlkRowTable tables[] = {{1040, 1077, 4, {1060, 0, 0}},
                                          {1090, 1126, 4, {1110, 0, 0}},
                                          {1260, 1294, 4, {1290, 0, 0}},
                                          {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk009::Clear()
{
    CBlkData2::Clear();
    for (CBlkString& t : m_materialText)
        t.SetText("");
    for (CBlkString& t : m_workText)
        t.SetText("");
    for (CBlkString& t : m_advanceText)
        t.SetText("");
    for (int i = 0; i < kMaterialRows; ++i)
    {
        m_quantity[i].SetEmpty();
        m_materialPrice[i].SetEmpty();
        m_materialSum[i].SetEmpty();
    }
    for (int i = 0; i < kWorkRows; ++i)
    {
        m_hours[i].SetEmpty();
        m_workPrice[i].SetEmpty();
        m_workSum[i].SetEmpty();
    }
    for (int i = 0; i < kAdvanceRows; ++i)
    {
        m_offer[i].SetEmpty();
        m_invoiced[i].SetEmpty();
        m_advanceDate[i] = CPDate(EDateInit::Unset);
    }
    // The totals are emptied rather than recalculated, so a cleared block shows blanks and not
    // zeros.
    for (CBlkNum2E& n : m_totals)
        n.SetEmpty();
    m_number.SetText("");
    m_description.SetText("");
    m_salesPrice.SetEmpty();
    m_calcPrice.SetEmpty();
    NotifyParent(false);
}

// Requester type 47 gets the direct costs, materials and work, for key 1120 and the indirect cost
// with the invoiced advances for 1320. Another key gives empty values, while another requester
// gets zeros.
void CBlk009::GetReferenceValues(int requesterType, int key, CNum& a, CNum& b)
{
    if (requesterType != kType038)
    {
        a = CNum(0);
        b = CNum(0);
        return;
    }
    if (key == 1120)
    {
        a = Number(1080);
        b = Number(1150);
    }
    else if (key == 1320)
    {
        a = Number(1250);
        b = Number(1300);
    }
    else
    {
        a.SetEmpty();
        b.SetEmpty();
    }
}

// Without a match the caller's amount is left untouched, unlike the other two GetReference
// methods, so the caller must set it beforehand.
void CBlk009::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    if ((requesterType == kType017 && key == 1500) || (requesterType == kType018 && key == 1350)
        || (requesterType == kType024 && key == 1210))
    {
        // The project's whole cost at the time of asking.
        CNum2 cost(0);
        // Added from its parts, these give the same as cell 1255 after Totals: 20000 + 10000 +
        // 30000 is 60000.
        for (int id : {1080, 1250, 1150})
            cost.Add(Number(id), cost);
        a = cost;
    }
}

void CBlk009::GetReferenceText(int requesterType, int key, CBlkString& text)
{
    // Number "12" and description "Bridge" are handed over as "12 Bridge"; a pair that matches no
    // case clears the caller's text.
    if ((requesterType == kType017 && key == 1100) || (requesterType == kType018 && key == 1150)
        || (requesterType == kType038 && key == 1020) || (requesterType == kType024 && key == 1010))
        text.SetText(m_number.GetText() + " " + m_description.GetText());
    else if (requesterType == kType024 && key == 1110)
        text.SetText(AppendixNumber().GetText());
    else
        text.SetText("");
}
