/*
 * Moves formatted text between markup and a rich text control, with CMarkupRuns as the form in
 * between. Writing splits the markup into runs and inserts each with its own attributes; reading
 * walks the control's paragraphs and text pieces and builds the runs again. Line ends are CR LF in
 * the runs but not in the control, so both directions convert them. The tab columns are not put
 * into the control: SetMarkup keeps them in a member and GetRuns hands them back.
 */
#include "report/view/rich_markup_text_box.h"

#include "print/font_map.h"
#include "ui/dialog/text_undo.h"

#include <wx/richtext/richtextbuffer.h>

namespace
{
// CR LF inside a run becomes the control's line break, and back.
wxString ToControlText(const std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR
        // stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        plain += text[i];
    }
    return wxString::FromUTF8(plain);
}

// An attribute counts only when the piece itself sets it; one that is not set reads as off.
CMarkupRun StyleOf(const wxRichTextAttr& attr)
{
    CMarkupRun run;
    run.bold = attr.HasFontWeight() && attr.GetFontWeight() >= wxFONTWEIGHT_BOLD;
    run.italic = attr.HasFontItalic() && attr.GetFontStyle() == wxFONTSTYLE_ITALIC;
    run.underline = attr.HasFontUnderlined() && attr.GetFontUnderlined();
    // The flags tell which effects are specified, the effects which of those are on, so both must
    // hold the bit.
    run.superscript = attr.HasTextEffects() && (attr.GetTextEffectFlags() & wxTEXT_ATTR_EFFECT_SUPERSCRIPT) &&
                      (attr.GetTextEffects() & wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    return run;
}

void AddText(CMarkupRuns& runs, const CMarkupRun& style, const std::string& text)
{
    if (text.empty())
        return;
    // The control may split evenly styled text into several pieces; joining them keeps the runs,
    // and so the markup, independent of that.
    if (!runs.runs.empty() && runs.runs.back().SameStyle(style))
    {
        runs.runs.back().text += text;
        return;
    }
    CMarkupRun run = style;
    run.text = text;
    runs.runs.push_back(run);
}
} // namespace

// wxWANTS_CHARS lets Tab and Enter reach the box instead of moving through the dialog.
CRichMarkupTextBox::CRichMarkupTextBox(wxWindow* parent, wxWindowID id)
    : wxRichTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                     wxRE_MULTILINE | wxBORDER_SUNKEN | wxWANTS_CHARS)
{
}

// An empty face or a size of 0 or less keeps the current one.
void CRichMarkupTextBox::SetTextFont(const std::string& face, int pointSize)
{
    wxFont font = GetFont();
    if (!face.empty())
        font.SetFaceName(wxString::FromUTF8(print_fonts::MapFontFace(face)));
    if (pointSize > 0)
        font.SetPointSize(pointSize);
    SetFont(font);
    wxRichTextAttr attr;
    attr.SetFont(font);
    // The basic style is for text without a font of its own, the default style for text written
    // next.
    SetBasicStyle(attr);
    SetDefaultStyle(attr);
}

void CRichMarkupTextBox::SetMarkup(const std::string& markup)
{
    // The same text put back (the page storing and showing its document
    // again) leaves undo as it was.
    const bool otherText = GetMarkup() != markup;
    const CMarkupRuns runs = MarkupToRuns(markup);
    // Replaced only after the comparison above, because GetMarkup builds its answer from the old
    // columns.
    m_tabColumns = runs.tabColumns;
    Freeze();
    Clear();
    for (const CMarkupRun& run : runs.runs)
    {
        wxRichTextAttr attr;
        attr.SetFontWeight(run.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        attr.SetFontStyle(run.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
        attr.SetFontUnderlined(run.underline);
        // The flag is set for plain runs too, so that superscript is stated as off rather than
        // left unspecified.
        attr.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
        attr.SetTextEffects(run.superscript ? wxTEXT_ATTR_EFFECT_SUPERSCRIPT : 0);
        BeginStyle(attr);
        WriteText(ToControlText(run.text));
        EndStyle();
    }
    SetInsertionPoint(0);
    Thaw();
    // Writing the runs marks the box as modified; only later changes should count.
    DiscardEdits();
    // Undo starts from the text put in, never from another one shown before.
    if (otherText)
        RestartTextUndo(this);
}

CMarkupRuns CRichMarkupTextBox::GetRuns() const
{
    CMarkupRuns runs;
    runs.tabColumns = m_tabColumns;
    const wxRichTextBuffer& buffer = const_cast<CRichMarkupTextBox*>(this)->GetBuffer();
    bool firstParagraph = true;
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        // The break takes the style of the run before it and so joins it: a bold "A" above a plain
        // "B" gives bold "A\r\n" and plain "B". Before the first run it is plain.
        if (!firstParagraph)
            AddText(runs, runs.runs.empty() ? CMarkupRun() : runs.runs.back(), "\r\n");
        firstParagraph = false;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            // Objects other than plain text, such as images, leave nothing in the runs.
            auto* text = wxDynamicCast(child->GetData(), wxRichTextPlainText);
            if (!text)
                continue;
            std::string utf8 = text->GetText().utf8_string();
            // A line break inside a paragraph is the control's own character.
            std::string converted;
            for (char c : utf8)
            {
                if (c == '\n')
                    converted += "\r\n";
                else
                    converted += c;
            }
            std::string breakChar = wxString(wxRichTextLineBreakChar).utf8_string();
            // Ends because the CR LF put in never contains the break character.
            for (std::size_t pos; (pos = converted.find(breakChar)) != std::string::npos;)
                converted.replace(pos, breakChar.size(), "\r\n");
            AddText(runs, StyleOf(text->GetAttributes()), converted);
        }
    }
    return runs;
}

std::string CRichMarkupTextBox::GetMarkup() const
{
    return RunsToMarkup(GetRuns());
}

// Without a selection, the control applies the style to what is typed next.
void CRichMarkupTextBox::ToggleStyle(EStyle style)
{
    switch (style)
    {
    case EStyle::Bold:
        ApplyBoldToSelection();
        break;
    case EStyle::Italic:
        ApplyItalicToSelection();
        break;
    case EStyle::Underline:
        ApplyUnderlineToSelection();
        break;
    case EStyle::Superscript:
        ApplyTextEffectToSelection(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
        break;
    }
}
