#pragma once

#include <string>

#include "ui/dialog/extended_dialog.h"

class wxTextCtrl;

// The object whose own text the dialog changes (a row or heading of the
// annual report).
class IChangeTextHolder
{
public:
    virtual ~IChangeTextHolder() = default;
    virtual std::string GetOwnText() = 0;
    virtual std::string GetStandardText() = 0;
    // Told after the own text was replaced.
    virtual void OnTextChanged() = 0;
    virtual void SetOwnText(const std::string& text) = 0;
    // Whether the holder may be changed now (the closing's lock asked first).
    virtual bool BeginChange() = 0;
};

// "Ändra text på raden": the row's meaning, its standard text and the own
// text that replaces it. Any change of the own text (a key, a paste, a
// drop) first asks the holder whether a change may begin, and is undone
// when it may not; the text never grows beyond its limit. "Spara" stores
// any change of the text, one of letter case only included. The window's
// place is remembered between uses.
//
// The dialog is a panel in the dialog container; Open makes both.
class CChangeTextDlg : public CPDialog2
{
public:
    static constexpr int kTemplateId = 229;
    static constexpr int kIdHelp = 57670;
    static constexpr int kIdOwnText = 9690;
    // `templateTexts`: the row is looked up in the program's standard texts
    // of the template rows.
    CChangeTextDlg(const std::string& defaultText, bool longText, IChangeTextHolder& holder,
                   bool templateTexts = false);
    ~CChangeTextDlg() override;

    // The dialog in a container window over `parent`, at its remembered
    // place; shown by ShowModal (or Show on its window). Null when it could
    // not be made.
    static CChangeTextDlg* Open(wxWindow* parent, const std::string& defaultText, bool longText,
                                IChangeTextHolder& holder, bool templateTexts = false);
    // Makes the controls as a child of `parent`.
    bool Create(wxWindow* parent);
    // Remembers the window's place and destroys the window.
    bool Destroy() override;

    std::string GetRowMeaningShown() const;

    wxTextCtrl* GetOwnTextCtrl() const { return m_own; }
    std::string GetStandardTextShown() const;
    bool IsChanged() const { return m_changed; }
    // The "Spara" step: stores the own text when it differs; ends with OK.
    void Save();
    // Asks for the right to change (the first key does it).
    bool MayChange();
    // The own text asks before a key or a paste changes it.
    bool OnCtrlMayInput(int ctrlId, int code) override;

private:
    void OnOwnTextChanged();
    void RememberPlace();

    std::string m_defaultText;
    bool m_templateTexts = false;
    IChangeTextHolder& m_holder;
    std::string m_openingText;
    wxString m_acceptedText;
    bool m_changed = false;
    bool m_placeKept = false;
    size_t m_maxLength = 1024;
    wxTextCtrl* m_meaning = nullptr;
    wxTextCtrl* m_standard = nullptr;
    wxTextCtrl* m_own = nullptr;
};

// Shows the dialog modally; true only after "Spara" with a change begun.
// False without a holder.
bool RunChangeTextDialog(wxWindow* parent, const std::string& defaultText, bool longText, IChangeTextHolder* holder);
