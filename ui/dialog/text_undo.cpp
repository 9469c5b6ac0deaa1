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
                    Record().text = text->GetValue();
                }
        }
        else if (type == wxEVT_KEY_DOWN)
        {
            auto* key = static_cast<wxKeyEvent*>(&event);
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (key->GetModifiers() == wxMOD_CONTROL && key->GetKeyCode() == 'Z' && window &&
                !dynamic_cast<CPEdit*>(window) && UndoText(window))
                return Event_Processed;
        }
        return Event_Skip;
    }
};
} // namespace

bool CanUndoText(const wxWindow* field)
{
    const wxTextEntryBase* text = EditableText(field);
    return text && field == Record().field.get() && text->GetValue() != Record().text;
}

bool UndoText(wxWindow* field)
{
    if (!CanUndoText(field))
        return false;
    wxTextEntryBase* text = EditableText(field);
    const wxString replaced = text->GetValue();
    const wxString restored = Record().text;
    Record().text = replaced;
    // SetValue, not ChangeValue: the field's handlers see the change as an edit.
    text->SetValue(restored);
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
