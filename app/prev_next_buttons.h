#pragma once

#include <string>

#include <wx/button.h>

// The "< Föregående" and "Nästa >" buttons of a work page's header band.
// The object is the "previous" button and holds the "next" one.
class CPrevNextButtons : public wxButton
{
public:
    static constexpr int kIdPrevious = 1413;
    static constexpr int kIdNext = 1412;

    CPrevNextButtons() = default;

    // Creates both buttons as children of the dialog view.
    bool Create(wxWindow* view);
    // The names of the neighbouring pages (empty: none) go into the tooltips.
    void SetTexts(const std::string& previousName, const std::string& nextName);
    // Moves both buttons below the header rectangle at its right edge.
    void MoveTo(const wxRect& header);
    // Puts the buttons directly after `window` in the tab order.
    void FixTabOrder(wxWindow* window);

    wxButton* GetNextButton() const { return m_next; }

private:
    wxButton* m_next = nullptr;
};
