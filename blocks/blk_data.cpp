/*
 * Gives an appendix block its common behaviour: typed values bound to cell ids, text going in and
 * out of them, links to parent blocks, and the layout descriptions behind screen and print. A
 * field registers itself in the block's cell map, and display and entry look the cell up there and
 * switch on its registered type. Storing a text and recalculating are separate steps:
 * OnCellChanged stores, RecalculateAfterEdit marks the block and runs Recalculate. UserEditFlag is
 * shared by all blocks and decides whether a change also marks the parent modified. Descriptions
 * are counted, so a successful build on opening or printing needs its matching close or end call.
 */
#include "blocks/blk_data.h"

#include <algorithm>
#include <cstring>

#include "blocks/blk_collection.h"
#include "blocks/blk_descr.h"
#include "blocks/blk_document.h"
#include "blocks/blk_registry.h"
#include "blocks/blk_texts.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

bool UserEditFlag = false;

namespace
{
BlkDocumentOpener g_documentOpener = nullptr;
}

void SetBlkDocumentOpener(BlkDocumentOpener opener)
{
    g_documentOpener = opener;
}

// ---- fields -------------------------------------------------------------

CBlkField::~CBlkField()
{
    // A field that dies before its block takes its registration along, so the map keeps no pointer
    // to a dead value.
    Unbind();
}

void CBlkField::BindCell(CBlkData& owner, int cell, int calcKey, int max)
{
    // A value moves to its new cell: the old registration goes first, so
    // the map never keeps a pointer the value does not answer for.
    Unbind();
    owner.Cells().AddCell(cell, calcKey, GetCellType(), max, this);
    m_owner = &owner;
    m_cellId = cell;
}

void CBlkField::Unbind()
{
    if (!m_owner)
        return;
    CBlkCellDesc* desc = m_owner->Cells().Lookup(m_cellId);
    // The cell id may by now be registered to another value; that registration is not this field's
    // to remove.
    if (desc && desc->value == this)
        m_owner->Cells().Remove(m_cellId);
    DetachFromCell();
}

int CBlkField::GetCalcKey() const
{
    if (!m_owner)
        return -1;
    const CBlkCellDesc* desc = m_owner->Cells().Lookup(m_cellId);
    return desc ? desc->calcKey : -1;
}

void CBlkField::RecalculateFromCell()
{
    if (!m_owner)
        return;
    const CBlkCellDesc* desc = m_owner->Cells().Lookup(m_cellId);
    m_owner->Recalculate(desc ? desc->calcKey : -1, m_cellId);
    // Lowered even when the caller raised it, so whatever runs after this call no longer counts as
    // a user's edit.
    UserEditFlag = false;
}

void CBlkField::Redraw() const
{
    if (m_owner && m_cellId != -1)
        m_owner->InvalidateCell(m_cellId);
}

void CBlkString::BindUnstored(CBlkData& owner, int cell)
{
    BindCell(owner, cell, 0, 0);
    if (CBlkCellDesc* desc = owner.Cells().Lookup(cell))
        desc->status = kCellStatusNotStored;
}

void CBlkLong::Bind(CBlkData& owner, int cell, int calcKey, int max)
{
    BindCell(owner, cell, calcKey, max);
    // The state is read before SetValue and put back afterwards, so an empty or invalid value
    // stays so after binding, while a number such as 25 starts again at 0.
    const int state = GetState();
    CLong::SetValue(0);
    if (state != VALUESTATE_VALUE)
        CLong::SetState(state);
}

bool CBlkDate::SetFromText(std::string_view text)
{
    bool ok;
    // An empty text clears the date yet returns false, as no date was read; OnCellChanged
    // therefore accepts the empty text itself. The qualified assignment replaces just the date
    // part and leaves the field's cell binding alone.
    if (text.empty())
    {
        CPDate::operator=(CPDate(EDateInit::Unset));
        ok = false;
    }
    else
    {
        ok = Parse(std::string(text));
    }
    Redraw();
    return ok;
}

// ---- block ----------------------------------------------------------------

CBlkData::CBlkData()
{
    // -1 stands for a block without a number; AppendNumberText leaves such a block out.
    m_blockNumber.SetValue(-1);
}

CBlkData::~CBlkData()
{
    // The title and block number are declared before the cell map and so are destroyed after it.
    // Unbinding the values here keeps their destructors from reaching into a map that is gone.
    UnregisterCells(-1);
}

int CBlkData::OpenView(bool show)
{
    if (m_document)
        return 1;
    IBlkDocument* document = g_documentOpener ? g_documentOpener(*this, show) : nullptr;
    if (!document)
        return 0;
    m_document = document;
    if (CBlkDescr* descr = GetDescr())
    {
        const int users = descr->BuildFromLayoutList(GetLayoutList(), GetHiddenSections(false, 0), GetLayoutZoom(false),
                                                     GetLayoutOffsets(false), GetScreenDevice(), this, false);
        // Remembers that this view holds a use of the description, so CloseView releases just what
        // was taken. A negative result is an error: it is reported, nothing is held, and the
        // document stays open.
        m_screenDescrUsed = users > 0;
        if (users < 0)
            descr->ReportError();
    }
    if (show && m_collection)
    {
        m_collection->OnBlocksChanged();
        m_collection->OnBlockOpened(m_type, m_index, 1);
    }
    RedrawAll();
    return 1;
}

void CBlkData::CloseView()
{
    if (!m_document)
        return;
    IBlkDocument* document = m_document;
    // Cleared before the document is told to close, so a CloseView call coming back from it finds
    // no document and returns at once.
    m_document = nullptr;
    if (m_screenDescrUsed)
    {
        if (CBlkDescr* descr = GetDescr())
            descr->Release();
        m_screenDescrUsed = false;
    }
    document->CloseDocument();
}

// Swaps this object for a new one in the same collection place and deletes itself on the way. The
// order matters: identity and links are copied first, then the document and description move, then
// CopyFrom reads the old data, and last the old block goes. Callers must continue with the
// returned pointer.
CBlkData* CBlkData::RecreateAsRegisteredClass()
{
    std::unique_ptr<CBlkData> fresh = CreateRegisteredBlock(m_type);
    if (!fresh || !m_collection)
        return nullptr;
    SetModified();
    CBlkData* raw = fresh.get();
    raw->SetType(m_type);
    CBlkCollection* collection = m_collection;
    const int index = m_index;
    // The collection hands this block back, and `old` keeps it alive while the rest of its state
    // is still being read.
    std::unique_ptr<CBlkData> old = collection->ReplaceBlock(m_type, index, std::move(fresh));
    raw->SetIndex(index);
    raw->Attach(collection, index);
    raw->m_treeHeading = m_treeHeading;
    raw->m_modified = 0;
    // The empty state is carried over separately, because GetValue alone would turn an empty
    // number into an ordinary one.
    if (m_blockNumber.IsEmpty())
        raw->m_blockNumber.SetEmpty();
    else
        raw->m_blockNumber.SetValue(m_blockNumber.GetValue());
    raw->m_parentType = m_parentType;
    raw->m_parentIndex = m_parentIndex;
    raw->m_reservedWord = m_reservedWord;
    NotifyParentBlock();
    raw->m_id = m_id;
    raw->m_parentId = m_parentId;
    // The new block has its identity and parent link here but no document yet, so redraw requests
    // made by this hook do nothing.
    raw->OnRecreate();
    raw->m_document = m_document;
    raw->m_screenDescrUsed = m_screenDescrUsed;
    m_document = nullptr;
    m_screenDescrUsed = false;
    // The own description moves together with the use flag above; otherwise the new block's
    // CloseView would release a different description from the one that was built.
    if (m_ownDescr)
        raw->m_ownDescr = std::move(m_ownDescr);
    raw->CopyFrom(*this);
    // The old block is cut off from its type and collection before it is destroyed, so its
    // destruction cannot act on the place its successor now holds.
    m_type = -1;
    m_collection = nullptr;
    // No member of this object may be touched from here on; the remaining lines use `raw` alone.
    old.reset(); // this block
    raw->RedrawAll();
    return raw;
}

int CBlkData::BeginBlockPrint(const CBlkDevice& device)
{
    // A nested pass reuses the description and ignores its own `device`. Two begin calls give a
    // count of 2; the first EndBlockPrint lowers it to 1, the second releases the description.
    if (m_printDescr)
    {
        ++m_printUsers;
        return 1;
    }
    auto descr = std::make_unique<CBlkDescr>(kDescrPrinter);
    descr->SetBlockType(m_type);
    if (descr->BuildFromLayoutList(GetLayoutList(), GetHiddenSections(true, 0), GetLayoutZoom(true),
                                   GetLayoutOffsets(true), device, this, true)
        < 0)
    {
        descr->ReportError();
        return 0;
    }
    // Kept only after a successful build, so a failed begin leaves no description and no count,
    // and needs no EndBlockPrint.
    m_printDescr = std::move(descr);
    m_printUsers = 1;
    return 1;
}

int CBlkData::EndBlockPrint()
{
    if (m_printUsers > 1)
    {
        --m_printUsers;
        return 1;
    }
    if (m_printDescr)
        m_printDescr->Release();
    m_printDescr.reset();
    m_printUsers = 0;
    return 1;
}

void CBlkData::GetPrintPageRange(int request, int& first, int& last) const
{
    // Request 203 gives first page 3. The last page comes from the print description and is 1
    // while none exists.
    first = request % 100;
    last = 1;
    if (m_printDescr)
        last = m_printDescr->GetCurrentPage() + 1;
}

void CBlkData::InvalidateCell(int cellId) const
{
    if (m_document)
        m_document->InvalidateCell(cellId);
}

void CBlkData::RedrawAll() const
{
    if (m_document)
        m_document->RedrawAll();
}

void CBlkData::UnregisterCells(int cellId)
{
    if (cellId == -1)
        m_cells.RemoveAll();
    else
        m_cells.Remove(cellId);
}

namespace
{
// The status is one value, not a set of flags: the three setters overwrite each other and the last
// call wins. Making a cell editable after marking it not stored sets it back to normal, and so to
// stored.
void SetStatus(CBlkData& block, int cellId, int status)
{
    if (CBlkCellDesc* desc = block.Cells().Lookup(cellId))
    {
        desc->status = status;
        block.InvalidateCell(cellId);
    }
}

template <typename F>
void ForIds(const int* ids, F f)
{
    for (; ids && *ids != -1; ++ids)
        f(*ids);
}

// The display width of a non-text type; 0 for an unknown type.
int TypeWidth(int type)
{
    const bool unsignedFlag = (type & kCellUnsigned) != 0;
    switch (type & kCellTypeMask)
    {
    // The signed widths have one more place for the minus sign: 65535 takes 5 characters, -32768
    // takes 6.
    case kCellInt: return unsignedFlag ? 5 : 6;
    case kCellLong: return unsignedFlag ? 10 : 11;
    case kCellDate: return 10;
    case kCellNum0: case kCellNum1: case kCellNum2: case kCellNum3: case kCellNum4: case kCellNum6:
        return unsignedFlag ? 12 : 13;
    case kCellBool: return 1;
    default: return 0;
    }
}

void CopyToBuffer(const std::string& text, char* buffer, int size)
{
    if (!buffer || size < 1)
        return;
    // One byte is kept for the terminator, so a buffer of 8 takes at most 7 characters and a
    // longer text is cut.
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}
} // namespace

void CBlkData::SetCellEditable(int cellId, bool editable)
{
    SetStatus(*this, cellId, editable ? kCellStatusNormal : kCellStatusReadOnly);
}

void CBlkData::SetCellStored(int cellId, bool stored)
{
    SetStatus(*this, cellId, stored ? kCellStatusNormal : kCellStatusNotStored);
}

void CBlkData::SetCellDrawn(int cellId, bool drawn)
{
    SetStatus(*this, cellId, drawn ? kCellStatusNormal : kCellStatusHidden);
}

void CBlkData::SetCellsEditable(const int* ids, bool editable)
{
    ForIds(ids, [&](int id) { SetCellEditable(id, editable); });
}

void CBlkData::SetCellsStored(const int* ids, bool stored)
{
    ForIds(ids, [&](int id) { SetCellStored(id, stored); });
}

void CBlkData::SetCellsDrawn(const int* ids, bool drawn)
{
    ForIds(ids, [&](int id) { SetCellDrawn(id, drawn); });
}

std::string BlkNumberDisplayText(const CNum& value, int type)
{
    if (value.IsInvalid())
        return kInvalidValueText;
    if (value.IsEmpty())
        return {};
    std::string text = value.FormatText(1, kNumSepLocale, kNumSepLocale);
    const int base = type & kCellTypeMask;
    if (base == kCellNum3 || base == kCellNum4 || base == kCellNum6)
    {
        int decimals = value.GetDecimals();
        // Trailing zeros go until two decimals are left: with four decimals, the digits 5000
        // become 50, while 1250 becomes 125 and stops at the 5. The other number types keep their
        // decimals as formatted.
        while (decimals > 2 && !text.empty() && text.back() == '0')
        {
            text.pop_back();
            --decimals;
        }
    }
    return text;
}

bool CBlkData::GetCellText(int cellId, int& type, int& width, char* buffer, int size, int* status) const
{
    const CBlkCellDesc* desc = m_cells.Lookup(cellId);
    if (!desc)
        return false;
    type = desc->type;
    width = desc->max;
    if (status)
        *status = desc->status;
    std::string text;
    CBlkField* value = desc->value;
    const int base = desc->type & kCellTypeMask;
    switch (base)
    {
    case kCellText:
        CopyToBuffer(static_cast<CBlkString*>(value)->GetText(), buffer, size);
        // A text cell reports width -1 in place of its registered maximum.
        width = -1;
        return true;
    case kCellInt: text = static_cast<CBlkInt*>(value)->ToText(); break;
    case kCellLong: text = static_cast<CBlkLong*>(value)->ToText(); break;
    case kCellDate:
    {
        const auto* date = static_cast<CBlkDate*>(value);
        if (date->HasValue())
            text = date->ToText(2, '-');
        break;
    }
    case kCellNum0: case kCellNum1: case kCellNum2: case kCellNum3: case kCellNum4: case kCellNum6:
        text = BlkNumberDisplayText(*dynamic_cast<CNum*>(value), desc->type);
        break;
    case kCellBool: text = static_cast<CBlkBool*>(value)->Get() ? "J" : "N"; break;
    default:
        CopyToBuffer("???", buffer, size);
        return false;
    }
    const int typeWidth = TypeWidth(desc->type);
    // The registered maximum counts only when it narrows the type's width. For a signed long of
    // width 11, a maximum of 4 gives 4, while 0 or 20 gives 11.
    width = (desc->max >= 1 && desc->max <= typeWidth) ? desc->max : typeWidth;
    CopyToBuffer(text, buffer, size);
    return true;
}

std::string CBlkData::GetCellText(int cellId) const
{
    int type = 0;
    int width = 0;
    std::vector<char> buffer(8192);
    if (!GetCellText(cellId, type, width, buffer.data(), static_cast<int>(buffer.size())))
        return {};
    return buffer.data();
}

int CBlkData::OnCellChanged(int cellId, const std::string& text, bool /*changed*/)
{
    CBlkCellDesc* desc = m_cells.Lookup(cellId);
    if (!desc || !desc->value)
        return 0;
    CBlkField* value = desc->value;
    switch (desc->type & kCellTypeMask)
    {
    case kCellText:
        static_cast<CBlkString*>(value)->SetText(text);
        return 1;
    case kCellInt:
    {
        // Checked before anything is stored: an integer cell keeps 16 bits.
        CInt parsed;
        if (!parsed.ParseText(text))
            return 0;
        // Only a real number is held against the range; an empty entry that parsed passes on and
        // empties the cell.
        if (parsed.GetState() == VALUESTATE_VALUE
            && (parsed.GetValue() < kIntCellMin || parsed.GetValue() > kIntCellMax))
            return 0;
        *static_cast<CBlkInt*>(value) = parsed;
        return 1;
    }
    case kCellLong:
    {
        // A refused entry keeps what was there, as an integer cell does.
        CLong parsed;
        if (!parsed.ParseText(text))
            return 0;
        *static_cast<CBlkLong*>(value) = parsed;
        return 1;
    }
    case kCellDate:
    {
        const bool ok = static_cast<CBlkDate*>(value)->SetFromText(text);
        return ok || text.empty() ? 1 : 0;
    }
    case kCellNum0: case kCellNum1: case kCellNum2: case kCellNum3: case kCellNum4: case kCellNum6:
    {
        // A refused entry keeps what was there, as an integer cell does.
        CNum* number = dynamic_cast<CNum*>(value);
        CNum before;
        // Parse works directly on the cell's own number, so a copy is needed to put the old value
        // back after a refusal.
        before.Assign(*number, false, 6);
        if (number->Parse(text, kNumSepLocale, kNumSepLocale))
            return 1;
        number->Assign(before, false, 6);
        return 0;
    }
    case kCellBool:
        // A check box refuses nothing: any text that does not begin with J or j, the empty one
        // included, stores false.
        static_cast<CBlkBool*>(value)->SetValue(!text.empty() && (text[0] == 'J' || text[0] == 'j'));
        return 1;
    default:
        return 0;
    }
}

void CBlkData::SetCheck(int cellId, bool on)
{
    OnCellChanged(cellId, on ? "J" : "N", true);
}

void CBlkData::SetRadioPair(int clicked, int first, int second, bool force)
{
    // A click that leaves the cell at "N" is ignored, so a radio button cannot be switched off by
    // clicking it; `force` skips this test. Any `clicked` other than `first` selects the second
    // cell.
    if (!force && GetCellText(clicked) == "N")
        return;
    const bool firstClicked = clicked == first;
    OnCellChanged(first, firstClicked ? "J" : "N", true);
    OnCellChanged(second, firstClicked ? "N" : "J", true);
}

void CBlkData::SetExclusiveChoice(int clicked, int first, int second, int clear1, int clear2)
{
    if (clicked == first)
    {
        OnCellChanged(first, "J", true);
        OnCellChanged(second, "N", true);
        // The two dependent cells are emptied only when the first choice is taken; choosing the
        // second leaves them as they are.
        OnCellChanged(clear1, "", true);
        OnCellChanged(clear2, "", true);
    }
    else
    {
        OnCellChanged(first, "N", true);
        OnCellChanged(second, "J", true);
    }
}

// Finds the row block a cell lies in, each covering `span` ids from its base. With bases 100 and
// 200 and span 10, cell 203 gives base 200 and offset 3, while 210 is outside and gives false with
// both results 0.
bool CBlkData::FindRowBase(int cell, int& offset, int& base, const int* bases, int count, int span)
{
    for (int i = 0; i < count; ++i)
    {
        if (bases[i] <= cell && cell < bases[i] + span)
        {
            offset = cell - bases[i];
            base = bases[i];
            return true;
        }
    }
    offset = 0;
    base = 0;
    return false;
}

void CBlkData::RecalculateAfterEdit(int cellId, bool byUser)
{
    if (byUser)
    {
        // The block is marked and OnUserEdit runs before the flag goes up. The flag then covers
        // the recalculation, where a NotifyParentBlock call passes the modified mark to the
        // parent.
        SetModified();
        OnUserEdit(cellId);
        UserEditFlag = true;
    }
    const CBlkCellDesc* desc = m_cells.Lookup(cellId);
    Recalculate(desc ? desc->calcKey : -1, cellId);
    UserEditFlag = false;
}

void CBlkData::ShowGroup(int section, bool show)
{
    if (show)
        m_hiddenSections.Remove(section);
    else
        m_hiddenSections.Add(section);
    // The window layer shows and hides the check-box controls as it redraws.
    RedrawAll();
}

bool CBlkData::IsCellHidden(int cellId)
{
    CBlkDescr* descr = GetDescr();
    if (!descr)
        return false;
    const BlkPageItem* item = descr->GetItemByCell(cellId);
    // Section 0 cannot be hidden, and a cell without a layout item counts as visible.
    return item && item->section != 0 && IsSectionHidden(item->section);
}

// The parent is stored as type and index, not as a pointer, and is looked up on each call. When
// blocks are renumbered, the link has to be updated too, or it leads to another block.
CBlkData* CBlkData::GetParent() const
{
    if (!m_collection || m_parentType == -1)
        return nullptr;
    return m_collection->GetBlockData(m_parentType, m_parentIndex);
}

IAppendixBlock* CBlkData::GetParentBlock() const
{
    return GetParent();
}

CBlkData* CBlkData::GetChild(int childType, int n) const
{
    if (!m_collection)
        return nullptr;
    const int count = m_collection->GetBlockCount(childType);
    for (int i = 0; i < count; ++i)
    {
        CBlkData* child = m_collection->GetBlockData(childType, i);
        // `n` counts from 0 and goes down only for children of this block, as the parent test
        // comes first. With children at indexes 2 and 5, n = 1 passes over 2 and returns 5.
        if (child && child->GetParent() == this && n-- == 0)
            return child;
    }
    return nullptr;
}

// Returns 0 when the new parent refuses the child, with the old link kept, but also when the link
// was set and no such parent exists. A caller that must tell these apart has to look at the link.
int CBlkData::SetParent(int type, int index)
{
    CBlkData* newParent = m_collection ? m_collection->GetBlockData(type, index) : nullptr;
    if (newParent && !newParent->MayLinkChild(m_type, m_index, m_id))
        return 0;
    // Fetched before the link is overwritten, since GetParent works from those fields. The old
    // parent is told after the change, so when it goes through its children this block is no
    // longer among them.
    CBlkData* oldParent = GetParent();
    m_parentType = type;
    m_parentIndex = index;
    if (oldParent)
        oldParent->OnChildUnlinked(m_type, m_index, 0);
    // A block that already has changes raises the flag, so that NotifyParentBlock marks the new
    // parent modified as well.
    if (m_modified)
        UserEditFlag = true;
    return NotifyParentBlock();
}

int CBlkData::NotifyParentBlock()
{
    CBlkData* parent = GetParent();
    if (!parent)
        return 0;
    if (UserEditFlag)
        parent->SetModified();
    parent->OnChildChanged(m_type, m_index, 0);
    return 1;
}

int CBlkData::ChooseParent()
{
    // Goes on only if the collection really holds this object at its recorded type and index, as
    // the choice is made by that place.
    if (!m_collection || m_collection->GetBlockData(m_type, m_index) != this)
        return 0;
    int parentType = -1;
    int parentIndex = -1;
    m_collection->ChooseParent(m_type, parentType, parentIndex);
    if (parentType != -1)
    {
        SetParent(parentType, parentIndex);
        // The link can still be -1 here when the chosen parent refused a block that had none
        // before. The result is 1 even then, and also when nothing was chosen.
        if (m_parentType == -1 && NeedsParent())
            ShowWarningBoxRes(kStrBlkUnlinked);
    }
    return 1;
}

std::string CBlkData::GetTitle() const
{
    const CBlkRegistryEntry* entry = GetRegistryEntry(m_type);
    if (!entry || entry->titleStringId == 0)
        return {};
    const std::string text = LoadResString(entry->titleStringId);
    const std::size_t first = text.find('\t');
    if (first == std::string::npos)
        return {};
    const std::size_t second = text.find('\t', first + 1);
    // Takes what lies between the first two tabs, or up to the end if there is one tab. In "Ab",
    // tab, "Title", tab, "X" the tabs are at 2 and 8, so 5 characters from position 3 give
    // "Title".
    return text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

int CBlkData::GetHelpContext(int cellId) const
{
    const CBlkRegistryEntry* entry = GetRegistryEntry(m_type);
    // The type fills the part above the low 16 bits: type 3 and cell 20 give 196628. Without help
    // per cell, the screen page takes the cell's place, and a document without a block view gets
    // the number just below the block's range.
    if (entry && entry->helpPerCell)
        return m_type * 65536 + cellId;
    if (!m_document)
        return 0;
    if (!m_document->HasBlockView())
        return m_type * 65536 - 1;
    CBlkDescr* descr = const_cast<CBlkData*>(this)->GetDescr();
    const int page = descr ? descr->GetScreenPageOfCell(m_document->GetCurrentCell()) : 0;
    return m_type * 65536 + page;
}

void CBlkData::ShowCellControl(int cellId, bool show)
{
    if (!m_document || !m_document->HasBlockView() || cellId == -1)
        return;
    m_document->ShowCellControl(cellId, show);
    // The change is made in the description GetDescr returns, which other blocks of this type may
    // share.
    if (CBlkDescr* descr = GetDescr())
        descr->SetItemContent(cellId, show ? 8 : 0);
}

void CBlkData::Attach(CBlkCollection* collection, int index)
{
    m_collection = collection;
    m_index = index;
}

int CBlkData::CollectCellIds(int* ids, int capacity, int firstCell, int lastCell, int cell)
{
    CBlkDescr* descr = GetDescr();
    if (!descr)
        return -1;
    return descr->CollectRowCells(ids, capacity, firstCell, lastCell, cell, this);
}

std::vector<int> CBlkData::GetLayoutList() const
{
    const CBlkRegistryEntry* entry = GetRegistryEntry(m_type);
    // An unregistered type still gets the closing -1, so code that walks the list finds its end.
    if (!entry)
        return {-1};
    return entry->LayoutList();
}

CBlkDescr* CBlkData::GetDescr()
{
    if (m_ownDescr)
        return m_ownDescr.get();
    return GetSharedDescr(m_type);
}

void CBlkData::SetOwnDescr(std::unique_ptr<CBlkDescr> descr)
{
    // The former own description is destroyed here. Set a new one while no view is open, because
    // CloseView releases whatever description GetDescr returns at that moment.
    m_ownDescr = std::move(descr);
}

void CBlkData::AppendNumberText(std::string& list) const
{
    if (m_blockNumber.GetValue() == -1)
        return;
    // Meant to be called for one block after another on the same string: "3" followed by number 7
    // becomes "3, 7".
    if (!list.empty())
        list += ", ";
    list += m_blockNumber.ToText();
}

bool RefusePercentOutOfRange(const std::string& text, std::string& message)
{
    CNum2E percent;
    // True means the text may be stored. Empty or unreadable text passes here too, so that the
    // cell's own parsing decides about it.
    if (!percent.Parse(text, kNumSepLocale, kNumSepLocale) || !percent.IsValue())
        return true;
    // Both ends belong to the range: 0 and 100 pass, while -1 and 101 set the message and are
    // refused.
    if (percent.GetRaw() >= 0 && percent.Compare(CNum2(100)) <= 0)
        return true;
    message = LoadResString(kStrBlkRateRange);
    return false;
}
