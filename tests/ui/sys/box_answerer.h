#pragma once

// Answers the program's own message boxes as the user does, while they are
// open: each box is a real modal window that takes the focus, as in the
// running program, and the answerer reads it for a moment, keeps its text and
// clicks the button the script names next (with the script used up, the box
// gets Esc, or its only button). Other modal dialogs that open meanwhile are left by their
// "Avbryt" button, their titles kept. For window tests that count what the
// user is asked.

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "tests/ui/sys/shown_message_box.h"
#include "ui/sys/message_box_dialog.h"
#include "ui/sys/window_presenter.h"

namespace boxtest
{
class CBoxAnswerer : public wxTimer
{
public:
    CBoxAnswerer() { Start(40); }
    ~CBoxAnswerer() override { Stop(); }

    void Notify() override
    {
        if (m_busy)
            return;
        m_busy = true;
        // The window opened last is the one in front: a window opened over
        // another ends first.
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        {
            auto* dialog = dynamic_cast<wxDialog*>(*it);
            if (!dialog || !dialog->IsShown() || !dialog->IsModal())
                continue;
            // A user answers after the window has come up and taken the focus.
            const auto now = std::chrono::steady_clock::now();
            if (dialog != m_seen)
            {
                m_seen = dialog;
                m_seenAt = now;
            }
            if (now - m_seenAt < std::chrono::milliseconds(300))
                break;
            m_seen = nullptr;
            if (CPMessageBox* box = MessageBoxIn(dialog))
                Answer(*box);
            else if (wxButton* cancel = FindLabel(dialog, "Avbryt"))
            {
                dialogs.push_back(dialog->GetTitle().utf8_string());
                Click(*cancel);
            }
            break;
        }
        m_busy = false;
    }

    // The texts of the boxes shown, in order.
    std::vector<std::string> texts;
    // The titles of the other dialogs left by "Avbryt".
    std::vector<std::string> dialogs;
    // The labels of the buttons to click, one per box ("&" included).
    std::deque<std::string> answers;

private:
    void Answer(CPMessageBox& box)
    {
        texts.push_back(box.GetTextCtrl()->GetLabelText().utf8_string());
        if (!answers.empty())
        {
            const std::string label = answers.front();
            answers.pop_front();
            for (wxButton* button : box.GetButtons())
                if (button->GetLabel().utf8_string() == label)
                {
                    Click(*button);
                    return;
                }
        }
        // A box Esc cannot close (a plain notice) is closed by its button.
        if (box.GetButtons().size() == 1)
            Click(*box.GetButtons().front());
        else
            box.RequestCancel();
    }

    static wxButton* FindLabel(wxWindow* root, const char* label)
    {
        for (wxWindow* child : root->GetChildren())
        {
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
                return button;
            if (wxButton* inner = FindLabel(child, label))
                return inner;
        }
        return nullptr;
    }

    static void Click(wxButton& button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button.GetId());
        event.SetEventObject(&button);
        button.ProcessWindowEvent(event);
    }

    bool m_busy = false;
    // The modal window being read, and since when.
    wxDialog* m_seen = nullptr;
    std::chrono::steady_clock::time_point m_seenAt;
};
} // namespace boxtest
