#pragma once

// The field round trip of a window: every field the user can change in it
// is found, typed into by keys (or edited through its right-click menu),
// ticked, chosen or picked, and what the window shows is noted; after the
// window is left and opened again the same fields must show the same
// values. Every control is also asked who decides whether it is enabled:
// the window's own rule, never a handler outside the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "tests/app/in_modal.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/date_combo.h"
#include "ui/dialog/edit_ctrl.h"
#include "util/file/message_box.h"

namespace roundtrip
{
enum class EKind
{
    Text,
    Check,
    Radio,
    Choice,
    List,
    // A box of radio items (one control, its items no windows of their own).
    RadioBox,
};

// How a text field is changed: by typed keys, or emptied by the menu's
// "Radera ..." and filled by its "Klistra in ...".
enum class EEdit
{
    Keys,
    Menu,
};

struct SField
{
    wxWindow* window = nullptr;
    std::string key; // class, id and place among the same: the same field when the window opens again
    EKind kind = EKind::Text;
};

// The field's text for the report: its key and its label or value.
inline std::string Describe(const SField& field)
{
    std::string label;
    if (auto* check = dynamic_cast<wxCheckBox*>(field.window))
        label = check->GetLabel().utf8_string();
    else if (auto* radio = dynamic_cast<wxRadioButton*>(field.window))
        label = radio->GetLabel().utf8_string();
    else if (auto* box = dynamic_cast<wxRadioBox*>(field.window))
        label = box->GetLabel().utf8_string();
    return label.empty() ? field.key : field.key + " \"" + label + "\"";
}

inline bool Inside(wxWindow* window, wxWindow* root, const std::function<bool(wxWindow*)>& is)
{
    for (wxWindow* at = window->GetParent(); at && at != root; at = at->GetParent())
        if (is(at))
            return true;
    return false;
}

// The key the walk knows a radio box by: a box without an id of its own is
// named by its label, as its id is made anew each time its window is.
inline std::string RadioBoxKey(wxRadioBox* box)
{
    return box->GetId() < 0 ? "wxRadioBox:\"" + box->GetLabel().utf8_string() + "\""
                            : "wxRadioBox:" + std::to_string(box->GetId());
}

// The fields shown under `root`, in the order of the window tree. Cells of
// tables are the tables' own tests' (their editors come and go).
inline std::vector<SField> CollectFields(wxWindow* root)
{
    std::vector<SField> fields;
    std::map<std::string, int> seen;
    std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren())
        {
            if (dynamic_cast<wxGrid*>(child) || !child->IsShownOnScreen())
                continue;
            std::optional<EKind> kind;
            if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                kind = text->IsEditable() || !text->IsEnabled() ? std::optional(EKind::Text) : std::nullopt;
            else if (dynamic_cast<wxCheckBox*>(child))
                kind = EKind::Check;
            else if (dynamic_cast<wxRadioButton*>(child))
                kind = EKind::Radio;
            else if (auto* combo = dynamic_cast<wxComboBox*>(child))
                kind = combo->GetCount() > 1 ? std::optional(EKind::Choice) : std::nullopt;
            else if (auto* choice = dynamic_cast<wxChoice*>(child))
                kind = choice->GetCount() > 1 ? std::optional(EKind::Choice) : std::nullopt;
            else if (auto* list = dynamic_cast<wxListBox*>(child))
                kind = list->GetCount() > 0 ? std::optional(EKind::List) : std::nullopt;
            else if (auto* box = dynamic_cast<wxRadioBox*>(child))
                kind = box->GetCount() > 1 ? std::optional(EKind::RadioBox) : std::nullopt;
            if (kind)
            {
                std::string key = wxString(child->GetClassInfo()->GetClassName()).utf8_string() + ":" +
                                  std::to_string(child->GetId());
                if (auto* box = dynamic_cast<wxRadioBox*>(child))
                    key = RadioBoxKey(box);
                if (auto* combo = dynamic_cast<wxComboCtrl*>(child->GetParent()))
                    key = "text of " + wxString(combo->GetClassInfo()->GetClassName()).utf8_string() + ":" +
                          std::to_string(combo->GetId());
                const int place = seen[key]++;
                if (place > 0)
                    key += "#" + std::to_string(place);
                fields.push_back({child, key, *kind});
            }
            walk(child);
        }
    };
    walk(root);
    return fields;
}

// What the field shows: its text, tick, choice or chosen lines.
inline std::string ValueOf(const SField& field)
{
    wxWindow* window = field.window;
    if (auto* text = dynamic_cast<wxTextCtrl*>(window))
        return text->GetValue().utf8_string();
    if (auto* check = dynamic_cast<wxCheckBox*>(window))
        return std::to_string(static_cast<int>(check->Get3StateValue()));
    if (auto* radio = dynamic_cast<wxRadioButton*>(window))
        return radio->GetValue() ? "on" : "off";
    if (auto* box = dynamic_cast<wxRadioBox*>(window))
        return std::to_string(box->GetSelection()) + " " + box->GetStringSelection().utf8_string();
    if (auto* combo = dynamic_cast<wxComboBox*>(window))
        return std::to_string(combo->GetSelection()) + " " + combo->GetValue().utf8_string();
    if (auto* choice = dynamic_cast<wxChoice*>(window))
        return std::to_string(choice->GetSelection()) + " " + choice->GetStringSelection().utf8_string();
    if (auto* checks = dynamic_cast<wxCheckListBox*>(window))
    {
        std::string marks;
        for (unsigned i = 0; i < checks->GetCount(); ++i)
            marks += checks->IsChecked(i) ? '1' : '0';
        return marks + " " + std::to_string(checks->GetSelection());
    }
    if (auto* list = dynamic_cast<wxListBox*>(window))
    {
        wxArrayInt chosen;
        list->GetSelections(chosen);
        std::string lines;
        for (int line : chosen)
            lines += std::to_string(line) + ",";
        return lines;
    }
    return std::string();
}

// Who decides whether a control is enabled. `outside` is the answer of the
// whole chain of handlers the toolkit asks (the control, its windows, the
// main window); `own` is the answer of the control's own window alone.
struct SRuleAnswer
{
    std::optional<bool> outside;
    std::optional<bool> own;
};

inline std::optional<bool> AskEnabled(wxWindow* control, wxWindow* blockAt)
{
    wxUpdateUIEvent event(control->GetId());
    event.SetEventObject(control);
    const long style = blockAt ? blockAt->GetExtraStyle() : 0;
    if (blockAt)
        blockAt->SetExtraStyle(style | wxWS_EX_BLOCK_EVENTS);
    control->GetEventHandler()->ProcessEvent(event);
    if (blockAt)
        blockAt->SetExtraStyle(style);
    if (!event.GetSetEnabled())
        return std::nullopt;
    return event.GetEnabled();
}

// Every control under `root` whose enabled state a handler outside
// `window` decides, or which is grey while its window's rule enables it.
inline std::vector<std::string> ControlsRuledFromOutside(wxWindow* root, wxWindow* window)
{
    std::vector<std::string> found;
    std::function<void(wxWindow*)> walk = [&](wxWindow* at) {
        for (wxWindow* child : at->GetChildren())
        {
            if (!child->IsShownOnScreen())
                continue;
            if (dynamic_cast<wxControl*>(child) && child->GetId() > 0 && !dynamic_cast<wxStaticBox*>(child))
            {
                const std::optional<bool> outside = AskEnabled(child, nullptr);
                const std::optional<bool> own = AskEnabled(child, window);
                std::string name = wxString(child->GetClassInfo()->GetClassName()).utf8_string() + ":" +
                                   std::to_string(child->GetId());
                const std::string label = wxStripMenuCodes(child->GetLabel()).utf8_string();
                if (!label.empty() && label.size() < 60)
                    name += " \"" + label + "\"";
                if (outside && (!own || *own != *outside))
                    found.push_back(name + (*outside ? " enabled" : " greyed") +
                                    " by a handler outside its window");
                else if (own && *own && !child->IsEnabled())
                    found.push_back(name + " greyed although its window's rule enables it");
            }
            walk(child);
        }
    };
    walk(root);
    return found;
}

// ---- Values ---------------------------------------------------------------------

// A value the field takes, different for each `round` (so that a round
// never finds the value of the round before): by the kind of the library
// edit, a date for a date field, else a short text.
inline std::string ValueFor(wxTextCtrl* text, int round, int index)
{
    const std::string n = std::to_string(round);
    const std::string i = std::to_string(index % 10);
    int kind = EDITKIND_TEXT;
    if (auto* edit = dynamic_cast<CPEdit*>(text))
        kind = edit->GetKind();
    if (dynamic_cast<CPDateCombo*>(text->GetParent()))
        kind = EDITKIND_DATE;
    switch (kind)
    {
    case EDITKIND_INT:
    case EDITKIND_LONG:
    case EDITKIND_NUM0:
        return "2" + n + i;
    case EDITKIND_DATE:
    {
        // A day of the month the field shows, so that its rules (a year's
        // first day, the closing's year) hold.
        const std::string shown = text->GetValue().utf8_string();
        if (shown.size() == 10 && shown[4] == '-' && shown[7] == '-')
            return shown.substr(0, 8) + std::to_string(10 + round);
        // An empty date: one after the closing's year, as a meeting's or a signature's is.
        return "2026-03-" + std::to_string(10 + round);
    }
    case EDITKIND_ORGNO:
        return round % 2 ? "556123-4567" : "556654-3210";
    case EDITKIND_PERSONALNO:
        return round % 2 ? "121212-1212" : "500101-1013";
    default:
        if (IsNumberKind(kind))
            return "1" + n + "," + i + "5";
        return "Rt" + n + "x" + i;
    }
}

// The first window of type T under `root` that is shown on screen.
template <class T>
T* FindShown(wxWindow* root)
{
    for (wxWindow* child : root->GetChildren())
    {
        if (auto* found = dynamic_cast<T*>(child); found && found->IsShownOnScreen())
            return found;
        if (T* found = FindShown<T>(child))
            return found;
    }
    return nullptr;
}

// ---- Changes as the user makes them ---------------------------------------------

// A check box or radio button is clicked on its box, at its left end.
inline void ClickOn(wxWindow* window, wxMouseButton button = wxMOUSE_BTN_LEFT)
{
    const wxRect rect = window->GetScreenRect();
    const bool box = dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window);
    wxUIActionSimulator mouse;
    mouse.MouseMove(rect.GetPosition() + wxPoint(box ? std::min(rect.width / 2, 8) : rect.width / 2, rect.height / 2));
    windowtest::ProcessEvents(std::chrono::milliseconds(20));
    mouse.MouseClick(button);
    windowtest::ProcessEvents(std::chrono::milliseconds(60));
}

// The field takes the focus, its text is selected and deleted by the
// Delete key and `value` typed one key at a time.
inline void TypeKeys(wxTextCtrl* text, const std::string& value)
{
    text->SetFocus();
    windowtest::WaitFor([text] { return wxWindow::FindFocus() == text; }, std::chrono::milliseconds(500));
    text->SelectAll();
    wxUIActionSimulator keys;
    keys.Char(WXK_DELETE);
    windowtest::ProcessEvents(std::chrono::milliseconds(20));
    // The keys of the display's US layout: a shifted sign is its key with Shift.
    static const std::string kShifted = ":?@_+\"", kKeys = ";/2-='";
    for (char ch : value)
    {
        const size_t shifted = kShifted.find(ch);
        if (shifted != std::string::npos)
            keys.Char(kKeys[shifted], wxMOD_SHIFT);
        else
            keys.Char(static_cast<unsigned char>(ch), std::isupper(static_cast<unsigned char>(ch)) ? wxMOD_SHIFT : 0);
        windowtest::ProcessEvents(std::chrono::milliseconds(10));
    }
    windowtest::ProcessEvents(std::chrono::milliseconds(30));
}

// Picks `entry` from the right-click menu of the field; false (with the
// reason in `problem`) when it was not there to pick.
inline bool PickFromMenu(wxTextCtrl* text, const std::string& entry, std::string& problem)
{
    CShownPopupMenu menu(entry);
    ClickOn(text, wxMOUSE_BTN_RIGHT);
    windowtest::WaitFor([&] { return menu.seen; });
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    if (menu.chosen)
        return true;
    const wxRect rect = text->GetScreenRect();
    wxWindow* under = wxFindWindowAtPoint(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    problem = "no \"" + entry + "\" to pick" +
              (menu.seen ? "" : " (no menu opened at " + std::to_string(rect.x) + "," + std::to_string(rect.y) +
                                    " " + std::to_string(rect.width) + "x" + std::to_string(rect.height) + ", under it " +
                                    (under ? wxString(under->GetClassInfo()->GetClassName()).utf8_string() + ":" +
                                                 std::to_string(under->GetId())
                                           : std::string("nothing")) + ")") +
              (menu.seen && !menu.IsEnabled(entry) ? " (greyed)" : "");
    return false;
}

// The field's text replaced by its right-click menu: all of it selected,
// "0" and `value` put in by "Klistra in ..." from the clipboard, and the
// "0" selected and taken away by "Radera ...". False (with the reason in
// `problem`) when an entry was not there or did not do its work.
// A date field checks every change and refuses a date with a stray
// character at once: its text is replaced by "Klistra in ..." alone, as is
// the text of a field `checkedWhenLeft`.
inline bool EditByMenu(wxTextCtrl* text, const std::string& value, std::string& problem, bool checkedWhenLeft = false)
{
    const bool date = checkedWhenLeft || dynamic_cast<CPDateCombo*>(text->GetParent()) != nullptr;
    const std::string pasted = date ? value : "0" + value;
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(pasted)));
        wxTheClipboard->Close();
    }
    text->SetFocus();
    windowtest::WaitFor([text] { return wxWindow::FindFocus() == text; }, std::chrono::milliseconds(500));
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    text->SelectAll();
    windowtest::ProcessEvents(std::chrono::milliseconds(20));
    if (!PickFromMenu(text, "Klistra in ...", problem))
        return false;
    if (text->GetValue().utf8_string() != pasted)
    {
        problem = "\"Klistra in ...\" of \"" + pasted + "\" left \"" + text->GetValue().utf8_string() + "\"";
        return false;
    }
    if (date)
        return true;
    text->SetSelection(0, 1);
    windowtest::ProcessEvents(std::chrono::milliseconds(20));
    return PickFromMenu(text, "Radera ...", problem);
}

// The choice of a list or drop-down moved to the next line, as the
// toolkit reports a line picked.
inline void PickNext(wxWindow* window)
{
    // A list of many chosen lines: its first line is chosen or given up,
    // as a Ctrl+click does.
    if (auto* list = dynamic_cast<wxListBox*>(window); list && list->HasMultipleSelection())
    {
        if (list->IsSelected(0))
            list->Deselect(0);
        else
            list->SetSelection(0);
        wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
        event.SetEventObject(list);
        event.SetInt(0);
        list->GetEventHandler()->ProcessEvent(event);
        windowtest::ProcessEvents(std::chrono::milliseconds(20));
        return;
    }
    if (auto* items = dynamic_cast<wxItemContainer*>(window))
    {
        const int count = static_cast<int>(items->GetCount());
        const int next = (items->GetSelection() + 1) % count;
        items->SetSelection(next);
        wxEventType type = wxEVT_CHOICE;
        if (dynamic_cast<wxComboBox*>(window))
            type = wxEVT_COMBOBOX;
        else if (dynamic_cast<wxListBox*>(window))
            type = wxEVT_LISTBOX;
        wxCommandEvent event(type, window->GetId());
        event.SetEventObject(window);
        event.SetInt(next);
        event.SetString(items->GetString(static_cast<unsigned>(next)));
        window->GetEventHandler()->ProcessEvent(event);
        windowtest::ProcessEvents(std::chrono::milliseconds(20));
    }
}

// Item `item` of a radio box chosen by keys, as the user picks it: the box
// takes the focus (on its chosen item), the arrow key moves it on item by
// item and the space bar chooses the item. False (with the reason in
// `problem`) when the keys did not choose it.
inline bool ChooseItem(wxRadioBox* box, int item, std::string& problem)
{
    const std::string text = box->GetString(static_cast<unsigned>(item)).utf8_string();
    const int count = static_cast<int>(box->GetCount());
    const int steps = (item - box->GetSelection() + count) % count;
    box->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(60));
    wxUIActionSimulator keys;
    for (int step = 0; step < steps; ++step)
    {
        keys.Char(WXK_RIGHT);
        windowtest::ProcessEvents(std::chrono::milliseconds(30));
    }
    keys.Char(' ');
    windowtest::WaitFor([box, item] { return box->GetSelection() == item; }, std::chrono::milliseconds(500));
    windowtest::ProcessEvents(std::chrono::milliseconds(60));
    if (box->GetSelection() != item)
    {
        problem = "the keys for \"" + text + "\" left \"" + box->GetStringSelection().utf8_string() + "\" chosen";
        return false;
    }
    return true;
}

// The next item of a radio box that can be chosen after the chosen one is
// chosen; false (with the reason in `problem`) when the keys did not choose
// it. A box with one item to choose is left as it is.
inline bool ChooseNextItem(wxRadioBox* box, std::string& problem)
{
    const int count = static_cast<int>(box->GetCount());
    const int chosen = box->GetSelection();
    for (int step = 1; step < count; ++step)
    {
        const int item = (chosen + step + count) % count;
        if (box->IsItemEnabled(static_cast<unsigned>(item)) && box->IsItemShown(static_cast<unsigned>(item)))
            return ChooseItem(box, item, problem);
    }
    return true;
}

// While it lives, a modal dialog that a change opens (one that was not up
// when it started) is noted and closed with Cancel, so that the walk goes on.
class CCloseNewDialogs : public wxTimer
{
public:
    CCloseNewDialogs() : m_before(wxTopLevelWindows.begin(), wxTopLevelWindows.end()) { Start(100); }
    ~CCloseNewDialogs() override { Stop(); }
    void Notify() override
    {
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
            if (auto* dialog = dynamic_cast<wxDialog*>(*it);
                dialog && !m_before.count(dialog) && dialog->IsModal() && dialog->IsShown())
            {
                opened.push_back(dialog->GetTitle().utf8_string());
                dialog->EndModal(wxID_CANCEL);
                return;
            }
    }
    std::vector<std::string> opened;

private:
    std::set<wxWindow*> m_before;
};

// ---- One window ----------------------------------------------------------------

// A field the window's rule derives from others (it is not stored as typed):
// its value after opening again is not compared.
struct SDerived
{
    const char* window; // the window's name as the walk names it
    const char* key;
    const char* why;
};

// A field that takes only a value of its own, or that the walk leaves as it
// is (value null), with the reason.
struct SFieldRule
{
    const char* window;
    const char* key;
    const char* value;
    const char* why;
    // The field checks its text as soon as it loses the focus (as it does
    // while the right-click menu is open): its text is replaced by
    // "Klistra in ..." alone, as a date field's is.
    bool checkedWhenLeft = false;
};

inline bool IsDerived(const std::vector<SDerived>& derived, const std::string& windowName, const std::string& key)
{
    for (const SDerived& d : derived)
        if (windowName == d.window && key == d.key)
            return true;
    return false;
}

struct SWalkResult
{
    std::map<std::string, std::string> values; // key -> value the window showed when it was left
    std::vector<std::string> problems;          // what the user met while changing the fields
    int changed = 0;
    std::vector<std::string> opened; // the titles of the dialogs a change opened (closed with Cancel)
};

// Changes every enabled field under `root` (`window` is the control's own
// window, for the enabled-state rule). `round` makes the values of this
// round its own.
// The questions a change may bring by its window's rule, answered with
// their first button as a user who wants the change answers them.
inline bool IsExpectedQuestion(const std::string& text)
{
    static const char* const kQuestions[] = {
        "Om du byter regelverk kommer årsredovisning",
        "Om du byter uppställning till årsredovisning med digital inlämning",
        "Om du väljer att byta till Papper för inlämning",
        // The test company has no online services set up.
        "Onlinetjänsterna är inte inställda.",
        // Locking asks about the closing check's findings of the test company.
        "Tamrellskontrollen innehåller",
        // A closing transaction shown from the list asks before its first change.
        "Starta redigering?",
    };
    for (const char* question : kQuestions)
        if (text.rfind(question, 0) == 0)
            return true;
    return false;
}

// `boxes` are the message boxes shown so far: a box a change brings that is
// no expected question is a problem of that field.
inline SWalkResult ChangeEveryField(wxWindow* root, wxWindow* window, int round, EEdit edit,
                                    const std::vector<CMessageBoxRequest>& boxes, const std::string& windowName,
                                    const std::vector<SFieldRule>& rules, const std::vector<SDerived>& derived)
{
    SWalkResult result;
    CCloseNewDialogs closer;
    for (const std::string& ruled : ControlsRuledFromOutside(root, window))
        result.problems.push_back(ruled);
    const std::vector<SField> fields = CollectFields(root);
    std::map<std::string, std::string> putIn;
    int index = 0;
    for (const SField& field : fields)
    {
        ++index;
        const size_t boxesBefore = boxes.size();
        struct SAsked
        {
            const std::vector<CMessageBoxRequest>& boxes;
            size_t from;
            const SField& field;
            SWalkResult& result;
            ~SAsked()
            {
                for (size_t at = from; at < boxes.size(); ++at)
                    if (!IsExpectedQuestion(boxes[at].text))
                        result.problems.push_back(Describe(field) + ": asked \"" + boxes[at].text + "\"");
            }
        } asked{boxes, boxesBefore, field, result};
        // A field an earlier change hid or disabled is left as its window's rule has it.
        if (!field.window->IsShownOnScreen() || !field.window->IsEnabled())
            continue;
        const SFieldRule* rule = nullptr;
        for (const SFieldRule& r : rules)
            if (windowName == r.window && field.key == r.key)
                rule = &r;
        if (rule && !rule->value)
            continue;
        if (auto* text = dynamic_cast<wxTextCtrl*>(field.window))
        {
            if (!text->IsEditable())
                continue;
            std::string value = rule ? std::string(rule->value) : ValueFor(text, round, index);
            if (const size_t at = value.find("%d"); at != std::string::npos)
                value.replace(at, 2, std::to_string(round));
            std::string problem;
            if (edit == EEdit::Keys)
                TypeKeys(text, value);
            else if (!EditByMenu(text, value, problem, rule && rule->checkedWhenLeft))
            {
                result.problems.push_back(Describe(field) + ": " + problem);
                continue;
            }
            const std::string shown = text->GetValue().utf8_string();
            if (shown != value)
                result.problems.push_back(Describe(field) + ": put in \"" + value + "\", the field shows \"" +
                                          shown + "\"");
            else
                putIn[field.key] = value;
            ++result.changed;
        }
        else if (auto* check = dynamic_cast<wxCheckBox*>(field.window))
        {
            const wxCheckBoxState before = check->Get3StateValue();
            ClickOn(check);
            if (check->Get3StateValue() == before)
                result.problems.push_back(Describe(field) + ": a click did not change it");
            ++result.changed;
        }
        else if (auto* radio = dynamic_cast<wxRadioButton*>(field.window))
        {
            if (radio->GetValue())
                continue;
            ClickOn(radio);
            if (!radio->GetValue())
                result.problems.push_back(Describe(field) + ": a click did not choose it");
            ++result.changed;
        }
        else if (auto* box = dynamic_cast<wxRadioBox*>(field.window))
        {
            std::string problem;
            if (!ChooseNextItem(box, problem))
                result.problems.push_back(Describe(field) + ": " + problem);
            ++result.changed;
        }
        else
        {
            PickNext(field.window);
            ++result.changed;
        }
    }
    // What was put in is there still once the other fields are changed (a
    // change that reaches only the control is lost when the window shows its
    // values anew); a derived field is named in `derived`.
    for (const SField& field : CollectFields(root))
    {
        result.values[field.key] = ValueOf(field);
        const auto put = putIn.find(field.key);
        if (put != putIn.end() && put->second != result.values[field.key] &&
            !IsDerived(derived, windowName, field.key))
            result.problems.push_back(Describe(field) + ": put in \"" + put->second +
                                      "\", after the other changes it shows \"" + result.values[field.key] + "\"");
    }
    for (const std::string& title : closer.opened)
        result.opened.push_back(title);
    return result;
}

// The values the window shows again, compared with those it showed when
// it was left; the derived fields of `windowName` are not compared.
inline std::vector<std::string> CompareValues(wxWindow* root, const std::map<std::string, std::string>& before,
                                              const std::string& windowName, const std::vector<SDerived>& derived)
{
    std::vector<std::string> lost;
    std::map<std::string, SField> now;
    for (const SField& field : CollectFields(root))
        now[field.key] = field;
    for (const auto& [key, value] : before)
    {
        if (IsDerived(derived, windowName, key))
            continue;
        const auto found = now.find(key);
        if (found == now.end())
            lost.push_back(key + ": not shown again (was \"" + value + "\")");
        else if (ValueOf(found->second) != value)
            lost.push_back(Describe(found->second) + ": was \"" + value + "\", now \"" +
                           ValueOf(found->second) + "\"");
    }
    return lost;
}

// The closing folder under `dataFolder` after the walk: the closing's
// folder takes the closing's name, which the walk types anew.
inline std::string ClosingFolderIn(const std::string& dataFolder)
{
    std::string found;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "bin" / "BlkData.bin"))
            found = entry.path().string();
    return found;
}

// The wait for a modal dialog, shared with the other window tests.
using ::InModal;

// The shown button of the label under `window`.
inline wxButton* FindButton(wxWindow* window, const std::string& label)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->IsShown() && wxStripMenuCodes(button->GetLabel()).utf8_string() == label)
            return button;
        if (wxButton* found = FindButton(child, label))
            return found;
    }
    return nullptr;
}

inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}
} // namespace roundtrip
