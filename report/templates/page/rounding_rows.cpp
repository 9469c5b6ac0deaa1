/*
 * Keeps the rounding rows of the balance sheet and the income statement in step with the
 * program-wide ids that name them. A slot number picks three things here: the id in the shared
 * BrRr() state, the flag member on a row and the list that row is searched in. The dialog path
 * goes from the offered rows to the chosen ids and on to MoveSlot, while the two page commands
 * clear flags and write ids themselves. Commands on a page ask mayChange before they write, and
 * then record the change and recalculate the amounts.
 */
#include "report/templates/page/rounding_rows.h"

#include <set>

#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kMoveAssetPrevId = 22741;
constexpr int kMoveOtherPrevId = 22742;
constexpr int kMoveRrPrevId = 22743;
constexpr int kOkCancelId = 22744;
constexpr int kMovePrevId = 22745;
constexpr int kOnlyAccountRowsId = 22746;
constexpr int kRemoveBrId = 22747;
constexpr int kRemoveRrId = 22748;
constexpr int kRemovePrevTooId = 22749;
constexpr int kRemovePrevId = 22750;
constexpr int kYesNoId = 22712;

// The array follows the order of ERoundingSlot, so a reordered enum needs the same change here and
// in SlotFlag. The index is not checked: callers pass 0 to kRoundingSlots - 1, and GetRoundingSlot
// tests the range first for outside callers.
int* SlotId(int slot)
{
    CBrRrState& s = BrRr();
    int* ids[kRoundingSlots] = {&s.brRoundCur,  &s.brRoundCurOther,  &s.rrRoundCur,
                                &s.brRoundPrev, &s.brRoundPrevOther, &s.rrRoundPrev};
    return ids[slot];
}

// The asset side and the income statement share a member, m_roundCur or m_roundPrev. They do not
// collide because their rows stand in different lists. The two sides of the balance sheet share
// one list and therefore need separate members.
int CBrRrMallNodeInfo::*SlotFlag(int slot)
{
    static int CBrRrMallNodeInfo::*const flags[kRoundingSlots] = {
        &CBrRrMallNodeInfo::m_roundCur,  &CBrRrMallNodeInfo::m_roundCurOther,  &CBrRrMallNodeInfo::m_roundCur,
        &CBrRrMallNodeInfo::m_roundPrev, &CBrRrMallNodeInfo::m_roundPrevOther, &CBrRrMallNodeInfo::m_roundPrev};
    return flags[slot];
}

bool IsIncomeSlot(int slot)
{
    return slot == kSlotRrCur || slot == kSlotRrPrev;
}

CBrRrTreeNodePtrList& SlotList(int slot)
{
    return IsIncomeSlot(slot) ? BrRr().incomeStatement : BrRr().balanceSheet;
}

bool IsYes(int answer)
{
    return answer == 1;
}

// Line breaks become blanks so that a row text of several lines fits on one line of a choice list.
// Each character is replaced by itself, so "\r\n" gives two blanks.
std::string Blanks(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// Element names are compared whole and case-sensitively with a row's m_elementName. The set is
// built once, at the first call.
const std::set<std::string>& ComputedInDigitalReports()
{
    static const std::set<std::string> names = {
        "Nettoomsattning", "Rorelseresultat", "ResultatEfterFinansiellaPoster",
        "KoncessionerPatentLicenserVarumarkenLiknandeRattigheter", "HyresratterLiknandeRattigheter", "Goodwill",
        "ForskottImmateriellaAnlaggningstillgangar", "PagaendeUtvecklingsarbetenForskottImmateriellaAnlaggningstillgangar",
        "ByggnaderMark", "MaskinerAndraTekniskaAnlaggningar", "InventarierVerktygInstallationer",
        "ForbattringsutgifterAnnansFastighet", "OvrigaMateriellaAnlaggningstillgangar",
        "PagaendeNyanlaggningarForskottMateriellaAnlaggningstillgangar", "AndelarKoncernforetag",
        "FordringarKoncernforetagLangfristiga", "AndelarIntresseforetagGemensamtStyrdaForetag",
        "FordringarIntresseforetagGemensamtStyrdaForetagLangfristiga", "AgarintressenOvrigaForetag",
        "FordringarOvrigaForetagAgarintresseLangfristiga", "AndraLangfristigaVardepappersinnehav",
        "LanDelagareNarstaende", "AndraLangfristigaFordringar", "PagaendeArbetenAnnansRakningOmsattningstillgangar",
        "Aktiekapital", "EjRegistreratAktiekapital", "Uppskrivningsfond", "Reservfond", "Overkursfond",
        "BalanseratResultat", "AretsResultatEgetKapital", "PagaendeArbetenAnnansRakningKortfristigaSkulder"};
    return names;
}

// Moves one slot to a row id in its list (old row loses the flag).
void MoveSlot(int slot, int id)
{
    // The old row must lose its flag before the id is overwritten, since the id is the only way to
    // find that row. An id whose row is no longer in the list just skips the clearing.
    CBrRrTreeNodePtrList& list = SlotList(slot);
    int* current = SlotId(slot);
    if (*current > 0)
        if (auto* old = static_cast<CBrRrMallNodeInfo*>(list.FindNodeById(*current)))
            old->*SlotFlag(slot) = 0;
    if (id > 0)
        if (auto* row = static_cast<CBrRrMallNodeInfo*>(list.FindNodeById(id)))
            row->*SlotFlag(slot) = 1;
    *current = id;
}
} // namespace

int GetRoundingSlot(int slot)
{
    // A slot number out of range gives -1, the same answer as a slot without a row, so callers
    // need only test for values above 0.
    return slot >= 0 && slot < kRoundingSlots ? *SlotId(slot) : -1;
}

std::vector<std::pair<std::string, int>> OfferedRoundingRows(int slot, bool digitalClosing)
{
    std::vector<std::pair<std::string, int>> rows{{std::string(), -1}};
    const CBrRrTreeNodePtrList& list = SlotList(slot);
    const bool assetSide = slot == kSlotBrAssetCur || slot == kSlotBrAssetPrev;
    // The loop looks one row ahead, so it ends before the last row, and it also stops at the end
    // marker.
    for (int i = 0; i + 1 < list.GetCount() && list.Row(i)->m_kind != kNodeEnd; ++i)
    {
        const CBrRrMallNodeInfo& row = *list.Row(i);
        // Only the row directly below counts. A heading followed by a subheading is passed over
        // even if accounts come further down, and the subheading is then judged on its own.
        if (list.Row(i + 1)->m_kind != kNodeDocument)
            continue;
        if (!(row.IsHeading() || (row.m_kind == kNodeSum && !row.m_text.empty())))
            continue;
        // The income statement has no sides, so the side test applies to the balance sheet slots
        // alone.
        if (!IsIncomeSlot(slot) && list.IsOnAssetSide(&row) != assetSide)
            continue;
        if (digitalClosing && ComputedInDigitalReports().count(row.m_elementName))
            continue;
        rows.emplace_back(Blanks(row.m_text), row.m_id);
    }
    // The row the slot holds now stays a choice even without accounts under
    // it, so that an unchanged OK keeps it.
    const int current = GetRoundingSlot(slot);
    // An id that no longer finds a row adds nothing, so the empty choice and the rows found above
    // are all that remain.
    if (const auto* held = current > 0 ? static_cast<const CBrRrMallNodeInfo*>(list.FindNodeById(current)) : nullptr)
    {
        bool offered = false;
        for (const auto& entry : rows)
            offered = offered || entry.second == current;
        if (!offered)
            rows.emplace_back(Blanks(held->m_text), current);
    }
    return rows;
}

void ComputeRoundingDifferences(CNum2 (&differences)[kRoundingSlots])
{
    // The balance sheet is worked out on a copy, which leaves the real rows untouched. The income
    // statement has no such copy and is computed through the shared state, so whatever it needs
    // there is set and then restored.
    CBrRrState& s = BrRr();
    // The computation below uses the program-wide differences: they are put
    // back afterwards.
    const bool scaling = s.scaling;
    // The order of this array is repeated in the assignments at the end. A difference added to one
    // place must be added to the other.
    const CNum2 saved[6] = {s.diffCur, s.diffPrev, s.assetDiffCur, s.assetDiffPrev, s.otherDiffCur, s.otherDiffPrev};
    CBrRrTreeNodePtrList copy;
    copy.CopyFrom(s.balanceSheet);
    copy.CalculateBalanceSheetRoundingDifferences();
    // These totals are taken from the copy, so they have to be read after its calculation and
    // before it goes out of scope.
    differences[kSlotBrAssetCur] = copy.m_totals[4];
    differences[kSlotBrAssetPrev] = copy.m_totals[5];
    differences[kSlotBrOtherCur] = copy.m_totals[10];
    differences[kSlotBrOtherPrev] = copy.m_totals[11];
    bool curFlag = false, prevFlag = false;
    // Scaling is switched on just for this call, whatever the user has set, and put back straight
    // after. The two flags are required by the call but not used here.
    s.scaling = true;
    CalculateIncomeStatementRoundingDifference(differences[kSlotRrCur], differences[kSlotRrPrev], curFlag, prevFlag,
                                               true);
    s.scaling = scaling;
    s.diffCur = saved[0];
    s.diffPrev = saved[1];
    s.assetDiffCur = saved[2];
    s.assetDiffPrev = saved[3];
    s.otherDiffCur = saved[4];
    s.otherDiffPrev = saved[5];
}

bool ApplyRoundingChoices(const int (&chosen)[kRoundingSlots])
{
    // Both 0 and negative ids mean no row and are made equal before the comparison. A slot holding
    // 0 with -1 chosen thus counts as unchanged and raises no question.
    const auto differs = [&](int slot) {
        const int now = GetRoundingSlot(slot) > 0 ? GetRoundingSlot(slot) : -1;
        const int next = chosen[slot] > 0 ? chosen[slot] : -1;
        return now != next;
    };
    // Every question first: a declined one leaves all slots as they were.
    const std::pair<int, int> questions[] = {
        {kSlotBrAssetPrev, kMoveAssetPrevId}, {kSlotBrOtherPrev, kMoveOtherPrevId}, {kSlotRrPrev, kMoveRrPrevId}};
    // Slots for this year are moved without a question. Any answer but 1 stops here, before the
    // first MoveSlot.
    for (const auto& [slot, text] : questions)
        if (differs(slot) && PMessageBoxInfo(LoadResString(text), LoadResString(kOkCancelId), 1, 2) != 1)
            return false;
    for (int slot : {kSlotBrAssetCur, kSlotBrOtherCur, kSlotBrAssetPrev, kSlotBrOtherPrev, kSlotRrCur, kSlotRrPrev})
        if (differs(slot))
            MoveSlot(slot, chosen[slot] > 0 ? chosen[slot] : -1);
    return true;
}

bool ApplyRoundingChoicesOnPage(CBrRrMallEditor& editor, const int (&chosen)[kRoundingSlots])
{
    // An unset mayChange means that there is nothing to ask. It comes first so that a refused
    // change does not lead the user through the questions about last year.
    if (editor.mayChange && !editor.mayChange())
        return false;
    if (!ApplyRoundingChoices(chosen))
        return false;
    editor.RecordChange();
    editor.Tree().RecalculateAmounts(editor.IsBalanceSheet());
    return true;
}

bool PlacePreviousYearDifference(CBrRrMallEditor& editor)
{
    CBrRrTreeNodePtrList& list = editor.List();
    CBrRrMallNodeInfo* row = editor.Selected();
    if (!row || row->m_kind == kNodeRoot || row->m_kind == kNodeEnd)
        return false;
    // An account row cannot hold the difference, so its parent takes over. The parent may be
    // missing or be the root, which is why the same test follows again.
    if (row->m_kind == kNodeDocument)
        row = static_cast<CBrRrMallNodeInfo*>(editor.Tree().GetParentNode(row));
    if (!row || row->m_kind == kNodeRoot || row->m_kind == kNodeEnd)
        return false;
    const bool balanceSheet = editor.IsBalanceSheet();
    const bool assetSide = balanceSheet && list.IsUnderAssetSide(row);
    const int slot = !balanceSheet ? kSlotRrPrev : assetSide ? kSlotBrAssetPrev : kSlotBrOtherPrev;
    // The question appears only when the slot already has a row, since the difference would then
    // move away from it.
    if (GetRoundingSlot(slot) > 0 &&
        !IsYes(PMessageBoxInfo(LoadResString(kMovePrevId), LoadResString(kYesNoId), 1, 2)))
        return false;
    if (editor.mayChange && !editor.mayChange())
        return false;
    // The row must have an account row directly below it, the same condition OfferedRoundingRows
    // uses.
    const CNodeInfo* next = list.GetNext(row);
    if (!next || next->m_kind != kNodeDocument)
    {
        PMessageBoxWarning(LoadResString(kOnlyAccountRowsId), std::string("OK"));
        return false;
    }
    // Flags are cleared over the whole side, or the whole income statement, rather than on the old
    // row alone. This must come before the new flag is set, or it would be wiped out too. The
    // argument false selects last year.
    if (balanceSheet)
        list.ClearRoundingFlagsOfSide(false, assetSide);
    else
        list.ClearRoundingFlags(false);
    // The flag and the id are written together; one without the other would break the pairing that
    // MoveSlot relies on.
    row->*SlotFlag(slot) = 1;
    *SlotId(slot) = row->m_id;
    editor.RecordChange();
    editor.Tree().RecalculateAmounts(balanceSheet);
    return true;
}

bool RemoveRoundingDifferences(CBrRrMallEditor& editor)
{
    if (editor.mayChange && !editor.mayChange())
        return false;
    const bool balanceSheet = editor.IsBalanceSheet();
    // The balance sheet has two slots for each year and the income statement one, so the rest of
    // the method works on lists of slots.
    const std::vector<int> current =
        balanceSheet ? std::vector<int>{kSlotBrAssetCur, kSlotBrOtherCur} : std::vector<int>{kSlotRrCur};
    const std::vector<int> previous =
        balanceSheet ? std::vector<int>{kSlotBrAssetPrev, kSlotBrOtherPrev} : std::vector<int>{kSlotRrPrev};
    const auto anySet = [](const std::vector<int>& slots) {
        for (int slot : slots)
            if (GetRoundingSlot(slot) > 0)
                return true;
        return false;
    };
    bool removeCurrent = false, removePrevious = false;
    if (anySet(current))
        removeCurrent =
            IsYes(PMessageBoxInfo(LoadResString(balanceSheet ? kRemoveBrId : kRemoveRrId), LoadResString(kYesNoId), 1, 2));
    // The wording depends on the first answer: one text when this year's differences are also
    // going, another when last year's are the only ones. Last year can therefore be removed alone.
    if (anySet(previous))
        removePrevious = IsYes(
            PMessageBoxInfo(LoadResString(removeCurrent ? kRemovePrevTooId : kRemovePrevId), LoadResString(kYesNoId), 1, 2));
    CBrRrTreeNodePtrList& list = editor.List();
    if (removeCurrent)
    {
        // One call clears this year's flags in the list, and the loop then resets the ids of every
        // slot of that year, both sides on a balance sheet.
        list.ClearRoundingFlags(true);
        for (int slot : current)
            *SlotId(slot) = -1;
    }
    if (removePrevious)
    {
        list.ClearRoundingFlags(false);
        for (int slot : previous)
            *SlotId(slot) = -1;
    }
    // With no slot set, or with each question declined, nothing was written, so no change is
    // recorded.
    if (!removeCurrent && !removePrevious)
        return false;
    editor.RecordChange();
    editor.Tree().RecalculateAmounts(balanceSheet);
    return true;
}
