// The block record: the header, the cell records and the end marker that
// every block writes for itself, and the conversion of stored cells whose
// type changed between program versions.

#include <cstring>

#include "blocks/blk_data.h"
#include "blocks/blk_io.h"
#include "blocks/blk_texts.h"
#include "util/file/message_box.h"
#include "util/value/format.h"

namespace
{
// A cell record is limited to what the reader accepts: a payload of at most
// 5000 bytes, and a text cell to 4991 characters (the record with id, type,
// size and zero fits 5000 bytes).
constexpr int kMaxPayload = 5000;
// Counted in bytes of the file text, not in UTF-8 bytes.
constexpr int kMaxTextCell = 4991;
constexpr int kMaxNumberText = 79;

// kCellWholeAmount is not among these: it is stored in binary with a fixed size, while these types
// are stored as text.
bool IsNumberType(int base)
{
    return base == kCellNum0 || base == kCellNum1 || base == kCellNum2 || base == kCellNum3 || base == kCellNum4
           || base == kCellNum6;
}

// These types carry a u16 size in front of the payload, as SizedText writes it. The reader takes
// the size from here or from FixedPayload, so a new stored type must be added to one of the two.
bool HasSizedPayload(int base)
{
    return base == kCellText || base == kCellDate || IsNumberType(base);
}

// The payload of a fixed-size stored type; -1 for types without one.
int FixedPayload(int base)
{
    switch (base)
    {
    // An i16 plus a flag byte makes 3, an i32 plus a flag byte 5, a lone i16 2. The sizes must
    // agree with what WriteData puts out for the type.
    case kCellInt: return 3;
    case kCellLong: case kCellWholeAmount: return 5;
    case kCellBool: return 2;
    default: return -1;
    }
}

// The payload includes its closing zero, which is cut off here together with anything behind it; a
// payload without a zero is taken whole.
std::string PayloadText(const std::vector<std::uint8_t>& payload)
{
    std::string text(reinterpret_cast<const char*>(payload.data()), payload.size());
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    return FromFileText(text);
}

// Needs at least two bytes, and PayloadI32 four; the callers get them from the sizes in
// FixedPayload.
int PayloadI16(const std::vector<std::uint8_t>& p)
{
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

int PayloadI32(const std::vector<std::uint8_t>& p)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
                                     | (static_cast<std::uint32_t>(p[2]) << 16)
                                     | (static_cast<std::uint32_t>(p[3]) << 24));
}

// Null when the field is not a CNum.
CNum* AsNumber(CBlkField* value)
{
    return dynamic_cast<CNum*>(value);
}
} // namespace

// Writes the header, one record for each cell, the end marker and then the block's extra data. On
// false the writer already holds part of the record, so its content must not be used.
bool CBlkData::WriteData(CBlkWriter& out)
{
    out.U16(static_cast<std::uint16_t>(m_index));
    out.I16(m_modified ? 1 : 0);
    out.I16(m_blockNumber.GetValue());
    out.I16(m_parentType);
    out.I16(m_parentIndex);
    out.I32(m_id);
    out.I32(m_parentId);
    out.I32(m_reservedWord);
    out.Zeros(48);
    out.I32(GetPageCount());
    // ReadData takes the count as a signed 16-bit number, so a larger one would come back
    // negative.
    if (m_cells.GetCount() > 0x7FFF)
    {
        ShowWarningBoxRes(kStrBlkCannotWrite);
        return false;
    }
    out.U16(static_cast<std::uint16_t>(m_cells.GetCount()));

    bool ok = true;
    m_cells.ForEach([&](int id, const CBlkCellDesc& desc) {
        // The callback cannot stop ForEach, so after a failure the remaining cells are passed
        // over; this also keeps a second warning from appearing.
        if (!ok)
            return;
        // The count above includes cells that are not stored, so each still needs a record. Id 0
        // with type 0 is six bytes without a payload, and ReadData passes over it.
        if (desc.status == kCellStatusNotStored)
        {
            out.I32(0);
            out.I16(0);
            return;
        }
        const int base = desc.type & kCellTypeMask;
        CBlkField* value = desc.value;
        std::string text;
        // This first switch checks the value and prepares its text; the second one writes. A
        // refused cell thus leaves no id or type behind.
        switch (base)
        {
        case kCellText:
            text = static_cast<CBlkString*>(value)->GetText();
            // Measured after the conversion because that is the stored length: "é" is two bytes in
            // UTF-8 but one in the file.
            if (static_cast<int>(ToFileText(text).size()) > kMaxTextCell)
            {
                ShowWarningBox(FormatResArgs(kStrBlkTextTooLong, id, kMaxTextCell));
                ok = false;
                return;
            }
            break;
        case kCellDate:
        {
            const auto* date = static_cast<CBlkDate*>(value);
            if (date->HasValue())
                text = date->ToText(2, '-');
            break;
        }
        case kCellInt:
        {
            const auto* v = static_cast<CBlkInt*>(value);
            // The field can hold more than the 16 bits stored for it; without the check 40000
            // would be saved as -25536.
            if (v->GetValue() < -32768 || v->GetValue() > 32767)
            {
                ShowWarningBox(FormatResArgs(kStrBlkIntOutOfRange, id, kIntCellMax, kIntCellMin));
                ok = false;
                return;
            }
            break;
        }
        case kCellLong:
        case kCellBool:
            break;
        default:
            if (IsNumberType(base))
            {
                // A fixed decimal point and no grouping keep the file independent of the locale.
                // ReadData parses with the same two arguments, so they must change together.
                text = AsNumber(value)->FormatText(0, '.', kNumSepNone);
                if (static_cast<int>(text.size()) > kMaxNumberText)
                {
                    ShowWarningBoxRes(kStrBlkCannotWrite);
                    ok = false;
                    return;
                }
                break;
            }
            // Types without a stored form (3, 7, 13 and above 15) are never
            // registered by a field; one that is cannot be saved.
            ShowWarningBoxRes(kStrBlkCannotWrite);
            ok = false;
            return;
        }
        out.I32(id);
        // The type goes out with the bits above kCellTypeMask, because ReadData compares the whole
        // number with the cell's current type.
        out.I16(desc.type);
        switch (base)
        {
        case kCellInt:
        {
            const auto* v = static_cast<CBlkInt*>(value);
            out.I16(v->GetValue());
            // The value is written even for an empty cell to keep the payload at three bytes; on
            // reading, the flag decides.
            out.U8(v->IsEmpty() ? 1 : 0);
            break;
        }
        case kCellLong:
        {
            const auto* v = static_cast<CBlkLong*>(value);
            out.I32(v->GetValue());
            out.U8(v->IsEmpty() ? 1 : 0);
            break;
        }
        case kCellBool:
            out.I16(static_cast<CBlkBool*>(value)->Get() ? 1 : 0);
            break;
        default:
            // The length limits checked above lie far below the 65534 bytes SizedText accepts, so
            // its result is not tested.
            out.SizedText(text);
            break;
        }
    });
    if (!ok)
        return false;
    out.I32(-1);
    return WriteExtraData(out);
}

// Reads what WriteData wrote, and older forms by version: before 23 the reserved word, the cell
// ids and the end marker have 16 bits instead of 32, and before 24 there is no page count. Header
// fields are assigned as they are read, so after false the block can be partly changed.
bool CBlkData::ReadData(CBlkReader& in, int version, const std::string& fileName)
{
    in.U16(); // the index is given by the collection
    m_modified = in.I16() ? 1 : 0;
    m_blockNumber.SetValue(in.I16());
    m_parentType = in.I16();
    m_parentIndex = in.I16();
    m_id = in.I32();
    m_parentId = in.I32();
    m_reservedWord = version < 23 ? in.I16() : in.I32();
    in.Skip(48);
    if (version >= 24)
    {
        const int pages = in.I32();
        // A failed read yields 0, so the state is tested before the number is acted on.
        if (!in.Ok())
            return false;
        EnsurePages(pages);
    }
    const int count = in.I16();
    if (!in.Ok())
        return false;

    auto recordError = [&] {
        ShowWarningBox(FormatResArgs(kStrBlkRecordError, fileName));
        return false;
    };

    int read = 0;
    bool endSeen = false;
    std::vector<std::uint8_t> payload;
    for (; read < count; ++read)
    {
        const int id = version < 23 ? in.I16() : in.I32();
        if (!in.Ok())
            return recordError();
        if (id == -1)
        {
            endSeen = true;
            break;
        }
        const int storedType = in.I16();
        if (!in.Ok())
            return recordError();
        // The placeholder of a cell that is not stored; it has no size and no payload to step
        // over.
        if (storedType == 0)
            continue;
        const int base = storedType & kCellTypeMask;
        int size;
        if (HasSizedPayload(base))
        {
            size = in.U16();
            if (in.Ok() && size > kMaxPayload)
            {
                ShowWarningBoxRes(kStrBlkCellTooLarge);
                return false;
            }
        }
        else
        {
            size = FixedPayload(base);
            // Without a known length the start of the next record cannot be found, so an unknown
            // type ends the reading.
            if (size < 0)
                return recordError();
        }
        // The payload is consumed before the cell is looked up, so a cell this block does not have
        // is stepped over and the reader stands at the next record.
        if (!in.ReadBlock(payload, static_cast<std::size_t>(size)))
            return recordError();
        // The hook sees every cell that has a payload, even one the block no longer registers;
        // returning true means it has dealt with the cell.
        if (ReadCellHook(id, payload, storedType))
            continue;
        CBlkCellDesc* desc = m_cells.Lookup(id);
        if (!desc || desc->status == kCellStatusNotStored || !desc->value)
            continue;
        CBlkField* value = desc->value;
        // The whole type is compared, so a difference in the bits above the mask also leads to the
        // conversion, although the base type may be the same.
        if (storedType != desc->type)
        {
            ConvertStoredCell(id, payload, storedType, desc->type, value);
            continue;
        }
        switch (base)
        {
        case kCellText: static_cast<CBlkString*>(value)->SetText(PayloadText(payload)); break;
        case kCellInt:
        {
            auto* v = static_cast<CBlkInt*>(value);
            if (payload[2] == 1)
                v->SetEmpty();
            else
                v->SetValue(PayloadI16(payload));
            break;
        }
        case kCellLong:
        {
            auto* v = static_cast<CBlkLong*>(value);
            if (payload[4] == 1)
                v->SetEmpty();
            else
                v->SetValue(PayloadI32(payload));
            break;
        }
        case kCellDate: static_cast<CBlkDate*>(value)->SetFromText(PayloadText(payload)); break;
        case kCellBool: static_cast<CBlkBool*>(value)->SetValue(PayloadI16(payload) != 0); break;
        default:
            if (CNum* number = AsNumber(value))
                number->Parse(PayloadText(payload), '.', kNumSepNone);
            break;
        }
    }
    // The marker belongs behind the counted records. With a count of 3, a marker in place of the
    // third record means that cells are missing, and the record is refused.
    if (!endSeen)
    {
        const int marker = version < 23 ? in.I16() : in.I32();
        if (!in.Ok() || marker != -1)
            return recordError();
    }
    else
    {
        return recordError();
    }
    // The reader's state is tested as well, which catches a short read that WriteExtraData's
    // counterpart did not report.
    if (!ReadExtraData(in, version) || !in.Ok())
        return recordError();
    return true;
}

// Takes every stored type through a common middle form, a text and hasValue, and sets the field
// from that, so no code is needed for each pair of types. The payload must already have the length
// that belongs to storedType.
void CBlkData::ConvertStoredCell(int /*cellId*/, const std::vector<std::uint8_t>& payload, int storedType,
                                 int cellType, CBlkField* value)
{
    const int from = storedType & kCellTypeMask;
    const int to = cellType & kCellTypeMask;
    std::string text;
    bool hasValue = false; // not empty and not zero
    switch (from)
    {
    case kCellText:
        text = PayloadText(payload);
        hasValue = !text.empty();
        break;
    case kCellInt:
    case kCellLong:
    case kCellWholeAmount:
    {
        // The flag follows the number, at byte 2 after an i16 and at byte 4 after an i32.
        const bool empty = payload[from == kCellInt ? 2 : 4] == 1;
        const int v = from == kCellInt ? PayloadI16(payload) : PayloadI32(payload);
        if (!empty)
            text = std::to_string(v);
        hasValue = !empty && v != 0;
        break;
    }
    case kCellDate:
        text = PayloadText(payload);
        hasValue = !text.empty();
        break;
    case kCellBool:
    {
        // A text cell gets a letter and other targets a digit they can parse; for a date the text
        // stays empty.
        const bool on = PayloadI16(payload) != 0;
        if (to == kCellText)
            text = on ? "J" : "N";
        else if (to != kCellDate)
            text = on ? "1" : "0";
        hasValue = on;
        break;
    }
    default:
        if (IsNumberType(from))
        {
            CNum number;
            number.Parse(PayloadText(payload), '.', kNumSepNone);
            // Parsed with the file's decimal point but written with the locale's separators, which
            // the number branch below expects and a text cell then shows.
            text = number.FormatText(4, kNumSepLocale, kNumSepLocale);
            hasValue = number.IsValue() && number.GetRaw() != 0;
            break;
        }
        return; // 3, 7, 13: nothing to convert
    }
    switch (to)
    {
    case kCellText: static_cast<CBlkString*>(value)->SetText(text); break;
    case kCellInt:
    {
        CInt parsed;
        parsed.ParseText(text);
        // A number too large for an int cell becomes invalid instead of being cut to 16 bits: a
        // stored long of 40000 does not turn into another number.
        if (parsed.GetState() == VALUESTATE_VALUE && (parsed.GetValue() < kIntCellMin || parsed.GetValue() > kIntCellMax))
            parsed.SetInvalid();
        *static_cast<CBlkInt*>(value) = parsed;
        break;
    }
    case kCellLong:
    {
        CLong parsed;
        parsed.ParseText(text);
        *static_cast<CBlkLong*>(value) = parsed;
        break;
    }
    case kCellDate: static_cast<CBlkDate*>(value)->SetFromText(text); break;
    // Uses hasValue, not the text: a stored long of 5 gives true, while 0 or an empty one gives
    // false.
    case kCellBool: static_cast<CBlkBool*>(value)->SetValue(hasValue); break;
    default:
        if (IsNumberType(to))
            AsNumber(value)->Parse(text, kNumSepLocale, kNumSepLocale);
        break;
    }
}
