/*
 * Compares a field's current text with the one stored under its id. An id with no stored text, or
 * a window without a text entry, counts as changed, and Taken adds no id.
 */
#include "company/view/shown_field_texts.h"

#include <wx/textctrl.h>

#include "ui/ctrl/date_combo.h"

bool CShownFieldTexts::IsUnchanged(wxWindow* field, int id) const
{
    const auto shown = m_texts.find(id);
    const wxTextEntry* edit = DateOrTextEntry(field);
    return shown != m_texts.end() && edit && edit->GetValue().utf8_string() == shown->second;
}

void CShownFieldTexts::Taken(wxWindow* field, int id)
{
    if (auto shown = m_texts.find(id); shown != m_texts.end())
        if (const wxTextEntry* edit = DateOrTextEntry(field))
            shown->second = edit->GetValue().utf8_string();
}
