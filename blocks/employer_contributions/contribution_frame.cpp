/*
 * Computes the capped percentage deductions, the month captions, and the section lists and item
 * order that the layouts share. The deduction functions run through PercentOfBase and Capped: four
 * decimals are kept until a single rounding, the cap meets a positive amount, and the sign is
 * turned last where a negative is wanted. The caption code keeps no state, since month and year
 * belong to the caller, who must pass the columns from left to right. The layout functions build
 * byte lists or reorder an item array in place.
 */
#include "blocks/employer_contributions/contribution_frame.h"

#include "blocks/blk_layout.h"

namespace
{
bool IsNegative(const CNum& n)
{
    return n.IsValue() && n.GetRaw() < 0;
}

// base x percent / 100 as four decimals; a negative operand counts as 0.
CNum4 PercentOfBase(const CNum& base, const CNum& percent)
{
    CNum4 x;
    // Tested before the sign, so an invalid percentage gives invalid even when the base is
    // negative and would otherwise give 0.
    if (base.IsInvalid() || percent.IsInvalid())
    {
        x.SetInvalidWithoutHook();
        return x;
    }
    if (IsNegative(base) || IsNegative(percent))
        return CNum4(0);
    // A percentage with two decimals fits a fraction with four: 31.42 % becomes 0.3142.
    const CNum4 p = FromPercent<4>(percent);
    return MultiplyExact<4>(base, p);
}

CNum0 Capped(const CNum& x, const CNum& cap)
{
    // Rounded before the comparison, so the result is whole kronor on either path: 2500.50 becomes
    // 2501 and a cap of 2500 then brings it to 2500.
    CNum0 r = RoundNum<0>(x);
    if (r > cap)
        r.Assign(cap, false, 0);
    return r;
}
} // namespace

CNum0 CalcCappedDeduction4(const CNum& base, const CNum& cap, const CNum& percent)
{
    return Capped(PercentOfBase(base, percent), cap);
}

CNum0 CalcCappedDeduction(const CNum& base, const CNum& cap, const CNum& percent)
{
    const CNum0 r = CalcCappedDeduction4(base, cap, percent);
    // Negated only after capping; a negative amount would never exceed a positive cap.
    return -r;
}

CNum0 CalcCappedDeduction3(const CNum& base, const CNum& cap, const CNum& percent)
{
    return CalcCappedDeduction(base, cap, percent);
}

CNum0 CalcCappedDeduction2(const CNum& base1, const CNum& base2, const CNum& cap, const CNum& percent1,
                           const CNum& percent2)
{
    const CNum4 x1 = PercentOfBase(base1, percent1);
    const CNum4 x2 = PercentOfBase(base2, percent2);
    CNum4 s;
    // The unrounded products are added and rounded once: 0.40 + 0.40 gives 1, where rounding each
    // would give 0.
    x1.Add(x2, s);
    const CNum0 r = Capped(s, cap);
    return -r;
}

std::string ShortMonthName(int month)
{
    static const char* const kNames[] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                         "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
    if (month < 1)
        return {};
    return kNames[(month - 1) % 12];
}

int FirstLabelYear(int page, int month, int year)
{
    // A page starting in July 2015 shows no year before a January, so its counter must already
    // stand at 2016.
    return page == 0 || month == 1 ? year : year + 1;
}

std::string FormatPeriodLabel(int page, bool firstColumn, int& month, int& year, EPeriodLabelOrder order)
{
    std::string yearText;
    if ((firstColumn && page == 0) || month == 1 || month == 13)
        yearText = std::to_string(year++);
    const std::string name = ShortMonthName(month);
    // 13 is kept so that the January after a December is still recognised; after it 14 wraps to 2.
    // From November 2015 the captions run "2015 Nov", " Dec", "2016 Jan", " Feb".
    if (++month > 13)
        month %= 12;
    return order == EPeriodLabelOrder::YearFirst ? yearText + " " + name : name + " " + yearText;
}

namespace
{
void AppendList(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> sections)
{
    out.insert(out.end(), sections);
    out.push_back(255);
}
} // namespace

std::vector<std::uint8_t> ContributionLayoutStyle(int pageCount)
{
    std::vector<std::uint8_t> out;
    if (pageCount == 1)
    {
        for (int i = 0; i < 3; ++i)
            AppendList(out, {});
    }
    else
    {
        // The frame (200) on every body but the last; two pages have one
        // body before the last, any other count two.
        const int framed = pageCount == 2 ? 1 : 2;
        // Three lists per page, so two pages give six lists and three pages give nine, before the
        // closing 0.
        for (int p = 0; p < framed; ++p)
        {
            AppendList(out, {});
            AppendList(out, {200});
            AppendList(out, {});
        }
        for (int i = 0; i < 3; ++i)
            AppendList(out, {});
    }
    out.push_back(0);
    return out;
}

std::vector<std::uint8_t> ContributionPrintStyle(int pageCount, bool printCentre)
{
    if (pageCount != 2 && pageCount != 3)
        return ContributionLayoutStyle(pageCount);
    std::vector<std::uint8_t> out;
    if (printCentre)
    {
        AppendList(out, {119, 127});
        AppendList(out, {119, 127, 200});
        AppendList(out, {119, 127});
        AppendList(out, {119, 127});
        // With three pages this is the fifth list, the second page's body in header, body, footer
        // order.
        if (pageCount == 3)
            AppendList(out, {200});
        for (int i = 0; i < 4; ++i)
            AppendList(out, {127, 119});
    }
    else
    {
        AppendList(out, {119});
        AppendList(out, {119, 200});
        AppendList(out, {119});
        AppendList(out, {119});
        if (pageCount == 3)
            AppendList(out, {200});
        for (int i = 0; i < 4; ++i)
            AppendList(out, {119});
    }
    out.push_back(0);
    return out;
}

void OrderItemsByColumn(BlkLayoutItem* items, int count, const std::vector<SContributionBand>& bands,
                        const int (&columnIds)[6], int stopId, bool columnIdBeforeStop)
{
    if (!items || count < 30)
        return;
    // Without a stop item the bands search the whole layout.
    int stop = count;
    for (int i = 0; i < count; ++i)
        if (items[i].cell == stopId)
        {
            stop = i;
            break;
        }
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    std::vector<BlkLayoutItem> ordered;
    ordered.reserve(static_cast<std::size_t>(count));
    auto take = [&](int i) {
        taken[static_cast<std::size_t>(i)] = true;
        ordered.push_back(items[i]);
    };
    // An item is marked when taken, so overlapping bands cannot duplicate it, and items within a
    // band keep their relative order.
    for (int k = 0; k < 6; ++k)
    {
        for (const SContributionBand& band : bands)
            for (int i = 0; i < stop; ++i)
            {
                const int cell = items[i].cell;
                if (!taken[static_cast<std::size_t>(i)] && cell >= band.start[k] && cell < band.start[k] + band.width)
                    take(i);
            }
        const int end = columnIdBeforeStop ? stop : count;
        for (int i = 0; i < end; ++i)
            if (!taken[static_cast<std::size_t>(i)] && items[i].cell == columnIds[k])
                take(i);
    }
    for (int i = 0; i < count; ++i)
        if (!taken[static_cast<std::size_t>(i)])
            take(i);
    // Copied back only now, because the passes above still read the original order; every item was
    // taken exactly once, so `ordered` holds `count` items.
    for (int i = 0; i < count; ++i)
        items[i] = ordered[static_cast<std::size_t>(i)];
}
