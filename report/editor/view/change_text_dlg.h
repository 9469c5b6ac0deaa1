#pragma once

#include <map>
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

// The texts the dialog shows for a row of the K3 templates: the standard
// text to show and what the row means, by the pair (default text, standard
// text). Read once from a file of lines "default<TAB>standard<TAB>shown<TAB>
// meaning" (UTF-8, or Windows-1252 when not valid UTF-8); while nothing is
// read, each lookup tries the file again.
class CTemplateRowTexts
{
public:
    explicit CTemplateRowTexts(std::string path) : m_path(std::move(path)) {}
    bool Lookup(const std::string& defaultText, const std::string& standardText, std::string& shown,
                std::string& meaning);

private:
    struct SEntry
    {
        std::string shown;
        std::string meaning;
    };
    std::string m_path;
    std::map<std::string, SEntry> m_entries;
};
// The program's table: "k3malltexts.mal" in the data folder's "mall".
CTemplateRowTexts& GetK3TemplateTexts();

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
    // `texts`: the template row texts to look the row up in (null: none).
    CChangeTextDlg(const std::string& defaultText, bool longText, IChangeTextHolder& holder,
                   CTemplateRowTexts* texts = nullptr);
    ~CChangeTextDlg() override;

    // The dialog in a container window over `parent`, at its remembered
    // place; shown by ShowModal (or Show on its window). Null when it could
    // not be made.
    static CChangeTextDlg* Open(wxWindow* parent, const std::string& defaultText, bool longText,
                                IChangeTextHolder& holder, CTemplateRowTexts* texts = nullptr);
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
    CTemplateRowTexts* m_texts = nullptr;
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
