/*
 * Splits an old single template tree into balance sheet and income statement lists, and gives the
 * global lists their English texts. The conversion edits both lists in place, and its steps depend
 * on their order: the old account rows must survive until step 7 has traced them to rows of the
 * default templates, and only then are the account rows rebuilt from the headings' new intervals.
 * The raw row pointers collected on the way point into the two lists and the scratch list, so none
 * of these may lose rows in between. Both parts of the code take folders, accounts and lists from
 * the state behind BrRr().
 */
#include "report/templates/template_upgrade.h"

#include <algorithm>
#include <map>
#include <memory>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "report/templates/account_intervals.h"
#include "report/templates/row_lookups.h"
#include "report/templates/template_loading.h"
#include "util/file/sie_file.h"
#include "util/value/char_case.h"

namespace
{
// Stops at the first character that is not a digit, so "1910 Kassa" gives 1910, while an empty
// text or one with a leading blank gives 0. The limit on n ends the loop after nine digits at the
// latest, which keeps the result within int.
int LeadingNumber(const std::string& text)
{
    int n = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9' || n > 99999999)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::unique_ptr<CBrRrMallNodeInfo> MakeEndRow()
{
    auto end = std::make_unique<CBrRrMallNodeInfo>();
    end->m_kind = kNodeEnd;
    end->m_level = 0;
    end->m_id = 0;
    end->m_signCondition = 0;
    end->m_expanded = 1;
    return end;
}

// An empty list gets an end row too, so the look at br.Row(0) after this call has a row to read.
void EnsureEndRow(CBrRrTreeNodePtrList& list)
{
    if (list.IsEmpty() || list.GetLast()->m_kind != kNodeEnd)
        list.Append(MakeEndRow());
}

bool IsResultGroupText(const std::string& text)
{
    for (const char* group : {"Rörelsens intäkter", "Rörelsens kostnader", "Resultat från finansiella poster",
                              "Tamrellsdispositioner"})
        if (TextEqualsNoCase(text, group))
            return true;
    return false;
}

// The base account an old account row stands for; 0 drops the row.
int OldRowBaseAccount(const CBrRrMallNodeInfo& row, const CKopplingsTabellData* table)
{
    CKontoHanterare* accounts = BrRr().accounts;
    if (!accounts)
        return 0;
    if (row.m_signCondition == 0)
        return accounts->GetBaskontoOfItem(row.m_text, 0);
    const int account = LeadingNumber(row.m_text);
    CKonto* konto = account >= 1000 && account <= 9999 ? accounts->FindKonto(account) : nullptr;
    if (!konto || !table)
        return 0;
    // An account without a base account counts as its own when its main account number lies in
    // 9000-9999.
    int base = konto->m_baskonto;
    if (base == 0 && GetMainAccountNumber(account) >= 9000 && GetMainAccountNumber(account) <= 9999)
        base = account;
    // The account's base account must be one of the pair in the table. With base 1630 and the pair
    // 1630/2510 the row stays, and sign condition 1 gives 1630, any other nonzero one 2510. With
    // base 1650 it is dropped.
    int first = -1, second = -1;
    if (!table->GetKoppladeBaskonton(account, first, second) || (first == -1 && second == -1) ||
        (base != first && base != second))
        return 0;
    // Not only a lookup: the account object itself takes over the table's pair and its field
    // codes, so the change outlasts the conversion.
    konto->m_baskonto = first;
    konto->m_baskontoKredit = second;
    table->GetBaskontoSru(first, konto->m_faltkod1, konto->m_faltkod2);
    table->GetBaskontoSru(second, konto->m_faltkod1Kredit, konto->m_faltkod2Kredit);
    return row.m_signCondition == 1 ? first : second;
}

// Walks the old rows while remembering the latest heading, and files that heading under the
// default row that holds each account's base account. Account rows before the first heading are
// passed over. The results add up over calls, so one default row can collect headings from both
// lists.
void CollectHeadingsOfDefaults(const CBrRrTreeNodePtrList& old, const CBrRrTreeNodePtrList& defaults,
                               const CKopplingsTabellData* table,
                               std::map<CBrRrMallNodeInfo*, std::vector<CBrRrMallNodeInfo*>>& byDefault,
                               std::vector<CBrRrMallNodeInfo*>& order)
{
    CBrRrMallNodeInfo* heading = nullptr;
    for (int i = 0; i < old.GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = old.Row(i);
        if (row->IsHeading())
            heading = row;
        if (row->m_kind != kNodeDocument || !heading)
            continue;
        const int base = OldRowBaseAccount(*row, table);
        CBrRrMallNodeInfo* target = base ? FindRowForAccount(defaults, base) : nullptr;
        if (!target)
            continue;
        auto& headings = byDefault[target];
        // The map is sorted by pointer address, which can differ from run to run; this list keeps
        // the default rows in the order they were first met.
        if (headings.empty())
            order.push_back(target);
        // Many accounts under one heading may lead to the same default row. Without this test a
        // lone heading would look like several and lose the whole interval.
        if (std::find(headings.begin(), headings.end(), heading) == headings.end())
            headings.push_back(heading);
    }
}
} // namespace

void ConvertOldTemplateTree(CBrRrTreeNodePtrList& br, CBrRrTreeNodePtrList& rr, CMallLista& scratch,
                            const CKopplingsTabellData* table)
{
    // 1. The income statement's section goes to its own list.
    MoveIncomeStatementSection(br, rr);
    // 2. Level-1 rules of the balance sheet go.
    for (int i = 0; i < br.GetCount() && br.Row(i)->m_kind != kNodeEnd;)
    {
        // The index stays after a removal, because the next row has then moved into its place.
        if (br.Row(i)->m_kind == kNodeRule && br.Row(i)->m_level == 1)
            br.RemoveNode(br.Row(i), true);
        else
            ++i;
    }
    // 3, 4. End rows; the old top row goes.
    EnsureEndRow(br);
    EnsureEndRow(rr);
    if (br.Row(0)->m_kind == kNodeRoot)
        br.RemoveNode(br.Row(0), true);
    // 5. One level up.
    for (int i = 0; i < br.GetCount(); ++i)
    {
        CBrRrMallNodeInfo& row = *br.Row(i);
        if (row.m_level == 1 && row.m_kind == kNodeFolder)
            row.m_kind = kNodeRoot;
        // Sums at level 0 or 1 stay where they are; a row at level 3 goes to 2. The kind is
        // changed above, while the level still has its old value.
        if (!(row.m_kind == kNodeSum && (row.m_level == 0 || row.m_level == 1)))
            --row.m_level;
    }
    // 6. The interval prefixes "A+" / "C" become the asset-side mark.
    for (CBrRrTreeNodePtrList* list : {&br, &rr})
        for (int i = 0; i < list->GetCount(); ++i)
        {
            CBrRrMallNodeInfo& row = *list->Row(i);
            const size_t at = row.m_intervals.find_first_not_of(' ');
            if (at != std::string::npos)
            {
                // "A+100" sets the mark, "A100" and "C200" clear it, and a text that starts with
                // anything else leaves it as it was. Leading blanks do not matter.
                const char c = row.m_intervals[at];
                if (c == 'A' || c == 'a' || c == 'C' || c == 'c')
                    row.m_assetSide = row.m_intervals.compare(at, 2, "A+") == 0 ||
                                      row.m_intervals.compare(at, 2, "a+") == 0;
            }
            // Cleared in every row, since step 7 appends to what it finds here.
            row.m_intervals.clear();
        }
    // 7. Intervals from the default headings.
    const CBrRrState& s = BrRr();
    const std::string folder = s.templateFolder;
    // The caller's list may hold rows from earlier use, and these would otherwise take part in the
    // account search.
    scratch.DeleteAll();
    scratch.ReadTemplate(folder + (s.closingKind == 2 ? "br.Mal" : "brg.mal"), true, false);
    scratch.ReadTemplate(folder + (s.closingKind == 2 ? "rr.Mal" : "rrg.mal"), false, false);
    for (CBrRrTreeNodePtrList* list : {&br, &rr})
        for (int i = 0; i < list->GetCount(); ++i)
            list->Row(i)->m_subHeading = IsResultGroupText(list->Row(i)->m_text) ? 1 : 0;
    std::map<CBrRrMallNodeInfo*, std::vector<CBrRrMallNodeInfo*>> byDefault;
    std::vector<CBrRrMallNodeInfo*> order;
    // Both lists are gathered before any interval is handed out, as the number of headings per
    // default row decides how it is shared.
    CollectHeadingsOfDefaults(br, scratch, table, byDefault, order);
    CollectHeadingsOfDefaults(rr, scratch, table, byDefault, order);
    const CKontoHanterare* accounts = s.accounts;
    for (CBrRrMallNodeInfo* target : order)
    {
        const std::vector<CBrRrMallNodeInfo*>& headings = byDefault[target];
        // A lone heading takes the whole interval text. If an earlier default row gave it
        // "1000-1099", a second one with "1200-1299" makes it "1000-1099,1200-1299".
        if (headings.size() == 1)
        {
            CBrRrMallNodeInfo& heading = *headings.front();
            heading.m_intervals =
                heading.m_intervals.empty() ? target->m_intervals : heading.m_intervals + "," + target->m_intervals;
            continue;
        }
        // Several headings share this default row, so the whole interval would put the same
        // accounts under each of them. They get single base accounts instead, taken from their own
        // account rows.
        for (CBrRrMallNodeInfo* heading : headings)
        {
            CBrRrTreeNodePtrList& list = br.IndexOf(heading) >= 0 ? br : rr;
            for (int i = list.IndexOf(heading) + 1; i < list.GetCount(); ++i)
            {
                const CBrRrMallNodeInfo& row = *list.Row(i);
                if (row.m_kind == kNodeEnd || row.m_level <= heading->m_level)
                    break;
                // Rows deeper down belong to a nearer heading and are counted there.
                if (list.GetParent(&row) != heading || !accounts)
                    continue;
                const int base = accounts->GetBaskonto(LeadingNumber(row.m_text), row.m_signCondition);
                if (base >= 1000 && base <= 9999)
                    heading->m_intervals = AddIntervalAccount(heading->m_intervals, base);
            }
        }
    }
    // 8.
    RebuildAccountRows(br);
    RebuildAccountRows(rr);
}

void FillEnglishRowTexts()
{
    const auto readMap = [](const std::string& path) {
        std::map<std::string, std::string> texts;
        CSieFile file(true);
        if (!file.OpenRead(path))
            return texts;
        std::string line;
        while (file.ReadLine(line))
        {
            const int index = CSieFile::GetItemIndex(line, "RUBRIK\tSUMMA");
            if (index != 0 && index != 1)
                continue;
            const std::string swedish = UnescapeTemplateText(CSieFile::GetField(line, 1));
            // When a Swedish text occurs twice in the file, the later line wins.
            if (!swedish.empty())
                texts[swedish] = UnescapeTemplateText(CSieFile::GetField(line, 2));
        }
        return texts;
    };
    static const std::pair<const char*, const char*> kOldWordings[] = {
        {"Förändringar av lager av produkter i arbete, färdiga varor och pågående arbete för annans räkning",
         "Förändring av lagervaror under tillverkning, färdiga \r\nvaror och pågående arbete för annans räkning"},
        {"Ränteintäkter och liknande resultatposter", "Övriga ränteintäkter och liknande resultatposter"},
        {"Lån till aktieägare eller till aktieägare närstående", "Lån till delägare eller till delägare \r\nnärstående"},
    };
    CBrRrState& s = BrRr();
    for (const bool balanceSheet : {true, false})
    {
        const std::map<std::string, std::string> texts = readMap(DefaultTemplatePath(balanceSheet));
        CBrRrTreeNodePtrList& list = balanceSheet ? s.balanceSheet : s.incomeStatement;
        for (int i = 0; i < list.GetCount(); ++i)
        {
            CBrRrMallNodeInfo& row = *list.Row(i);
            std::string key = row.m_text;
            // The line breaks are left out only to compare with the old wordings. The key keeps
            // them, because the map is searched by exact text, breaks and case included.
            std::string bare;
            for (char c : row.m_text)
                if (c != '\r' && c != '\n')
                    bare += c;
            for (const auto& [old, current] : kOldWordings)
                if (TextEqualsNoCase(bare, old))
                    key = current;
            // A row without a match keeps the English text it had, as do all rows when the default
            // file cannot be opened.
            if (const auto found = texts.find(key); found != texts.end())
                row.m_english = found->second;
        }
    }
}
