/*
 * Fills the two template lists held in the shared state, balance sheet and income statement, from
 * files, and keeps their account rows in step with the account register. Reading a template also
 * writes rounding row ids into that state, so code that only tries a file out saves the ids first
 * and puts them back. Account rows are derived data: after a list is filled or its intervals
 * change, RebuildAccountRows drops them and makes them again. The same lists are saved and loaded
 * as a closing's side files, and a closing's own texts can be carried into newly loaded templates
 * by taking copies before the load and merging them after it.
 */
#include "report/templates/template_loading.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "report/templates/account_intervals.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
// Texts for the user, passed through Fill with the file name first. The exception is
// kOfferDefaultsId, which is appended as it is to a problem text.
constexpr int kMissingFileId = 22700;
constexpr int kDamagedLineId = 22701;
constexpr int kIncompleteFileId = 22702;
constexpr int kNoRowsId = 22703;
constexpr int kOfferDefaultsId = 22704;
constexpr int kDuplicateIdsId = 22705;
constexpr int kDefaultsUnreadableId = 22706;

// Each value replaces the first "%s" still in the text, so "%s: %s" with "a.mal" and "5, 7" gives
// "a.mal: 5, 7". Values beyond the last placeholder are dropped, and a placeholder without a given
// value becomes empty.
std::string Fill(std::string text, const std::string& a, const std::string& b = std::string(),
                 const std::string& c = std::string())
{
    for (const std::string* value : {&a, &b, &c})
    {
        const size_t at = text.find("%s");
        if (at == std::string::npos)
            break;
        text.replace(at, 2, *value);
    }
    return text;
}

// Returns the state's own list, not a copy. RebuildAccountRows recognises the balance sheet by
// this address.
CBrRrTreeNodePtrList& ListOf(bool balanceSheet)
{
    return balanceSheet ? BrRr().balanceSheet : BrRr().incomeStatement;
}

// The headings with intervals, in list order, with their ranges read once
// (as IntervalsContainAccount reads them: up to the first malformed item).
struct CHeadingRanges
{
    // Borrowed from the list, so an entry is usable only while that row lives.
    CBrRrMallNodeInfo* row;
    int index; // in the list
    // Both ends are inclusive; a single account is a range with equal ends.
    std::vector<std::pair<int, int>> ranges;
};

// An item is either four characters or ten with ".." in the middle. Taking the first and last four
// characters serves both: "1910" gives 1910 to 1910, and "1000..1999" gives 1000 to 1999.
std::vector<CHeadingRanges> CollectHeadingRanges(const CBrRrTreeNodePtrList& list)
{
    std::vector<CHeadingRanges> headings;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = list.Row(i);
        if (!row->IsHeading() || row->m_intervals.empty())
            continue;
        CHeadingRanges entry{row, i, {}};
        size_t at = 0;
        const std::string& text = row->m_intervals;
        // The test allows `at` to equal the size, so an empty text after a closing comma is still
        // met as an item and ends the reading. After the last real item `at` is one past the size.
        while (at <= text.size())
        {
            const size_t comma = std::min(text.find(',', at), text.size());
            std::string item = text.substr(at, comma - at);
            const size_t first = item.find_first_not_of(" \t\r\n");
            const size_t last = item.find_last_not_of(" \t\r\n");
            item = first == std::string::npos ? std::string() : item.substr(first, last - first + 1);
            // Leaves only the item loop: the heading is still kept with the ranges read so far.
            // "1910,19,2000" yields 1910 alone.
            if (item.size() != 4 && (item.size() != 10 || item.compare(4, 2, "..") != 0))
                break;
            entry.ranges.emplace_back(std::atoi(item.substr(0, 4).c_str()), std::atoi(item.substr(item.size() - 4).c_str()));
            at = comma + 1;
        }
        headings.push_back(std::move(entry));
    }
    return headings;
}

// List order decides between overlapping headings, not the narrowness of the range. The answer
// points into `headings`, which must stay unchanged while it is used.
const CHeadingRanges* HeadingFor(const std::vector<CHeadingRanges>& headings, int base)
{
    for (const CHeadingRanges& heading : headings)
        for (const auto& [low, high] : heading.ranges)
            if (low <= base && base <= high)
                return &heading;
    return nullptr;
}

// HeadingFor answered for every four-digit base account at once: each entry
// holds the first heading in list order whose ranges contain that base.
class CHeadingByBase
{
public:
    // The table covers the base accounts `first` .. `last` (within the four
    // digits); others are looked up in the ranges.
    CHeadingByBase(const std::vector<CHeadingRanges>& headings, int first, int last)
        : m_headings(headings), m_first(std::max(first, 0)), m_last(std::min(last, kLargest)),
          m_table(m_last >= m_first ? static_cast<size_t>(m_last - m_first + 1) : 0, nullptr)
    {
        // A slot is written only while it is null, so the first heading keeps it. With 1900..1999
        // on one heading and 1910 on a later one, base 1910 stays with the first. Clipping to the
        // table's bounds keeps the index valid for any range.
        for (const CHeadingRanges& heading : headings)
            for (const auto& [low, high] : heading.ranges)
                for (int base = std::max(low, m_first); base <= std::min(high, m_last); ++base)
                    if (!m_table[static_cast<size_t>(base - m_first)])
                        m_table[static_cast<size_t>(base - m_first)] = &heading;
    }
    const CHeadingRanges* operator()(int base) const
    {
        if (base >= m_first && base <= m_last)
            return m_table[static_cast<size_t>(base - m_first)];
        return HeadingFor(m_headings, base);
    }

private:
    static constexpr int kLargest = 9999;
    // Held by reference, and the table points into it: the vector must outlive this object and not
    // be resized.
    const std::vector<CHeadingRanges>& m_headings;
    int m_first, m_last;
    std::vector<const CHeadingRanges*> m_table;
};

// What is wrong with a template file as read, or an empty text.
std::string Problem(const std::string& path, const CTemplateReadInfo& info, const CBrRrTreeNodePtrList& list)
{
    // The order picks the most telling message: a damaged line is reported with its number and
    // text before a missing end is considered.
    if (!info.opened)
        return Fill(LoadResString(kMissingFileId), path);
    if (info.readError)
        return Fill(LoadResString(kDamagedLineId), path, std::to_string(info.errorLine), info.errorText);
    if (!info.sawFileEnd)
        return Fill(LoadResString(kIncompleteFileId), path);
    // End rows do not count as content, so a list holding nothing else is reported as having no
    // rows.
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.Row(i)->m_kind != kNodeEnd)
            return std::string();
    return Fill(LoadResString(kNoRowsId), path);
}
// The six ids travel by position only. CopyRoundingIds and RestoreRoundingIds must list them in
// the same order, or a restore would swap them silently.
struct CRoundingIds
{
    int ids[6];
};

CRoundingIds CopyRoundingIds()
{
    const CBrRrState& s = BrRr();
    return {{s.brRoundCur, s.brRoundPrev, s.brRoundCurOther, s.brRoundPrevOther, s.rrRoundCur, s.rrRoundPrev}};
}

void RestoreRoundingIds(const CRoundingIds& saved)
{
    CBrRrState& s = BrRr();
    int* const ids[] = {&s.brRoundCur, &s.brRoundPrev, &s.brRoundCurOther, &s.brRoundPrevOther, &s.rrRoundCur,
                        &s.rrRoundPrev};
    for (int i = 0; i < 6; ++i)
        *ids[i] = saved.ids[i];
}
} // namespace

// A combined file is tried as balance sheet and then as income statement, and the first problem
// ends the check. A single file is tried once, as the side its shown name gives, not the name in
// `path`.
std::string TemplateFileProblem(const std::string& path, const std::string& shownName, bool combined)
{
    // Read aside, as an import is: the lists and rounding rows in use stay.
    const CRoundingIds saved = CopyRoundingIds();
    std::string problem;
    for (const bool balanceSheet : {true, false})
    {
        if (!combined && balanceSheet != BalanceSheetTemplateName(shownName))
            continue;
        CBrRrTreeNodePtrList scratch;
        CTemplateReadInfo info;
        scratch.ReadTemplate(path, balanceSheet, combined, &info);
        problem = Problem(shownName, info, scratch);
        if (!problem.empty())
            break;
    }
    // Reached after a problem as well, since the loop is left with break rather than return.
    RestoreRoundingIds(saved);
    return problem;
}

// Case is ignored and the earlier of the two letter pairs wins: "k2hbbr.mal" is a balance sheet,
// "rrbr.mal" is not. A name with neither pair counts as an income statement.
bool BalanceSheetTemplateName(const std::string& name)
{
    const std::string lower = LowerText(name);
    const size_t br = lower.find("br");
    const size_t rr = lower.find("rr");
    return br != std::string::npos && (rr == std::string::npos || br < rr);
}

// The folder and name are joined without a separator, so templateFolder must already end with one.
// Only closing kind 2 takes the file names from the state.
std::string DefaultTemplatePath(bool balanceSheet)
{
    const CBrRrState& s = BrRr();
    if (s.closingKind == 2)
        return s.templateFolder + (balanceSheet ? s.defaultBrName : s.defaultRrName);
    return s.templateFolder + (balanceSheet ? "brg.mal" : "rrg.mal");
}

// `path` matters only when useDefaults is false. Outside an import the answer is 1 even if a file
// could not be read; the list is then simply left empty.
int LoadBrRrTemplates(bool useDefaults, bool loadBr, bool loadRr, const std::string& path)
{
    CBrRrState& s = BrRr();
    if (!useDefaults && !path.empty())
    {
        // An import: both sections are read aside first and the lists and
        // rounding rows change only when every asked-for section is whole.
        const CRoundingIds saved = CopyRoundingIds();
        // Index 0 is the balance sheet and 1 the income statement.
        CBrRrTreeNodePtrList read[2];
        for (bool br : {true, false})
        {
            if (!(br ? loadBr : loadRr))
                continue;
            CTemplateReadInfo info;
            CBrRrTreeNodePtrList& scratch = read[br ? 0 : 1];
            scratch.ReadTemplate(path, br, true, &info);
            const std::string problem = Problem(path, info, scratch);
            if (!problem.empty())
            {
                // The failed read, or an earlier section that was whole, may already have changed
                // the ids.
                RestoreRoundingIds(saved);
                ShowWarningBox(problem);
                return 0;
            }
        }
        // A separate loop, so that no list is touched until the reads of both sections have
        // passed.
        for (bool br : {true, false})
        {
            if (!(br ? loadBr : loadRr))
                continue;
            ListOf(br).CopyFrom(read[br ? 0 : 1]);
            if (s.checkDuplicateIds)
                CheckDuplicateRowIds(ListOf(br), path);
            RebuildAccountRows(ListOf(br));
        }
        if (s.closingOpen && !s.locked && s.onChanged)
            s.onChanged();
        return 1;
    }
    for (bool br : {true, false})
    {
        if (!(br ? loadBr : loadRr))
            continue;
        CBrRrTreeNodePtrList& list = ListOf(br);
        // Emptied before the read, so rows of the former template cannot survive a failed one.
        list.DeleteAll();
        std::string file;
        if (!useDefaults)
            file = path.empty() ? s.binFolder + (br ? "Br.bin" : "Rr.bin") : path;
        else
            file = DefaultTemplatePath(br);
        list.ReadTemplate(file, br, !useDefaults && !path.empty());
        if (s.checkDuplicateIds)
            CheckDuplicateRowIds(list, file);
    }
    // Stored balance sheets from older closings are brought up to date here; defaults are not.
    // Version 38 goes through both steps, version 40 only the second, and version 45 or -1
    // neither.
    if (!useDefaults && s.fileVersion != -1 && loadBr)
    {
        CBrRrTreeNodePtrList& br = s.balanceSheet;
        if (s.fileVersion < 39)
        {
            // Gives the first top-level row a page break at level 1, at the end of its section,
            // and stops there. The section end lies before trailing sums, so the break can land
            // just ahead of the assets sum, where the next step picks it up.
            for (int i = 0; i < br.GetCount(); ++i)
            {
                if (br.Row(i)->m_level != 0)
                    continue;
                auto pageBreak = std::make_unique<CBrRrMallNodeInfo>();
                pageBreak->m_kind = kNodePageBreak;
                pageBreak->m_level = br.Row(i)->m_level + 1;
                pageBreak->m_id = br.NewId();
                pageBreak->m_expanded = 1;
                br.InsertAtSectionEnd(std::move(pageBreak), br.Row(i));
                break;
            }
        }
        if (s.fileVersion < 45)
        {
            // Starts at 1 because the row before the sum is looked at. Only the first matching
            // level 1 sum is considered, whether or not anything is moved.
            for (int i = 1; i < br.GetCount(); ++i)
            {
                CBrRrMallNodeInfo* sum = br.Row(i);
                if (sum->m_kind != kNodeSum || sum->m_level != 1 || !TextEqualsNoCase(sum->m_text, "SUMMA TILLGÅNGAR"))
                    continue;
                CBrRrMallNodeInfo* before = br.Row(i - 1);
                // The break is moved only when something follows the sum.
                if (i + 1 < br.GetCount() && before->m_kind == kNodePageBreak && before->m_level == 1)
                {
                    std::unique_ptr<CNodeInfo> moved;
                    // Ownership passes to `moved` instead of the row being deleted. The removal
                    // shifts the indexes, so the insertion goes by the `sum` pointer and not by i.
                    br.RemoveNode(before, false, &moved);
                    br.InsertAfter(std::move(moved), sum);
                }
                break;
            }
        }
    }
    // Done after the version steps, so that account rows are placed in the final structure.
    if (loadBr)
        RebuildAccountRows(s.balanceSheet);
    if (loadRr)
        RebuildAccountRows(s.incomeStatement);
    if (s.closingOpen && !s.locked && s.onChanged)
        s.onChanged();
    return 1;
}

std::string FindDuplicateRowIds(const CBrRrTreeNodePtrList& list)
{
    std::map<int, int> seen;
    std::string text;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const int id = list.Row(i)->m_id;
        // Rows with id 0 may be many and are not duplicates of each other.
        if (id == 0)
            continue;
        // The count is tested as it was before this row, so a first occurrence adds nothing and
        // each further one adds the id again.
        if (seen[id]++ > 0)
            text += (text.empty() ? "" : ", ") + std::to_string(id);
    }
    return text;
}

// Only informs the user; the rows and their ids are left as they are.
void CheckDuplicateRowIds(const CBrRrTreeNodePtrList& list, const std::string& name)
{
    const std::string ids = FindDuplicateRowIds(list);
    if (!ids.empty())
        ShowInfoBox(Fill(LoadResString(kDuplicateIdsId), name, ids));
}

void RemoveAccountRows(CBrRrTreeNodePtrList& list)
{
    // One pass over the list rather than one removal (and shift) per row.
    std::vector<std::unique_ptr<CNodeInfo>> rows = list.TakeAll();
    // Rows not moved back are destroyed with the vector, so pointers to account rows are invalid
    // afterwards. The other rows only change hands, and pointers to headings stay good.
    for (auto& row : rows)
        if (row->m_kind != kNodeDocument)
            list.Append(std::move(row));
}

namespace
{
// An account row under a heading of `level`: "<account> <name>", the name
// that of `konto` (the register's account of that number, or null).
std::unique_ptr<CBrRrMallNodeInfo> MakeAccountRow(int level, int account, const CKonto* konto, int signCondition,
                                                  int id)
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_kind = kNodeDocument;
    row->m_level = level + 1;
    char digits[16];
    // to_chars writes no terminating zero, so the length is needed below. Account 1910 named
    // "Kassa" becomes "1910 Kassa"; without a register entry or name it is just "1910".
    const size_t length = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, account).ptr - digits);
    if (konto && !konto->m_namn.empty())
    {
        row->m_text.reserve(length + 1 + konto->m_namn.size());
        row->m_text.assign(digits, length);
        row->m_text += ' ';
        row->m_text += konto->m_namn;
    }
    else
        row->m_text.assign(digits, length);
    row->m_id = id;
    row->m_signCondition = signCondition;
    row->m_shown = 0;
    row->m_expanded = 1;
    return row;
}

// Looks the account up by number for callers that have no register entry at hand. Without a
// register the row shows the number alone.
std::unique_ptr<CBrRrMallNodeInfo> MakeAccountRow(int level, int account, int signCondition, int id)
{
    const CKontoHanterare* accounts = BrRr().accounts;
    return MakeAccountRow(level, account, accounts ? accounts->FindKonto(account) : nullptr, signCondition, id);
}

void AddAccountRowWithId(CBrRrTreeNodePtrList& list, CBrRrMallNodeInfo& heading, int account, int signCondition,
                         int id)
{
    list.InsertAtSectionEnd(MakeAccountRow(heading.m_level, account, signCondition, id), &heading);
}
} // namespace

void AddAccountRow(CBrRrTreeNodePtrList& list, CBrRrMallNodeInfo& heading, int account, int signCondition)
{
    AddAccountRowWithId(list, heading, account, signCondition, list.NewId());
}

// Rows are first decided in register order, then inserted either one by one or in a single pass.
// Both ways must give the same rows, ids and order.
void RebuildAccountRows(CBrRrTreeNodePtrList& list)
{
    // Told by address: a copy of the balance sheet would be handled as an income statement.
    const bool balanceSheet = &list == &BrRr().balanceSheet;
    const bool wronglyMapped = BrRr().anyWronglyMappedAccount && BrRr().anyWronglyMappedAccount();
    // Normally 1000 to 2999 for the balance sheet and 3000 to 8999 for the income statement. With
    // a wrongly mapped account both lists take 1000 to 8999, so such an account can still find a
    // heading on either side.
    const int low = balanceSheet || wronglyMapped ? 1000 : 3000;
    const int high = balanceSheet && !wronglyMapped ? 2999 : 8999;
    // Comes before the register test, so without a register the list ends up with no account rows.
    // It must also precede CollectHeadingRanges, whose indexes refer to the list without them.
    RemoveAccountRows(list);
    const CKontoHanterare* accounts = BrRr().accounts;
    if (!accounts)
        return;
    const auto inRange = [&](int base) { return base >= low && base <= high; };
    const std::vector<CHeadingRanges> headings = CollectHeadingRanges(list);
    const CHeadingByBase headingFor(headings, low, high);
    // Every account's rows by heading, in register order.
    struct CPlacement
    {
        const CHeadingRanges* heading;
        const CKonto* konto; // as FindKonto gives it for the account
        int account, signCondition;
    };
    std::vector<CPlacement> order;
    order.reserve(accounts->GetKonton().size());
    for (const auto& konto : accounts->GetKonton())
    {
        // An account numbered 0 is never found by its number.
        const CKonto* found = konto->m_nummer != 0 ? konto.get() : nullptr;
        // A base account outside the list's range, or in no heading's intervals, gets no row.
        const auto place = [&](int base, int signCondition) {
            if (const CHeadingRanges* heading = inRange(base) ? headingFor(base) : nullptr)
                order.push_back({heading, found, konto->m_nummer, signCondition});
        };
        // An account with a credit base can get two rows, one per base: condition 1 under the
        // ordinary base's heading and 2 under the credit base's. With a single base the condition
        // is 0.
        if (konto->m_baskontoKredit != 0)
        {
            place(konto->m_baskonto, 1);
            place(konto->m_baskontoKredit, 2);
        }
        else
            place(konto->m_baskonto, 0);
    }
    // The ids NewId would give one row after the other: a row added to one
    // of the global lists raises the next id by one.
    const bool global = &list == &BrRr().balanceSheet || &list == &BrRr().incomeStatement;
    int nextId = list.NewId();
    const auto takeId = [&] {
        const int id = nextId;
        // For other lists the same id is handed out each time. The unsigned addition avoids signed
        // overflow at the largest id.
        if (global)
            nextId = static_cast<int>(static_cast<unsigned>(nextId) + 1u);
        return id;
    };

    // Where a heading's rows go: after the last row of its sub-tree that is
    // not a trailing sum, line, empty row or page break. When no heading that
    // receives rows lies inside another one, the rows of one heading never
    // move those of another, and the list is rebuilt in one pass.
    const size_t count = static_cast<size_t>(list.GetCount());
    std::vector<char> receives(count, 0);
    for (const CPlacement& entry : order)
        receives[static_cast<size_t>(entry.heading->index)] = 1;
    std::vector<int> endOf(count, -1); // by heading index
    bool nested = false;
    // Stops once nesting is found; endOf is then incomplete, but the one-by-one path does not use
    // it.
    for (int i = 0; i < list.GetCount() && !nested; ++i)
    {
        if (!receives[static_cast<size_t>(i)])
            continue;
        const CNodeInfo* row = list.GetAt(i);
        // Starting at the heading itself means that one without sub-rows gets its accounts
        // directly after it.
        int end = i;
        for (int j = i + 1; j < list.GetCount(); ++j)
        {
            const CNodeInfo* next = list.GetAt(j);
            if (next->m_kind == kNodeEnd || next->m_level <= row->m_level)
                break;
            if (receives[static_cast<size_t>(j)])
                nested = true;
            end = j;
        }
        // With the heading at 4, a text row at 5, a sum at 6 and a line at 7, `end` goes back from
        // 7 to 5, and the accounts land above the sum. It never passes the heading.
        while (end > i)
        {
            const int kind = list.GetAt(end)->m_kind;
            if (kind != kNodeSum && kind != kNodeRule && kind != kNodeEmptyRow && kind != kNodePageBreak)
                break;
            --end;
        }
        endOf[static_cast<size_t>(i)] = end;
    }
    if (nested)
    {
        // Each insertion finds the section end anew, counting the rows added before it. Only the
        // heading's row pointer is used, since its index is outdated after the first insertion.
        for (const CPlacement& entry : order)
            AddAccountRowWithId(list, *entry.heading->row, entry.account, entry.signCondition, takeId());
        return;
    }
    // The new rows grouped by the list index they follow, in register order
    // within a group: first[i] .. first[i + 1] are those after row i, and
    // placed[k] the placement (and so the id) of the k-th new row. The rows
    // are made in list order, so the passes over the list walk them as they
    // were allocated.
    std::vector<int> first(count + 1, 0);
    // Counts are stored one place ahead so that the running sum turns them into starts. With three
    // rows, two new ones after row 0 and one after row 2, the counts 0, 2, 0, 1 become 0, 2, 2, 3:
    // row 0 owns 0 and 1, row 1 none, row 2 owns 2.
    for (const CPlacement& entry : order)
        ++first[static_cast<size_t>(endOf[static_cast<size_t>(entry.heading->index)]) + 1];
    for (size_t i = 0; i < count; ++i)
        first[i + 1] += first[i];
    // A moving write position per group; `first` itself must stay intact for the final pass.
    std::vector<int> next(first.begin(), first.end() - 1);
    std::vector<std::pair<int, int>> placed(order.size()); // placement, id
    // Ids are taken here, in register order, to match the one-by-one path. Taking them while the
    // rows are made below would number them in list order.
    for (size_t p = 0; p < order.size(); ++p)
        placed[static_cast<size_t>(next[static_cast<size_t>(endOf[static_cast<size_t>(order[p].heading->index)])]++)] =
            {static_cast<int>(p), takeId()};
    // The headings in `order` stay valid, because the row objects are only handed from the list to
    // this vector and back.
    std::vector<std::unique_ptr<CNodeInfo>> rows = list.TakeAll();
    list.Reserve(rows.size() + placed.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        list.Append(std::move(rows[i]));
        for (int k = first[i]; k < first[i + 1]; ++k)
        {
            const auto [p, id] = placed[static_cast<size_t>(k)];
            const CPlacement& entry = order[static_cast<size_t>(p)];
            list.Append(MakeAccountRow(entry.heading->row->m_level, entry.account, entry.konto, entry.signCondition, id));
        }
    }
}

void CBrRrSideFile::Clear()
{
    ListOf(m_balanceSheet).DeleteAll();
}

bool CBrRrSideFile::Write(CPCacheFile& file)
{
    CBrRrState& s = BrRr();
    // Refreshed before FormatTemplate runs, so the state holds the current tag while the text is
    // made.
    if (s.digitalTemplateTag)
        s.taxonomyTag = s.digitalTemplateTag();
    const std::string bytes = ListOf(m_balanceSheet).FormatTemplate();
    return file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) && file.IsOk();
}

// The list is emptied before anything is read, so a false answer leaves it empty. A negative
// version is not taken as an old closing and the file is read.
bool CBrRrSideFile::Load(const std::string& path, int fileVersion)
{
    CBrRrState& s = BrRr();
    if (s.beforeRead)
        s.beforeRead(path, fileVersion);
    CBrRrTreeNodePtrList& list = ListOf(m_balanceSheet);
    list.DeleteAll();
    // Older closings keep their templates in the old tree, which the
    // conversion after reading turns into lists.
    if (fileVersion >= 0 && fileVersion < 33)
        return true;
    // Read aside; the list takes the rows only when the file is whole.
    CBrRrTreeNodePtrList scratch;
    CTemplateReadInfo info;
    scratch.ReadTemplate(path, m_balanceSheet, false, &info);
    std::string problem = Problem(path, info, scratch);
    if (problem.empty())
    {
        list.CopyFrom(scratch);
        if (s.checkDuplicateIds)
            CheckDuplicateRowIds(list, path);
        RebuildAccountRows(list);
        return true;
    }
    // Anything but Yes fails the load, with the list still empty.
    if (AskWarningBox(problem + LoadResString(kOfferDefaultsId), MB_YESNO) != IDYES)
        return false;
    const std::string defaults = DefaultTemplatePath(m_balanceSheet);
    CBrRrTreeNodePtrList fallback;
    fallback.ReadTemplate(defaults, m_balanceSheet, false, &info);
    if (!Problem(defaults, info, fallback).empty())
    {
        ShowWarningBox(Fill(LoadResString(kDefaultsUnreadableId), defaults));
        return false;
    }
    list.CopyFrom(fallback);
    RebuildAccountRows(list);
    // The list now holds the defaults rather than what the file held, so the change is announced;
    // an ordinary load does not call this.
    if (s.onChanged)
        s.onChanged();
    return true;
}

bool InstallBrRrSideFiles(CClosingHooks& hooks)
{
    // Static, because the hooks keep plain pointers to these objects after the function returns.
    static CBrRrSideFile balanceSheet(true);
    static CBrRrSideFile incomeStatement(false);
    for (IClosingSideFile* file : {static_cast<IClosingSideFile*>(&balanceSheet), static_cast<IClosingSideFile*>(&incomeStatement)})
    {
        bool present = false;
        // All slots are searched before one is filled, so a repeated call adds nothing even if a
        // free slot precedes the one in use.
        for (IClosingSideFile* slot : hooks.sideFiles)
            present = present || slot == file;
        if (present)
            continue;
        bool placed = false;
        for (IClosingSideFile*& slot : hooks.sideFiles)
            if (!slot)
            {
                slot = file;
                placed = true;
                break;
            }
        if (!placed)
            return false;
    }
    return true;
}

void TakeEarlierTemplates(CEarlierTemplates& earlier)
{
    // Reading a template notes its rounding rows in the state: the defaults
    // read aside must leave the closing's as they are.
    const CRoundingIds saved = CopyRoundingIds();
    // Both the lists and the state's default names must still be the earlier ones when this runs,
    // as DefaultTemplatePath reads the names now.
    for (bool br : {true, false})
    {
        const int side = br ? 0 : 1;
        earlier.rows[side].CopyFrom(ListOf(br));
        // Clears what a reused `earlier` may hold, so a default that cannot be read leaves no old
        // rows to compare with.
        earlier.defaults[side].DeleteAll();
        earlier.defaults[side].ReadTemplate(DefaultTemplatePath(br), br, false);
    }
    RestoreRoundingIds(saved);
}

CBrRrMallNodeInfo* FindCounterpartRow(const CBrRrTreeNodePtrList& list, const CBrRrMallNodeInfo& row)
{
    // A row with an element name is never matched by id, even when no row has that name.
    if (!row.m_elementName.empty())
        return list.FindRowByElementName(row.m_elementName);
    CBrRrMallNodeInfo* found = list.FindRowById(row.m_id);
    // An equal id is not enough: the kind must agree and the found row must be nameless too, or a
    // heading could take the text of an unrelated row.
    if (found && found->m_kind == row.m_kind && found->m_elementName.empty())
        return found;
    return nullptr;
}

// Compares three versions of each heading and sum. If the default said "Kassa och bank" and the
// closing says "Kassa", the loaded row becomes "Kassa"; if the closing still has the default text,
// the loaded text stays.
int CarryOwnTemplateRows(CBrRrTreeNodePtrList& loaded, const CBrRrTreeNodePtrList& earlier,
                         const CBrRrTreeNodePtrList& earlierDefaults)
{
    int changed = 0;
    for (int i = 0; i < loaded.GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = loaded.Row(i);
        if (!row->IsHeading() && row->m_kind != kNodeSum)
            continue;
        const CBrRrMallNodeInfo* own = FindCounterpartRow(earlier, *row);
        // Looked up from the closing's own row rather than the loaded one, so the text is compared
        // with the default it came from.
        const CBrRrMallNodeInfo* standard = own ? FindCounterpartRow(earlierDefaults, *own) : nullptr;
        if (!standard)
            continue;
        bool rowChanged = false;
        const auto take = [&rowChanged](std::string& target, const std::string& ownText, const std::string& standardText) {
            // The first test finds a change by the user, including a text that was emptied. The
            // second keeps rows that already agree out of the count.
            if (ownText != standardText && target != ownText)
            {
                target = ownText;
                rowChanged = true;
            }
        };
        take(row->m_text, own->m_text, standard->m_text);
        take(row->m_english, own->m_english, standard->m_english);
        if (row->IsHeading())
            take(row->m_intervals, own->m_intervals, standard->m_intervals);
        changed += rowChanged ? 1 : 0;
    }
    return changed;
}

int CarryEarlierTemplates(const CEarlierTemplates& earlier)
{
    CBrRrState& s = BrRr();
    int changed = 0;
    for (bool br : {true, false})
    {
        const int side = br ? 0 : 1;
        const int rows = CarryOwnTemplateRows(ListOf(br), earlier.rows[side], earlier.defaults[side]);
        // The carried intervals may send accounts to other headings, so the account rows made at
        // load time cannot be kept.
        if (rows > 0)
            RebuildAccountRows(ListOf(br));
        changed += rows;
    }
    // Called once after both lists are finished, so a listener sees neither half done.
    if (changed > 0 && s.closingOpen && !s.locked && s.onChanged)
        s.onChanged();
    return changed;
}
