#include "ui/dialog/text_undo.h"

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/textentry.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "ui/dialog/edit_ctrl.h"

namespace
{
// The field that last took the focus and the text undo brings back to it.
struct SUndoRecord
{
    wxWeakRef<wxWindow> field;
    wxString text;
    // An undo was the field's last edit: the next key typed starts a new
    // run, which undo takes back to the text the undo left.
    bool undone = false;
};

SUndoRecord& Record()
{
    static SUndoRecord record;
    return record;
}

wxTextEntryBase* EditableText(const wxWindow* window)
{
    auto* text = dynamic_cast<wxTextEntryBase*>(const_cast<wxWindow*>(window));
    return text && text->IsEditable() ? text : nullptr;
}

// What undo remembers of a field: its own content, or its characters.
wxString ContentOf(const wxWindow* window, const wxTextEntryBase& text)
{
    if (const auto* own = dynamic_cast<const IUndoableText*>(window))
        return wxString::FromUTF8(own->UndoContent());
    return text.GetValue();
}

class CTextUndoFilter : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_SET_FOCUS)
        {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            // The same field taking the focus back (after its own menu, a
            // question box) keeps what undo would bring back.
            if (window && window != Record().field.get())
                if (wxTextEntryBase* text = EditableText(window))
                {
                    Record().field = window;
                    Record().text = ContentOf(window, *text);
                    Record().undone = false;
                }
        }
        else if (type == wxEVT_CHAR && Record().undone)
        {
            auto* key = static_cast<wxKeyEvent*>(&event);
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            const bool typing = !key->ControlDown() && !key->AltDown() &&
                                (key->GetUnicodeKey() >= WXK_SPACE || key->GetKeyCode() == WXK_BACK ||
                                 key->GetKeyCode() == WXK_DELETE);
            if (typing && window && window == Record().field.get())
                if (const wxTextEntryBase* text = EditableText(window))
                {
                    Record().text = ContentOf(window, *text);
                    Record().undone = false;
                }
        }
        else if (type == wxEVT_KEY_DOWN)
        {
            auto* key = static_cast<wxKeyEvent*>(&event);
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (key->GetModifiers() == wxMOD_CONTROL && key->GetKeyCode() == 'Z' && window &&
                !dynamic_cast<CPEdit*>(window) && !dynamic_cast<IUndoableText*>(window) && UndoText(window))
                return Event_Processed;
        }
        return Event_Skip;
    }
};
} // namespace

bool CanUndoText(const wxWindow* field)
{
    const wxTextEntryBase* text = EditableText(field);
    return text && field == Record().field.get() && ContentOf(field, *text) != Record().text;
}

void RestartTextUndo(const wxWindow* field)
{
    if (field && field == Record().field.get())
        if (const auto* text = dynamic_cast<const wxTextEntryBase*>(field))
            Record().text = ContentOf(field, *text);
}

bool UndoText(wxWindow* field)
{
    if (!CanUndoText(field))
        return false;
    wxTextEntryBase* text = EditableText(field);
    const wxString replaced = ContentOf(field, *text);
    const wxString restored = Record().text;
    if (auto* own = dynamic_cast<IUndoableText*>(field))
        own->RestoreUndoContent(restored.utf8_string());
    else
        // SetValue, not ChangeValue: the field's handlers see the change as an edit.
        text->SetValue(restored);
    Record().text = replaced;
    Record().undone = true;
    text->SetInsertionPointEnd();
    return true;
}

void InstallTextUndo()
{
    static CTextUndoFilter* filter = nullptr; // lives as long as the program
    if (filter)
        return;
    filter = new CTextUndoFilter();
    wxEvtHandler::AddFilter(filter);
}
