#pragma once

#include <string>

#include <wx/aui/auibook.h>

// The notebook of the main frame's work pages. A tab is as wide as its whole
// caption and shows the caption as its tool tip too, so a caption the strip
// has to shorten (many pages open) can still be read. While no page is open
// the empty area says what to do.
class CWorkNotebook : public wxAuiNotebook
{
public:
    CWorkNotebook(wxWindow* parent, long style);

    // The hint drawn in the middle of the empty notebook.
    void SetEmptyText(const std::string& text);
    const std::string& GetEmptyText() const { return m_emptyText; }
    bool IsEmptyHintShown() const;

    // Sets the tab's tool tip with its caption.
    bool SetPageText(size_t page, const wxString& text) override;
    // Gives every tab its caption as tool tip (pages added since have none).
    void RefreshToolTips();

private:
    // Shows the hint over the notebook's empty area, or hides it once a page is open.
    void UpdateEmptyHint();

    std::string m_emptyText;
    // A window of its own: the notebook's layout manager paints the notebook.
    wxWindow* m_hint = nullptr;
};
