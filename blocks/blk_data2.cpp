/*
 * Implements what all appendix blocks share: header and footer cells, the ready mark, saved extra
 * data, balances with their sign, and print placement. The program installs its services (closing
 * info, accounts, settings, handlers) through free setters into file-wide variables, and the block
 * code tests them before use, so a block also works with none installed. Attach ties the cells to
 * their members and fills them; a changed cell then goes through OnCellChanged, which refreshes
 * the balances. Changes of the ready mark flow through CBlkStatus back into the block, setting it
 * and the closing modified and redrawing the status text. WriteExtraData and ReadExtraData must
 * keep the same field order.
 */
#include "blocks/blk_data2.h"

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_layout.h"
#include "blocks/blk_registry.h"
#include "blocks/blk_texts.h"
#include "blocks/ready_mark_text.h"
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
// Held but not deleted here, so the installer must keep the object alive or set null again.
IBlkClosingInfo* g_closingInfo = nullptr;
BlkSettingReader g_settingReader = nullptr;
// Wide enough that GetScalePercent starts at 100 until the program reports a real width; 799
// pixels or fewer start at 81.
int g_screenWidth = 1920;

// "x<number>" within 5..199, else -1.
int ParseScale(const std::string& text)
{
    int value = 0;
    // Text after the number is ignored, so "x85 %" gives 85, while "85" without the x and "x200"
    // both give -1.
    if (std::sscanf(text.c_str(), "x%d", &value) == 1 && value >= 5 && value <= 199)
        return value;
    return -1;
}

// Drops CR LF pairs without putting a space in their place: "AB\r\nCD" becomes "ABCD". A lone CR
// or LF stays.
std::string WithoutLineBreaks(std::string text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            // Steps onto the LF; the loop's own increment then passes it.
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
} // namespace

void SetBlkClosingInfo(IBlkClosingInfo* info)
{
    g_closingInfo = info;
}

IBlkClosingInfo* GetBlkClosingInfo()
{
    return g_closingInfo;
}

void CBlkStatus::Reset()
{
    // The state changes first, because ShowStatus builds its text from it.
    CStatus::Reset();
    m_block.SetModified();
    m_block.ShowStatus();
}

void CBlkStatus::SetReady()
{
    // Must be read before the base call, which sets the state to 1. It lets OnMarkedReady run only
    // when the mark is new, not when a ready block is marked again.
    const bool was = GetState() == 1;
    CStatus::SetReady();
    m_block.SetModified();
    if (!was)
        m_block.OnMarkedReady();
    m_block.ShowStatus();
}

void CBlkStatus::SetChanged()
{
    CStatus::SetChanged();
    m_block.SetModified();
    m_block.ShowStatus();
}

namespace
{
std::function<void(int)>& FocusAccountHandler()
{
    // A static inside the function is built at first use, so a setter may be called during the
    // start-up of another source file.
    static std::function<void(int)> handler;
    return handler;
}

std::function<void()>& NewPageChoiceHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void SetBlkNewPageChoiceHandler(std::function<void()> handler)
{
    NewPageChoiceHandler() = std::move(handler);
}

void ShowBlkNewPageChoice()
{
    if (NewPageChoiceHandler())
        NewPageChoiceHandler()();
}

void SetBlkFocusAccountHandler(std::function<void(int account)> handler)
{
    FocusAccountHandler() = std::move(handler);
}

int CBlkData2::ShowFocusAccount(int /*cellId*/)
{
    // The base follows the header account whichever cell has the focus. An empty or invalid value
    // gives 0, on which OnCellFocused does not call the handler.
    return m_account.GetState() == VALUESTATE_VALUE ? m_account.GetValue() : 0;
}

int CBlkData2::AccountInCell(int cellId) const
{
    const CBlkCellDesc* desc = Cells().Lookup(cellId);
    // An unknown cell id and a cell whose value is of another class both end as null here, and so
    // answer 0.
    const auto* account = desc ? dynamic_cast<const CBlkLong*>(desc->value) : nullptr;
    if (!account || account->GetState() != VALUESTATE_VALUE)
        return 0;
    return account->GetValue();
}

void CBlkData2::OnCellFocused(int cellId)
{
    const int account = ShowFocusAccount(cellId);
    if (account != 0 && FocusAccountHandler())
        FocusAccountHandler()(account);
}

// The mark only stores the reference to the block while being built; it must not call into the
// block at this point, as later members do not exist yet.
CBlkData2::CBlkData2() : m_status(*this)
{
    m_page.SetValue(1);
}

CBlkData2::~CBlkData2() = default;

void CBlkData2::Attach(CBlkCollection* collection, int index)
{
    CBlkData::Attach(collection, index);
    m_companyName.Bind(*this, kCellCompany, 0, 80);
    m_statusText.Bind(*this, kCellStatusText, 0, 10);
    m_closingDate.Bind(*this, kCellClosingDate);
    m_appendixNumber.Bind(*this, kCellAppendixNumber, 0, 20);
    m_page.Bind(*this, kCellPage, 0, 1000);
    m_account.Bind(*this, kCellAccount, 0, 9999);
    m_heading.Bind(*this, kCellHeading, 0, 80);
    m_balance.Bind(*this, kCellBalance, 0, 20);
    m_previousBalance.Bind(*this, kCellPreviousBalance, 0, 20);
    m_previousBalanceLabel.Bind(*this, kCellPreviousBalanceLabel, 0, 20);
    m_balanceLabel.Bind(*this, kCellBalanceLabel, 0, 20);
    m_preparedBy.Bind(*this, kCellPreparedBy, 0, 80);
    m_preparedDate.Bind(*this, kCellPreparedDate);
    // Comes last because it writes into the members bound above.
    RefreshHeaderCells();
}

void CBlkData2::SetModified()
{
    // A change in one appendix also counts as a change of the whole closing, so both are marked.
    CBlkData::SetModified();
    if (g_closingInfo)
        g_closingInfo->SetClosingModified();
}

int CBlkData2::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    if (!changed)
        return 1;
    // The base call runs before the branches below, which read the members and not `text`.
    const int answer = CBlkData::OnCellChanged(cellId, text, changed);
    if (cellId == kCellAppendixNumber)
    {
        // Emptying the cell clears the flag again, so the number no longer counts as typed by the
        // user.
        m_hasAppendixNumber = m_appendixNumber.IsEmpty() ? 0 : 1;
        SetAppendixNumber(m_appendixNumber.GetText());
    }
    else if (cellId == kCellHeading)
    {
        SetTreeHeading(m_heading.GetText());
    }
    // Runs after a change in whichever cell, not just the account cell.
    RefreshBalanceCells();
    return answer;
}

void CBlkData2::RefreshHeaderCells()
{
    // A block outside a collection is left untouched.
    if (!GetCollection())
        return;
    if (g_closingInfo)
    {
        m_companyName.SetText(WithoutLineBreaks(g_closingInfo->GetCompanyName()));
        m_closingDate = g_closingInfo->GetClosingDate();
    }
    m_heading.SetText(GetTreeHeading());
    RefreshBalanceCells();
}

void CBlkData2::RefreshBalanceCells()
{
    // Blocks of type 1 get neither balances nor balance labels from here.
    if (GetType() == 1)
        return;
    if (g_closingInfo)
    {
        const CPDate closing = g_closingInfo->GetClosingDate();
        const CPDate previous = g_closingInfo->GetPreviousClosingDate();
        m_balanceLabel.SetText(FormatResArgs(kStrBlkBalanceLabel, closing));
        m_previousBalanceLabel.SetText(FormatResArgs(kStrBlkBalanceLabel, previous));
    }
    IBlkAccounts* accounts = GetBlkAccounts();
    // 0 stands for no account and leads to the branch that empties both balances.
    const int account = m_account.IsEmpty() ? 0 : m_account.GetValue();
    if (accounts && account != 0 && accounts->KontoExists(account))
    {
        m_balance = GetSaldo(account);
        m_previousBalance = GetFgSaldo(account);
    }
    else
    {
        // Emptied rather than left, so that figures of an earlier account do not stay beside a
        // missing or unknown one.
        m_balance.SetEmpty();
        m_previousBalance.SetEmpty();
    }
}

bool CBlkData2::MayLinkChild(int childType, int /*childIndex*/, int childId)
{
    // A row table without rows sets no limit on children. Otherwise the child is linked only if
    // the table takes it, and Add records it in the same step.
    if (m_rowInfo.GetCount() == 0)
        return true;
    return m_rowInfo.Add(childType, childId);
}

void CBlkData2::OnUserEdit(int cellId)
{
    // The two stamp cells are left out, or a name or date typed by the user would be overwritten
    // at once by the stamp.
    if (cellId != kCellPreparedBy && cellId != kCellPreparedDate)
        StampPreparedByAndDate();
}

void CBlkData2::OnChildRemoving(int type, int index, int blockId)
{
    // While the flag is set, ReserveRowOfCell refuses, so cells emptied by ClearChildRow cannot
    // reserve the very row that is being given up.
    SetChildRemoval(true);
    RemoveChildRow(type, index, blockId);
    SetChildRemoval(false);
}

void CBlkData2::RemoveChildRow(int childType, int childIndex, int childId)
{
    if (m_rowInfo.GetCount() == 0)
        return;
    // The row must be looked up and cleared before Remove, since afterwards the table no longer
    // tells which row the child had.
    const int row = m_rowInfo.Find(childType, childId);
    if (row >= 0)
        ClearChildRow(childType, childIndex, row);
    m_rowInfo.Remove(childType, childId);
}

void CBlkData2::ShowStatus()
{
    m_statusText.SetText(GetStatusText(m_status));
    RedrawAll();
}

void CBlkData2::Clear()
{
    // Resetting the mark sets the block modified through CBlkStatus, so the earlier flag is kept
    // here and put back after it.
    const bool modified = IsModified();
    m_status.Reset();
    SetModifiedFlag(modified ? 1 : 0);
    m_proposalFlag = false;
    FillPreparedByAndDate(m_preparedBy, m_preparedDate);
}

std::string CBlkData2::GetCode() const
{
    const CBlkRegistryEntry* entry = GetRegistryEntry(GetType());
    // A type without a registry entry gives an empty code.
    return entry ? entry->code : std::string();
}

void CBlkData2::FillPreparedByAndDate(CBlkString& name, CBlkDate& date)
{
    // Without closing info the name is emptied, not kept.
    name.SetText(g_closingInfo ? g_closingInfo->GetUserName() : std::string());
    date = CPDate();
}

void CBlkData2::StampPreparedByAndDate()
{
    FillPreparedByAndDate(m_preparedBy, m_preparedDate);
}

// Turns a cell id into a row number and reserves that row; true means the cell may use it. With
// column bases 1000 and 2000 and 20 rows per column, cell 2003 is row 3. False comes back during a
// child removal, for a cell outside the columns, and for a row already taken.
bool CBlkData2::ReserveRowOfCell(const int* columnBases, int count, int rowsPerColumn, int cellId)
{
    if (m_childRemoval)
        return false;
    int row = -1;
    for (int c = 0; c < count; ++c)
        if (cellId >= columnBases[c] && cellId < columnBases[c] + rowsPerColumn)
        {
            row = cellId - columnBases[c];
            break;
        }
    if (row < 0)
        return false;
    // A row the table does not cover has nothing to reserve, but the cell may still be used.
    if (m_rowInfo.GetCount() == 0 || row >= m_rowInfo.GetCount())
        return true;
    if (m_rowInfo.IsUsed(row)) // used or reserved
        return false;
    m_rowInfo.Reserve(row);
    return true;
}

// Writes the fields in the order ReadExtraData takes them. The account is written as 32 bits,
// which the reader expects from version 101 on, so the version stored with the data must be at
// least that.
bool CBlkData2::WriteExtraData(CBlkWriter& out)
{
    out.CountedText(m_appendixNumber.GetText());
    // Emptiness is written as a word of its own before the value, because the number alone could
    // not tell an empty cell from one holding that number.
    out.I16(m_page.IsEmpty() ? 1 : 0);
    out.I16(m_page.GetValue());
    out.I16(m_account.IsEmpty() ? 1 : 0);
    out.I32(m_account.GetValue());
    out.CountedText(m_preparedBy.GetText());
    // A missing date is written as an empty text, which keeps the field's place in the stream.
    out.CountedText(m_preparedDate.HasValue() ? m_preparedDate.ToText(2, '-') : std::string());
    out.I16(m_status.GetState());
    out.I16(m_hasAppendixNumber);
    out.I16(m_reservedWord2);
    // Six 16-bit zeros fill the 12 bytes that the reader skips. Both places must change together.
    for (int i = 0; i < 6; ++i)
        out.I16(0);
    out.CountedText(GetTreeHeading());
    out.I32(m_linkedTemplateRow);
    out.CountedText(m_comment);
    out.I16(m_proposalFlag ? 1 : 0);
    m_rowInfo.Write(out);
    return true;
}

// Restores what WriteExtraData wrote, with two version steps: the account has 16 bits before
// version 101, and the proposal flag exists from version 63. For older data the flag keeps its
// present value.
bool CBlkData2::ReadExtraData(CBlkReader& in, int version)
{
    m_appendixNumber.SetTextQuiet(in.CountedText());
    const int pageEmpty = in.I16();
    // The value is read even when the cell was empty, so that the stream stays in step; the empty
    // state is set afterwards, since SetValue would undo it.
    m_page.SetValue(in.I16());
    if (pageEmpty)
        m_page.SetEmpty();
    const int accountEmpty = in.I16();
    m_account.SetValue(version >= 101 ? in.I32() : in.I16());
    if (accountEmpty)
        m_account.SetEmpty();
    m_preparedBy.SetTextQuiet(in.CountedText());
    m_preparedDate.SetFromText(in.CountedText());
    // The quiet setter bypasses CBlkStatus, so loading a mark neither sets the block modified nor
    // runs OnMarkedReady.
    m_status.SetStateQuiet(in.I16());
    m_hasAppendixNumber = in.I16();
    m_reservedWord2 = in.I16();
    in.Skip(12);
    SetTreeHeading(in.CountedText());
    m_linkedTemplateRow = in.I32();
    m_comment = in.CountedText();
    if (version >= 63)
        m_proposalFlag = in.I16() == 1;
    m_rowInfo.Read(in);
    // Asked once for the whole read, so a false answer comes after the members have been set.
    return in.Ok();
}

// Gives the text for a named placeholder, with the wording chosen by the closing year. Names are
// compared without regard to case, and one that matches nothing comes back as it is, after the key
// table has been applied.
std::string CBlkData2::ExpandPlaceholder(const std::string& name)
{
    std::string key = name;
    static const char* const kTaxYearKeys[][2] = {
        {"taxyearbeskyear-6", "taxyear-6"}, {"taxyearbeskyear-5", "taxyear-5"}, {"taxyearbeskyear-4", "taxyear-4"},
        {"taxyearbeskyear-3", "taxyear-3"}, {"taxyearbeskyear-2", "taxyear-2"}, {"taxyearbeskyear-1", "taxyear-1"},
        {"taxyearbeskyear", "taxyear"},     {"taxyearNOBESKYEAR", "taxyear"},   {"Skatteverket.NOBESKYEAR", "Skatteverket."},
    };
    // The table maps longer spellings to a common key. Whole names are compared, so
    // "taxyearbeskyear" cannot catch "taxyearbeskyear-1" and the order of the pairs does not
    // matter.
    for (const auto& pair : kTaxYearKeys)
        if (TextEqualsNoCase(key, pair[0]))
        {
            key = pair[1];
            break;
        }
    // Without a closing date there is no year to choose by, so the mapped key is the answer.
    if (!g_closingInfo)
        return key;
    const int y = g_closingInfo->GetClosingDate().GetYear();
    const bool late = y >= 2013;
    // The older wording names the year after the closing year: a closing in 2012 gives
    // "taxeringsår 2013", one in 2013 gives "beskattningsår 2013".
    if (TextEqualsNoCase(key, "taxeringsår+år"))
        return late ? "beskattningsår " + std::to_string(y) : "taxeringsår " + std::to_string(y + 1);
    if (TextEqualsNoCase(key, "Taxeringsår"))
        return late ? "Beskattningsår" : key;
    if (TextEqualsNoCase(key, "taxeringsår_gemen"))
        return late ? "beskattningsår" : "taxeringsår";
    if (TextEqualsNoCase(key, "taxeringsåret_gemen"))
        return late ? "beskattningsåret" : "taxeringsåret";
    if (TextEqualsNoCase(key, "Taxår"))
        return late ? "Besk år" : "Taxår";
    if (TextEqualsNoCase(key, "Fotnot_beskattningsår"))
        return late ? "*) Beskattningsår avser det år då räkenskapsårets sista dag infaller." : "";
    if (TextEqualsNoCase(key, "Beskattningsårsasterisk"))
        return late ? "*" : "";
    if (TextEqualsNoCase(key, "kalenderåringång"))
    {
        const int month = g_closingInfo->GetClosingDate().GetMonth();
        // Closing months 1-4, 5-6, 7-8 and 9-12 form periods 1 to 4. For a block in a collection,
        // periods 1 and 2 take the year before: April 2014 gives "2013-01-01", August 2014 gives
        // "2014-01-01".
        const int period = month <= 4 ? 1 : month <= 6 ? 2 : month <= 8 ? 3 : 4;
        const int year = GetCollection() && period < 3 ? y - 1 : y;
        return std::to_string(year) + "-01-01";
    }
    return key;
}

bool PrintCentreRunning = false;

namespace
{
// Starting at the layouts' own margins, the forms print without a left shift and at their normal
// height until other margins are set.
int g_leftMarginMm = kFormLayoutLeftMarginMm;
int g_topMarginMm = kFormLayoutTopMarginMm;

// The A4 paper's width in twips.
constexpr int kPaperWidthTwips = 11905;
// Where the forms stand below the paper's top edge at the margins they are
// drawn for, in tenths of a millimetre.
constexpr int kFormTopTenthsMm = 80;

// The printed items' extent over the layouts of a list, in each layout's own
// twips (the builder adds a layout's shift to its items).
struct SLayoutExtent
{
    // Left starts above right, which is what Empty() tests; the first counted item replaces both
    // through min and max.
    int left = INT_MAX, right = INT_MIN;
    bool Empty() const { return left > right; }
};

SLayoutExtent PrintedExtent(const std::vector<int>& layouts)
{
    SLayoutExtent extent;
    for (int number : layouts)
    {
        CBlkLayout layout;
        // A layout that cannot be parsed is passed over and does not affect the extent of the
        // others.
        if (!ParseLayout(LookupLayoutResource(number), layout))
            continue;
        for (const BlkLayoutItem& item : layout.items)
        {
            const int kind = item.Kind();
            // An item counts only with bit 0x0100 set; page breaks and group marks are left out
            // whatever their bit says.
            if (!(item.display & 0x0100) || kind == kItemPageBreak || kind == kItemGroupStart ||
                kind == kItemGroupEnd)
                continue;
            extent.left = std::min(extent.left, item.left);
            extent.right = std::max(extent.right, item.right);
        }
    }
    return extent;
}

// Twips as tenths of a millimetre, rounded towards zero.
int TwipsToTenthsMm(int twips)
{
    // An inch is 1440 twips or 254 tenths of a millimetre, so 567 twips give 100, which is 1 cm.
    return twips * 254 / 1440;
}

// `shift` held within [least, most]; a range with no room keeps the shift.
int HeldWithin(int shift, int least, int most)
{
    // The test also protects std::clamp, whose result is undefined when the lower bound exceeds
    // the upper.
    return least <= most ? std::clamp(shift, least, most) : shift;
}
} // namespace

void SetBlkPrintMargins(int leftMm, int topMm)
{
    // Only stored; GetLayoutOffsets reads them at each call, so new margins apply from the next
    // one.
    g_leftMarginMm = leftMm;
    g_topMarginMm = topMm;
}

std::vector<std::uint8_t> CBlkData2::GetHiddenSections(bool forPrint, int layoutId)
{
    // Layouts 1000 to 1999 have a rule of their own, which derived blocks can override separately.
    // The others hide nothing on screen.
    if (layoutId >= 1000 && layoutId <= 1999)
        return GetBlockHiddenSections(forPrint);
    if (!forPrint)
        return {};
    if (PrintCentreRunning)
        return {119, 127, 255};
    return {119, 255};
}

std::vector<std::uint8_t> CBlkData2::GetBlockHiddenSections(bool forPrint)
{
    if (PrintCentreRunning && forPrint)
        return {127, 255};
    return {};
}

std::vector<int> CBlkData2::GetLayoutOffsets(bool forPrint)
{
    if (!forPrint)
        return {};
    // The margins' difference from those the layouts are drawn for. The
    // left one is held so that no printed item of the block's layouts
    // leaves the paper (the zoom narrows the items with their shift). A
    // smaller top margin moves the forms up, to the paper's edge at most; a
    // larger one leaves them where they are drawn: their common footer
    // stands 4 mm above the paper's lower edge, and every layout stacked on
    // a page takes the shift once more.
    std::vector<int> layouts;
    for (int number : GetLayoutList())
    {
        // -1 ends the layout list and -2 is an entry without a layout, so neither may reach the
        // lookup.
        if (number == -1)
            break;
        if (number != -2)
            layouts.push_back(number);
    }
    // Millimetres become tenths: a left margin of 35 against 30 gives a shift of 50. For the top,
    // 20 against 25 gives 30, a margin of 10 stops at 0, and 30 stops at 80.
    int left = (g_leftMarginMm - kFormLayoutLeftMarginMm) * 10;
    const int top = std::clamp((g_topMarginMm - kFormLayoutTopMarginMm) * 10 + kFormTopTenthsMm, 0, kFormTopTenthsMm);
    if (const SLayoutExtent extent = PrintedExtent(layouts); !extent.Empty())
    {
        // At least 1, as the zoom is a divisor below.
        const int zoom = std::max(GetLayoutZoom(true), 1);
        // With items from 1134 to 11338 twips at zoom 100 the shift may run from -200 to 100, so a
        // left margin of 45 mm asks for 150 and gets 100. A zoom of 80 makes the paper count as
        // 14881 twips wide, which leaves more room to the right.
        left = HeldWithin(left, -TwipsToTenthsMm(extent.left),
                          TwipsToTenthsMm(kPaperWidthTwips * 100 / zoom - extent.right));
    }
    std::vector<int> margins;
    // 184 pairs and the closing -1 make 369 entries.
    margins.reserve(369);
    for (int i = 0; i < 184; ++i)
    {
        margins.push_back(left);
        margins.push_back(top);
    }
    margins.push_back(-1);
    // Derived blocks may alter single pages here. They get the finished list, and its closing -1
    // has to stay.
    AdjustPageMargins(margins);
    return margins;
}

CBlkData2* CBlkData2::GetBlockAt(int type, int index) const
{
    if (!GetCollection() || type < 1 || type > 139 || index < 0)
        return nullptr;
    // Null also when the block found is not a CBlkData2, so callers need only one test.
    return dynamic_cast<CBlkData2*>(GetCollection()->GetBlockData(type, index));
}

void CBlkData2::GetReferenceValues(int /*requesterType*/, int /*key*/, CNum& a, CNum& b)
{
    // The base answers with empty values, not zeros, which marks that the block has nothing to
    // give under this key.
    a.SetEmpty();
    b.SetEmpty();
}

void CBlkData2::GetReferenceAmount(int /*requesterType*/, int /*key*/, CNum& a)
{
    a.SetEmpty();
}

void CBlkData2::GetReferenceText(int /*requesterType*/, int /*key*/, CBlkString& text)
{
    text.SetText("");
}

void CBlkData2::FetchReferencedText(int type, int index, CBlkString& text, int key)
{
    if (CBlkData2* other = GetBlockAt(type, index))
        other->GetReferenceText(GetType(), key, text);
    else
        text.SetText("");
}

void CBlkData2::FetchReferencedAmount(int type, int index, CNum& value, int key)
{
    if (CBlkData2* other = GetBlockAt(type, index))
        other->GetReferenceAmount(GetType(), key, value);
    else
        value = CNum(0);
}

void CBlkData2::FetchReferencedValues(int type, int index, CNum& a, CNum& b, int key)
{
    if (CBlkData2* other = GetBlockAt(type, index))
    {
        other->GetReferenceValues(GetType(), key, a, b);
        return;
    }
    a = CNum(0);
    b = CNum(0);
}

void CBlkData2::SumReferencedAmounts(int type, CNum& total)
{
    // The total stays empty, not zero, when no block has an amount to give.
    total.SetEmpty();
    if (!GetCollection())
        return;
    // The same variable serves every round, so an override of GetReferenceAmount must set it or
    // empty it each time.
    CBlkNum2 answer;
    answer.SetEmpty();
    const int count = GetCollection()->GetBlockCount(type);
    for (int i = 0; i < count; ++i)
    {
        CBlkData2* other = GetBlockAt(type, i);
        if (!other)
            continue;
        other->GetReferenceAmount(GetType(), 5040, answer);
        if (!answer.IsEmpty())
        {
            // The sum goes through a separate variable, so the total is not written while it is
            // being added to.
            CNum sum;
            total.Add(answer, sum);
            total = sum;
        }
    }
}

void SetBlkSettingReader(BlkSettingReader reader)
{
    g_settingReader = reader;
}

void SetBlkScreenWidth(int pixels)
{
    g_screenWidth = pixels;
}

bool CBlkData2::MayEdit(int /*cellId*/, int /*flag*/)
{
    // The closing is asked first; if it stays locked, the question about the ready mark does not
    // appear.
    if (g_closingInfo && !g_closingInfo->ConfirmUnlockForChange())
        return false;
    if (m_status.GetState() != 1)
        return true;
    // Only answer 1 goes on. Any other refuses the edit and leaves the ready mark as it was.
    if (PMessageBox(LoadResString(kStrBlkReadyQuestion), LoadResString(kStrBlkOkCancel), 0) != 1)
        return false;
    // Removes the mark altogether (state 0) instead of setting it to changed, so the question does
    // not return at the next edit.
    m_status.Reset();
    return true;
}

// Later sources win: the default, then "Scale*" for all types, then the type's own key. With
// "Scale*" at x90 and "Scale12" at x110, type 12 gets 110 and the rest 90. A missing or invalid
// setting leaves the value found so far.
int CBlkData2::GetScalePercent(bool forPrint)
{
    int scale = !forPrint && g_screenWidth <= 799 ? 81 : 100;
    if (!g_settingReader)
        return scale;
    const std::string section = forPrint ? "PrAdj" : "ScrAdj";
    if (const int all = ParseScale(g_settingReader(section, "Scale*")); all > 0)
        scale = all;
    if (const int own = ParseScale(g_settingReader(section, "Scale" + std::to_string(GetType()))); own > 0)
        scale = own;
    return scale;
}

std::vector<CBlkMenuEntry> CBlkData2::AddContextMenuItems(int cellId)
{
    std::vector<CBlkMenuEntry> entries;
    auto add = [&](int text, int command) {
        // Entries beyond the limit are dropped silently, so the order of the calls below decides
        // which ones survive.
        if (static_cast<int>(entries.size()) < kMaxContextEntries)
            entries.push_back({LoadResString(text), command});
    };
    const CBlkCellDesc* desc = cellId != -1 ? Cells().Lookup(cellId) : nullptr;
    // The mask strips other bits from the type before comparing. Cell id -1 means no cell, and the
    // account entries are then left out.
    if (desc && (desc->type & kCellTypeMask) == kCellLong)
    {
        add(kStrBlkMenuChooseAccount, 45001);
        add(kStrBlkMenuCreateAccount, 33032);
    }
    add(kStrBlkMenuChangeAppendix, 40801);
    if (IsMultiPage() && MayChangePages())
        add(kStrBlkMenuAddPage, 33047);
    // The last page can be removed only while another one remains.
    if (IsMultiPage() && GetPageTotal() > 1 && MayChangePages())
        add(kStrBlkMenuRemoveLastPage, 33048);
    add(kStrBlkMenuActions, 32883);
    add(kStrBlkMenuPrintPdf, 33091);
    return entries;
}

namespace
{
// Not owned here; null means that no account source is installed.
IBlkAccounts* g_accounts = nullptr;
}

void SetBlkAccounts(IBlkAccounts* accounts)
{
    g_accounts = accounts;
}

IBlkAccounts* GetBlkAccounts()
{
    return g_accounts;
}

namespace
{
// The first four digits of a number of five digits or more (kept here, so
// that the block library links beside the accounts library).
int MainAccountOf(int account)
{
    while (account >= 10000)
        account /= 10;
    return account;
}
} // namespace

// Finds the four-digit account that decides the sign. A negative balance switches to the credit
// base account if there is one, and without a base the account itself is used: 30101 without a
// base gives 3010.
int SignMainAccount(const IBlkAccounts* accounts, int account, const CNum& balance)
{
    int base = accounts ? accounts->GetEffectiveBaseAccount(account) : 0;
    const int creditBase = accounts ? accounts->GetCreditBaseAccount(account) : 0;
    if (creditBase > 0 && balance.IsValue() && balance.GetRaw() < 0)
        base = creditBase;
    return MainAccountOf(base > 0 ? base : account);
}

// Climbs the parents to the governing block of type 1 and asks on which side its linked row
// stands. Each way of not finding an answer (no parent, no linked row, no accounts) gives true,
// which leaves balances as they are.
bool CBlkData2::GetSignRule()
{
    CBlkData* block = this;
    // The step limit ends the climb if the parents form a ring; the block reached is then not of
    // type 1, and the answer is true.
    for (int steps = 0; block && block->GetType() != 1 && steps < 1000; ++steps)
    {
        CBlkData* parent = block->GetParent();
        if (!parent || parent == block)
            return true;
        block = parent;
    }
    auto* main = dynamic_cast<CBlkData2*>(block);
    if (!main || main->GetType() != 1 || main->GetLinkedTemplateRow() == -1 || !g_accounts)
        return true;
    const int assetSide = g_accounts->IsAssetSideRow(main->GetLinkedTemplateRow());
    return assetSide != 0;
}

namespace
{
CNum2 WithSignRule(CBlkData2& block, int account, CNum2 value)
{
    const int main = SignMainAccount(g_accounts, account, value);
    // One condition covers both reasons, so a balance is negated once even when both hold. An
    // account in 3000-3999 is negated without asking the sign rule: -500 on 3010 shows as 500.
    if ((main >= 3000 && main <= 3999) || !block.GetSignRule())
    {
        CNum2 negated;
        // An empty balance stays empty and does not turn into zero.
        CNum::NegateKeepEmpty(value, negated);
        return negated;
    }
    return value;
}
} // namespace

CNum2 CBlkData2::GetSaldo(int account)
{
    if (account == 0 || !g_accounts)
        return CNum2(0);
    return WithSignRule(*this, account, g_accounts->GetSaldo(account));
}

CNum2 CBlkData2::GetFgSaldo(int account)
{
    if (!g_accounts)
    {
        // Without an account source the answer is empty, where GetSaldo and GetBokfSaldo give
        // zero.
        CNum2 empty;
        empty.SetEmpty();
        return empty;
    }
    return WithSignRule(*this, account, g_accounts->GetFgSaldo(account));
}

CNum2 CBlkData2::GetBokfSaldo(int account)
{
    if (account == 0 || !g_accounts)
        return CNum2(0);
    return WithSignRule(*this, account, g_accounts->GetBokfSaldo(account));
}

bool CBlkData2::CheckAccountCell(int cellId)
{
    // Keeps the check from starting again, with a second question, while an account command is
    // still running.
    if (g_accounts && g_accounts->IsAccountCommandRunning())
        return false;
    char buffer[11];
    int type = 0;
    int width = 0;
    if (!GetCellText(cellId, type, width, buffer, sizeof buffer))
        return false;
    std::string text = buffer;
    int n = std::atoi(text.c_str());
    // Without an account source each nonzero number counts as missing; after the question it is
    // then cleared. An empty cell passes without a question.
    if (n != 0 && !(g_accounts && g_accounts->KontoExists(n)))
    {
        // During an import the offer is to create the account, otherwise to choose an existing
        // one.
        const int question = m_importFlag ? kStrBlkAccountMissingCreate : kStrBlkAccountMissingChoose;
        const bool yes = PMessageBox(FormatResArgs(question, text), LoadResString(kStrBlkYesNo), 0) == 1;
        std::string chosen;
        bool ok = false;
        if (yes && g_accounts)
            ok = m_importFlag ? g_accounts->CreateAccount(text, chosen) : g_accounts->ChooseAccount(text, chosen);
        if (ok)
        {
            // Nine digits at most, so the number fits an int.
            text = chosen.substr(0, 9);
            n = std::atoi(text.c_str());
        }
        else
        {
            n = 0;
        }
        // A refused or failed choice empties the cell, so an unknown account does not stay in it.
        if (n == 0)
            text.clear();
        OnCellChanged(cellId, text, true);
    }
    // Registered with 0 too, when the cell is empty or its account was refused.
    if (g_accounts)
        g_accounts->RegisterKontoField(GetType(), GetId(), cellId, n);
    return true;
}

int CBlkData2::OpenView(bool show)
{
    if (UsesAccountCell())
        return CBlkData::OpenView(show);
    if (CBlkCellDesc* desc = Cells().Lookup(kCellAccount))
    {
        // Set before the base opens the view, so the account cell is read-only from the start in
        // blocks that do not use it.
        desc->status = kCellStatusReadOnly;
        InvalidateCell(kCellAccount);
    }
    const int answer = CBlkData::OpenView(show);
    // Such blocks also lose an account they still hold, for instance from saved data; type 126
    // keeps its account.
    if (!m_account.IsEmpty() && GetType() != 126)
        m_account.SetEmpty();
    return answer;
}

void CBlkData2::OnAccountChanged(int /*code*/)
{
    // Only a ready mark turns to changed; an unmarked block stays unmarked. The recalculation runs
    // either way.
    if (m_status.GetState() == 1)
        m_status.SetChanged();
    Recalculate(0, 0);
}

void CBlkData2::ClearReadyMarkAndRecalc(int index)
{
    if (m_status.GetState() == 1)
        m_status.SetChanged();
    Recalculate(0, index);
}

int CBlkData2::SetLinkedRows(const int* rowIds, int count)
{
    if (GetType() != 1 || !rowIds || count <= 0)
        return 0;
    // Only the first row id is kept, whatever the count. GetSignRule later reads it to find the
    // side of the balance.
    m_linkedTemplateRow = rowIds[0];
    return 1;
}

void CBlkData2::NotifyParent(bool keepReady)
{
    NotifyParentBlock();
    if (keepReady)
        return;
    // The cast gives null for a missing parent as well as for one of another class, so neither
    // needs its own test. Only the direct parent's mark is changed here.
    if (auto* parent = dynamic_cast<CBlkData2*>(GetParent()); parent && parent->m_status.GetState() == 1)
        parent->m_status.SetChanged();
}
