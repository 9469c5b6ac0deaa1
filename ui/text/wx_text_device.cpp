/*
 * Draws and measures UTF-8 text on a wxDC for an engine that describes fonts by face name and
 * signed pixel height. SelectFont, SetTextColor and SetTransparent keep the engine's value beside
 * the one given to the DC, so the getters answer without converting back. MeasureText and DrawText
 * both pass their text through FaceText with the stored font, which keeps measured and drawn
 * widths in step. The constructor saves the DC's state for the destructor to put back, so the DC
 * has to outlive the device.
 */
#include "ui/text/wx_text_device.h"

#include <cstdlib>

#include <wx/control.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "print/font_map.h"
#include "ui/dialog/color_provider.h"
#include "ui/dialog/wx_colors.h"

namespace
{
bool IsSymbolFace(const CTextFont& font)
{
    return font.faceName == "Marlett";
}

wxString ToWx(std::string_view text)
{
    return wxString::FromUTF8(text.data(), text.size());
}
} // namespace

CTextFont ToTextFont(const wxFont& font)
{
    CTextFont out;
    if (!font.IsOk())
    {
        out.height = -13;
        return out;
    }
    int pixels = font.GetPixelSize().GetHeight();
    // Without a pixel size the points are converted at 96 pixels per inch, the 36 rounding to the
    // nearest: 10 points give 996 / 72 = 13.
    if (pixels <= 0)
        pixels = (font.GetPointSize() * 96 + 36) / 72;
    out.height = -pixels;
    out.weight = font.GetWeight() >= wxFONTWEIGHT_BOLD ? 700 : 400;
    out.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    out.underline = font.GetUnderlined();
    out.strikeOut = font.GetStrikethrough();
    out.faceName = font.GetFaceName().ToStdString(wxConvUTF8);
    return out;
}

wxFont ToWxFont(const CTextFont& font)
{
    // Either sign of the height is accepted, and a height of 0 becomes 1 so that wx is not asked
    // for a font without size.
    const int pixels = std::max(1, std::abs(font.height));
    std::string face = IsSymbolFace(font) ? std::string("DejaVu Sans") : print_fonts::MapFontFace(font.faceName);
    wxFontInfo info(wxSize(0, pixels));
    if (!face.empty())
        info.FaceName(wxString::FromUTF8(face));
    info.Bold(font.weight >= 600).Italic(font.italic).Underlined(font.underline).Strikethrough(font.strikeOut);
    return wxFont(info);
}

std::string FaceText(const CTextFont& font, std::string_view text)
{
    if (!IsSymbolFace(font))
        return std::string(text);
    std::string out;
    // One byte is replaced by one symbol, so character positions stay the same although the byte
    // length grows; DrawText relies on this for its mnemonic index.
    for (char c : text)
    {
        switch (c)
        {
        case '3': out += "\xE2\x97\x80"; break; // left triangle
        case '4': out += "\xE2\x96\xB6"; break; // right triangle
        case '5': out += "\xE2\x96\xB2"; break; // up triangle
        case '6': out += "\xE2\x96\xBC"; break; // down triangle
        case 'a': out += "\xE2\x9C\x93"; break; // check mark
        case 'r': out += "\xE2\x9C\x95"; break; // cross
        case 'h': out += "?"; break;
        default: out += c; break;
        }
    }
    return out;
}

CWxTextDevice::CWxTextDevice(wxDC& dc)
    : m_dc(dc), m_savedFont(dc.GetFont()), m_savedColour(dc.GetTextForeground()),
      m_savedMode(dc.GetBackgroundMode())
{
    m_font = ToTextFont(dc.GetFont().IsOk() ? dc.GetFont() : *wxNORMAL_FONT);
    m_color = FromWxColour(dc.GetTextForeground().IsOk() ? dc.GetTextForeground() : *wxBLACK);
    m_transparent = m_savedMode == wxBRUSHSTYLE_TRANSPARENT;
}

CWxTextDevice::~CWxTextDevice()
{
    if (m_savedFont.IsOk())
        m_dc.SetFont(m_savedFont);
    m_dc.SetTextForeground(m_savedColour);
    m_dc.SetBackgroundMode(m_savedMode);
}

void CWxTextDevice::SelectFont(const CTextFont& font)
{
    // The description is kept as given, not as mapped: after ToWxFont the face name is another
    // one, and FaceText could no longer recognise the symbol face.
    m_font = font;
    m_dc.SetFont(ToWxFont(font));
}

void CWxTextDevice::SetTextColor(ColorRef color)
{
    m_color = color;
    m_dc.SetTextForeground(ToWxColour(color));
}

void CWxTextDevice::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    m_dc.SetBackgroundMode(transparent ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID);
}

int CWxTextDevice::MeasureText(std::string_view text)
{
    if (text.empty())
        return 0;
    wxCoord w = 0;
    wxCoord h = 0;
    m_dc.GetTextExtent(ToWx(FaceText(m_font, text)), &w, &h);
    return w;
}

void CWxTextDevice::DrawText(std::string_view text, const SRect& rect, unsigned format)
{
    // The mnemonic prefixes: "&x" underlines x, "&&" shows one "&".
    std::string shown;
    // The index, in characters of the shown text, of the letter to underline; -1 for none. "A&&B
    // &Copy" is shown as "A&B Copy" with index 4. Only the first mnemonic counts, and a single "&"
    // at the very end is dropped.
    int accel = -1;
    if ((format & kDtNoPrefix) != 0)
        shown.assign(text);
    else
    {
        for (size_t i = 0; i < text.size(); ++i)
        {
            if (text[i] == '&' && i + 1 < text.size())
            {
                ++i;
                if (text[i] != '&' && accel < 0)
                    accel = static_cast<int>(wxString::FromUTF8(shown).length());
            }
            else if (text[i] == '&')
                continue;
            shown.push_back(text[i]);
        }
    }
    int align = wxALIGN_LEFT;
    if ((format & kDtCenter) != 0)
        align = wxALIGN_CENTRE_HORIZONTAL;
    else if ((format & kDtRight) != 0)
        align = wxALIGN_RIGHT;
    if ((format & kDtVCenter) != 0)
        align |= wxALIGN_CENTRE_VERTICAL;
    const wxRect r(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
    // Shortening could move or remove the underlined letter, so a text with a mnemonic takes the
    // ordinary path below. When both ellipsis flags are set, the one at the end wins.
    if ((format & (kDtEndEllipsis | kDtPathEllipsis)) != 0 && accel < 0)
    {
        // A run too wide for its place ends (or, for paths, is cut in the middle) with an ellipsis.
        const wxString full = ToWx(FaceText(m_font, shown));
        const wxEllipsizeMode mode = (format & kDtEndEllipsis) != 0 ? wxELLIPSIZE_END : wxELLIPSIZE_MIDDLE;
        m_dc.DrawLabel(wxControl::Ellipsize(full, m_dc, mode, r.width), r, align, -1);
        return;
    }
    if ((format & kDtNoClip) == 0)
    {
        // The clipper lifts its clipping when it goes out of scope, so the drawing has to stay
        // inside this block.
        wxDCClipper clip(m_dc, r);
        m_dc.DrawLabel(ToWx(FaceText(m_font, shown)), r, align, accel);
    }
    else
        m_dc.DrawLabel(ToWx(FaceText(m_font, shown)), r, align, accel);
}

int CWxTextDevice::GetLogPixelsY() const
{
    const wxSize ppi = m_dc.GetPPI();
    return ppi.y > 0 ? ppi.y : 96;
}

ColorRef CWxTextDevice::GetSysColor(int index) const
{
    return GetColorProvider().GetColor(index);
}

void CWxTextDevice::Beep()
{
    wxBell();
}
