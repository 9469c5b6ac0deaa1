/*
 * Packs a page's print commands into a compact byte string and builds them again when the page is
 * needed. Freeze writes one record per command, puts the string into a file or, failing that, into
 * the frozen page, and empties the page. Command types it has no record for are moved aside as
 * live objects and put back at their old positions. Thaw rebuilds a page for good, while Lend
 * keeps the stored bytes so that Return can drop an unchanged page without writing it again. Fonts
 * are stored as numbers into a table shared by the pages, and one buffer serves both packing and
 * unpacking, so calls on one object must not overlap.
 */
#include "print/page_spill.h"

#include <typeinfo>
#include <utility>

namespace
{
// The byte that starts each record. A new value needs a branch in Freeze and a case in Unfreeze
// that handle the same fields in the same order.
enum class EOp : std::uint8_t
{
    // Has no data of its own: the command is the next one in the frozen page's kept list.
    Kept,
    Text,
    MLText,
    Font,
    Frame,
    Fill,
    LineBreak,
    Body,
    Offset,
};

// Integers as zigzag varints: most coordinates take two or three bytes.
void PutInt(std::string& out, long long value)
{
    // Zigzag moves the sign to the lowest bit, so small negative numbers stay short: -3 becomes 5.
    // The loop then writes seven bits at a time, lowest first: 150 becomes 300 and is written as
    // 0xAC 0x02.
    auto v = (static_cast<unsigned long long>(value) << 1) ^ static_cast<unsigned long long>(value >> 63);
    while (v >= 0x80)
    {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

void PutText(std::string& out, const std::string& text)
{
    PutInt(out, static_cast<long long>(text.size()));
    out += text;
}

// Width and height are stored instead of the right and bottom edges because they tend to be
// smaller: for left 1440 and right 1500 the width 60 takes one byte, where 1500 would take two.
void PutRect(std::string& out, const CPrintRect& r)
{
    PutInt(out, r.left);
    PutInt(out, r.top);
    PutInt(out, r.right - r.left);
    PutInt(out, r.bottom - r.top);
}

// A failed read clears m_ok for good and returns a harmless value, so callers can read a whole
// record and test Ok once afterwards.
class CReader
{
public:
    explicit CReader(const std::string& bytes) : m_bytes(bytes) {}
    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_at >= m_bytes.size(); }

    long long Int()
    {
        unsigned long long v = 0;
        // A 64-bit value needs ten groups of seven bits at most; if the tenth byte still announces
        // another, the number is damaged.
        for (int shift = 0; shift < 64; shift += 7)
        {
            if (m_at >= m_bytes.size())
            {
                m_ok = false;
                return 0;
            }
            const auto byte = static_cast<unsigned char>(m_bytes[m_at++]);
            v |= static_cast<unsigned long long>(byte & 0x7F) << shift;
            // Undoes the zigzag: 5 gives 2 ^ -1, which is -3.
            if (!(byte & 0x80))
                return static_cast<long long>(v >> 1) ^ -static_cast<long long>(v & 1);
        }
        m_ok = false;
        return 0;
    }
    int Int32() { return static_cast<int>(Int()); }
    EOp Op()
    {
        if (m_at >= m_bytes.size())
        {
            m_ok = false;
            return EOp::Kept;
        }
        return static_cast<EOp>(m_bytes[m_at++]);
    }
    std::string Text()
    {
        const long long length = Int();
        // The length is checked against the bytes left, before anything is copied, so a damaged
        // length can't ask for a huge string.
        if (!m_ok || length < 0 || static_cast<unsigned long long>(length) > m_bytes.size() - m_at)
        {
            m_ok = false;
            return {};
        }
        std::string text = m_bytes.substr(m_at, static_cast<std::size_t>(length));
        m_at += static_cast<std::size_t>(length);
        return text;
    }
    // The right and bottom edges are rebuilt from the sizes, so left and top must be read first.
    CPrintRect Rect()
    {
        CPrintRect r;
        r.left = Int32();
        r.top = Int32();
        r.right = r.left + Int32();
        r.bottom = r.top + Int32();
        return r;
    }

private:
    const std::string& m_bytes;
    std::size_t m_at = 0;
    bool m_ok = true;
};

// The zero byte ends the face name, so a name can't run into the fields after it. Bold and italic
// together give the style byte 3. The height comes last because its decimal form varies in length.
std::string FontKey(const CPrintFont& f)
{
    std::string key = f.face;
    key.push_back('\0');
    key.push_back(static_cast<char>(f.pitchAndFamily));
    key.push_back(static_cast<char>((f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0) |
                                    (f.strikeout ? 8 : 0)));
    key += std::to_string(f.height);
    return key;
}
}

std::uint32_t CPageSpill::FontNumber(const CPrintFont& font)
{
    // Neighbouring commands often share a font, and this test spares them building a key. The
    // bounds check covers the table while it is still empty.
    if (m_lastFont < m_fonts.size() && m_fonts[m_lastFont] == font)
        return m_lastFont;
    // The table's size is the number a new font would get; when the key is already known, emplace
    // leaves the old number in place.
    const auto [it, added] = m_fontNumbers.emplace(FontKey(font), static_cast<std::uint32_t>(m_fonts.size()));
    if (added)
        m_fonts.push_back(font);
    m_lastFont = it->second;
    return m_lastFont;
}

// Does nothing for a page that is already frozen, whose stored list would otherwise be replaced by
// that of an empty page.
void CPageSpill::Freeze(CPrintCommandList& page, CFrozenPage& frozen)
{
    if (frozen.frozen)
        return;
    std::string& out = m_buffer;
    out.clear();
    frozen.kept.clear();
    frozen.currentFont = -1;
    for (std::size_t i = 0; i < page.commands.size(); ++i)
    {
        std::unique_ptr<CPrintCommand>& command = page.commands[i];
        // The current font is remembered by position, because the object it points to may be
        // destroyed below.
        if (command.get() == page.currentFont)
            frozen.currentFont = static_cast<int>(i);
        const CPrintCommand& current = *command;
        // Compares exact types on purpose: an object of a derived class must go to the kept ones,
        // since rebuilding it as its base would lose what the derived class adds.
        const std::type_info& type = typeid(current);
        if (type == typeid(CPCDrawText))
        {
            const auto& c = static_cast<const CPCDrawText&>(*command);
            out.push_back(static_cast<char>(EOp::Text));
            PutRect(out, c.GetRect());
            PutInt(out, c.GetFlags());
            PutInt(out, c.GetMaxLines());
            PutText(out, c.GetText());
        }
        else if (type == typeid(CPCFont))
        {
            out.push_back(static_cast<char>(EOp::Font));
            PutInt(out, FontNumber(static_cast<const CPCFont&>(*command).GetFont()));
        }
        else if (type == typeid(CPCCtrlLineBreak) || type == typeid(CPCCtrlBody))
        {
            const auto& c = static_cast<const CPCControlObject&>(*command);
            out.push_back(static_cast<char>(type == typeid(CPCCtrlBody) ? EOp::Body : EOp::LineBreak));
            PutInt(out, c.y);
            // The index is stored relative to the marker's own position, which keeps it short: a
            // marker at 40 with index 42 stores 2, and Unfreeze adds 40 again.
            PutInt(out, c.index - static_cast<long long>(i));
        }
        else if (type == typeid(CPCFillRect))
        {
            const auto& c = static_cast<const CPCFillRect&>(*command);
            out.push_back(static_cast<char>(EOp::Fill));
            PutRect(out, c.GetRect());
            PutInt(out, c.GetColor());
        }
        else if (type == typeid(CPCRect))
        {
            const auto& c = static_cast<const CPCRect&>(*command);
            int left = 0, top = 0, right = 0, bottom = 0;
            c.GetBorders(left, top, right, bottom);
            out.push_back(static_cast<char>(EOp::Frame));
            PutRect(out, c.GetRect());
            PutInt(out, left);
            PutInt(out, top);
            PutInt(out, right);
            PutInt(out, bottom);
        }
        else if (type == typeid(CPCMLDrawText))
        {
            const auto& c = static_cast<const CPCMLDrawText&>(*command);
            out.push_back(static_cast<char>(EOp::MLText));
            PutRect(out, c.GetRect());
            PutInt(out, c.GetPart());
            PutInt(out, c.GetFirstTop());
            PutInt(out, FontNumber(c.GetFont()));
            PutInt(out, c.GetAlign());
            PutText(out, c.GetText());
        }
        else if (type == typeid(CSetPrintingOffSet))
        {
            const auto& c = static_cast<const CSetPrintingOffSet&>(*command);
            out.push_back(static_cast<char>(EOp::Offset));
            PutInt(out, c.GetXMm());
            PutInt(out, c.GetYMm());
        }
        else
        {
            out.push_back(static_cast<char>(EOp::Kept));
            // Moving the pointer leaves the object at its address, so pointers to it from
            // elsewhere stay valid.
            frozen.kept.push_back(std::move(command));
        }
    }
    frozen.length = out.size();
    frozen.inFile = m_file.Append(out, frozen.offset);
    // The bytes stay in memory only when the file didn't take them.
    if (!frozen.inFile)
        frozen.bytes = out;
    page.commands.clear();
    page.commands.shrink_to_fit();
    page.currentFont = nullptr;
    frozen.frozen = true;
}

// Gives up the in-memory copy of the list, so the page has to be packed again by the next Freeze.
bool CPageSpill::Thaw(CFrozenPage& frozen, CPrintCommandList& page) { return Unfreeze(frozen, page, false); }

bool CPageSpill::Lend(CFrozenPage& frozen, CPrintCommandList& page) { return Unfreeze(frozen, page, true); }

// Ends a Lend. Only the number of commands is compared, so a borrower must not edit commands in
// place: such edits to rebuilt commands are dropped with them. On false the page keeps its live
// commands and is not frozen.
bool CPageSpill::Return(CFrozenPage& frozen, CPrintCommandList& page)
{
    const bool unchanged = page.commands.size() == frozen.lentCount;
    if (unchanged)
    {
        // The positions are in ascending order, so the kept commands return in the order in which
        // their records appear in the list.
        for (const std::size_t at : frozen.keptAt)
            frozen.kept.push_back(std::move(page.commands[at]));
        page.commands.clear();
        page.commands.shrink_to_fit();
        page.currentFont = nullptr;
        // The offset, length or bytes from the last Freeze still describe the page, so nothing is
        // written.
        frozen.frozen = true;
    }
    else
    {
        // The page has changed, so the old in-memory list no longer matches it.
        frozen.bytes.clear();
        frozen.bytes.shrink_to_fit();
    }
    frozen.keptAt.clear();
    return unchanged;
}

bool CPageSpill::Unfreeze(CFrozenPage& frozen, CPrintCommandList& page, bool keepBytes)
{
    if (!frozen.frozen)
        return true;
    frozen.frozen = false;
    std::string& bytes = m_buffer;
    bool ok = true;
    if (frozen.inFile)
        ok = m_file.Read(frozen.offset, frozen.length, bytes);
    else if (keepBytes)
        bytes = frozen.bytes;
    else
        bytes.swap(frozen.bytes);
    if (!keepBytes || !ok)
    {
        frozen.bytes.clear();
        frozen.bytes.shrink_to_fit();
    }

    std::vector<std::unique_ptr<CPrintCommand>> commands;
    std::size_t nextKept = 0;
    std::vector<std::size_t> keptAt;
    CReader in(bytes);
    while (ok && !in.AtEnd())
    {
        // Taken before the command is added, so it is the position Freeze used as the base of a
        // marker's index.
        const long long at = static_cast<long long>(commands.size());
        const EOp op = in.Op();
        switch (op)
        {
        case EOp::Kept:
            if (nextKept >= frozen.kept.size())
                ok = false;
            else
            {
                keptAt.push_back(commands.size());
                commands.push_back(std::move(frozen.kept[nextKept++]));
            }
            break;
        case EOp::Text:
        {
            const CPrintRect rect = in.Rect();
            const auto flags = static_cast<unsigned>(in.Int());
            const int maxLines = in.Int32();
            // The text is the only value read inside the call. The order in which arguments are
            // evaluated is not fixed, so a second read there could swap fields.
            commands.push_back(std::make_unique<CPCDrawText>(in.Text(), rect, flags, maxLines));
            break;
        }
        case EOp::Font:
        {
            const auto number = static_cast<std::size_t>(in.Int());
            // A negative number turns into a huge one in the cast, so this single test rejects it
            // too.
            ok = number < m_fonts.size();
            if (ok)
                commands.push_back(std::make_unique<CPCFont>(m_fonts[number]));
            break;
        }
        case EOp::LineBreak:
        case EOp::Body:
        {
            const int y = in.Int32();
            std::unique_ptr<CPCControlObject> marker;
            if (op == EOp::Body)
                marker = std::make_unique<CPCCtrlBody>(y);
            else
                marker = std::make_unique<CPCCtrlLineBreak>(y);
            marker->index = static_cast<int>(at + in.Int());
            commands.push_back(std::move(marker));
            break;
        }
        case EOp::Fill:
        {
            const CPrintRect rect = in.Rect();
            commands.push_back(std::make_unique<CPCFillRect>(rect, static_cast<PrintColor>(in.Int())));
            break;
        }
        case EOp::Frame:
        {
            const CPrintRect rect = in.Rect();
            const int left = in.Int32(), top = in.Int32(), right = in.Int32(), bottom = in.Int32();
            commands.push_back(std::make_unique<CPCRect>(rect, left, top, right, bottom));
            break;
        }
        case EOp::MLText:
        {
            const CPrintRect rect = in.Rect();
            const int part = in.Int32();
            const int firstTop = in.Int32();
            const auto number = static_cast<std::size_t>(in.Int());
            const auto align = static_cast<unsigned>(in.Int());
            ok = number < m_fonts.size();
            if (ok)
                commands.push_back(
                    std::make_unique<CPCMLDrawText>(in.Text(), part, firstTop, rect, m_fonts[number], align));
            break;
        }
        case EOp::Offset:
        {
            const int x = in.Int32();
            commands.push_back(std::make_unique<CSetPrintingOffSet>(x, in.Int32()));
            break;
        }
        default: ok = false; break;
        }
        // A command built from a truncated record is already in the list at this point; the
        // failure branch below discards it.
        ok = ok && in.Ok();
    }
    // A kept command that no record asked for also means that the list doesn't fit the page.
    ok = ok && nextKept == frozen.kept.size();
    if (!ok)
    {
        // The plain commands are lost; the kept ones stay, as whoever
        // points at them expects.
        std::vector<std::unique_ptr<CPrintCommand>> kept;
        // First the kept commands already placed, then those not yet reached, which restores their
        // old order. If the file couldn't be read, none were placed and the second loop takes them
        // all.
        for (const std::size_t at : keptAt)
            kept.push_back(std::move(commands[at]));
        for (std::size_t i = nextKept; i < frozen.kept.size(); ++i)
            kept.push_back(std::move(frozen.kept[i]));
        commands = std::move(kept);
    }
    frozen.kept.clear();
    if (ok && keepBytes)
    {
        frozen.keptAt = std::move(keptAt);
        frozen.lentCount = commands.size();
    }
    page.commands = std::move(commands);
    page.currentFont = nullptr;
    // After a failure the list is shorter and positions have shifted, so the range is checked, and
    // the cast gives null for a command that is not a font.
    if (frozen.currentFont >= 0 && frozen.currentFont < static_cast<int>(page.commands.size()))
        page.currentFont = dynamic_cast<CPCFont*>(page.commands[static_cast<std::size_t>(frozen.currentFont)].get());
    return ok;
}
