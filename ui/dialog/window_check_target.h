#pragma once

#include <functional>
#include <map>
#include <memory>

#include <wx/weakref.h>
#include <wx/window.h>

#include "ui/dialog/check_handler.h"

// The checked controls of a window that is no library dialog, such as a
// page panel: a library control marks itself; any other control gets the
// error colour and the check's text as its tooltip here, and its own colour
// and tooltip back when the mark goes.
class CWindowCheckTarget : public ICheckWindow
{
public:
    // Brings the control forward before it takes the focus (selects the
    // tab page that holds it, say).
    using Reveal = std::function<void(wxWindow* ctrl)>;

    explicit CWindowCheckTarget(wxWindow* window, Reveal reveal = {});
    ~CWindowCheckTarget() override;

    ICheckMarkable* FindMarkable(int ctrlId) override;
    void GoToCtrl(int ctrlId) override;
    bool SetGridCurrentCell(int ctrlId, int row, int column) override;

private:
    class CPlainMark;

    wxWindow* FindCtrl(int ctrlId) const;

    wxWeakRef<wxWindow> m_window;
    Reveal m_reveal;
    std::map<int, std::unique_ptr<CPlainMark>> m_plainMarks;
};
