#pragma once

#include <map>
#include <string>

class wxWindow;

// The text each text or date field of a page showed when the page last
// filled it or took its edit. Leaving a field whose text is still that one
// is no edit; once an edit is taken, its text is the one the next leave
// compares with, so that an edit back to the text first shown is an edit too.
class CShownFieldTexts
{
public:
    void Shown(int id, const std::string& text) { m_texts[id] = text; }
    // Whether the field is a text field whose text is still the one shown.
    bool IsUnchanged(wxWindow* field, int id) const;
    // The field's edit was taken: its text now is the one compared with.
    void Taken(wxWindow* field, int id);

private:
    std::map<int, std::string> m_texts;
};
