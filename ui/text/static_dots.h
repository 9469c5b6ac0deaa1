#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <wx/event.h>
#include <wx/window.h>

class wxWindow;

// The text cut to a width: when it is wider, characters are dropped from its
// end until it fits with " ..." after it (or nothing is left). `widthOf`
// measures a text.
std::string ShortenWithDots(const std::string& text, int width, const std::function<int(std::string_view)>& widthOf);

// Shows a text (a folder path) in the dialog's control 2905, cut with " ..."
// when it is too wide; widening the control shows more of it again.
class CPStaticDots : public wxEvtHandler
{
public:
    static constexpr int kCtrlId = 2905;

    CPStaticDots() = default;
    ~CPStaticDots() override;
    CPStaticDots(const CPStaticDots&) = delete;
    CPStaticDots& operator=(const CPStaticDots&) = delete;

    // Takes over the dialog's control 2905 and shows its text; false without one.
    bool Attach(wxWindow* dialog);
    void SetText(const std::string& text);
    // A string-table id (below 0x10000) or a text.
    void SetTextFrom(int stringId);
    const std::string& GetText() const { return m_text; }

private:
    void OnSize(wxSizeEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);

    wxWindow* m_dialog = nullptr; // not owned
    wxWindow* m_ctrl = nullptr;   // not owned
    std::string m_text;
};
