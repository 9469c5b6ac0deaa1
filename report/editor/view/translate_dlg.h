#pragma once

#include <memory>

#include "ui/frame/base_dialog.h"

class CTranslateInterface;
class CTranslateRichEditTxtConverter;
class CRichMarkupTextBox;
class CPRichEditCtrl;
class wxTextCtrl;
class wxSizer;
class wxWindow;

// The translation dialog: the Swedish text and its English twin side by
// side (plain or marked-up), saved together with "&Spara".
class CTranslateDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 233;
    static constexpr int kIdSwedishPlain = 9584;
    static constexpr int kIdEnglishPlain = 9585;
    static constexpr int kIdSwedishRich = 9686;
    static constexpr int kIdEnglishRich = 9687;
    static constexpr int kIdBold = 1009;
    static constexpr int kIdItalic = 1010;
    static constexpr int kIdUnderline = 1011;
    // The folding area that holds the format buttons.
    static constexpr int kIdFormatArea = 8156;

    // `owner` is the calling editor, told of the change after saving (may be null).
    explicit CTranslateDlg(CTranslateInterface& item, wxWindow* owner = nullptr);
    ~CTranslateDlg() override;

    // Writes both texts back and ends with OK.
    void Save();
    bool IsChanged() const { return m_changed; }
    bool OnCtrlMayInput(int ctrlId, int code) override;
    // Remembers the text box that last had the focus.
    void OnCtrlGotFocus(int ctrlId, int code) override;
    int GetFocusedText() const { return m_focusedText; }
    // The format buttons (kIdBold, kIdItalic, kIdUnderline): for marked-up
    // texts only, on the selection of the rich box that last had the focus,
    // after the may-input question.
    void ToggleFormat(int buttonId);
    wxWindow* GetFormatButton(int buttonId) const;
    // The place of the dialog's window, kept in the program settings under
    // the dialog's template id.
    void SaveWindowPosition();
    bool RestoreWindowPosition();

    wxTextCtrl* GetSwedishPlain() const { return m_swedishPlain; }
    wxTextCtrl* GetEnglishPlain() const { return m_englishPlain; }
    CRichMarkupTextBox* GetSwedishRich() const;
    CRichMarkupTextBox* GetEnglishRich() const;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    wxSizer* CreateFormatButtons();

private:
    CTranslateInterface& m_item;
    wxWindow* m_owner = nullptr;
    int m_kind = 1;
    bool m_changed = false;
    wxTextCtrl* m_swedishPlain = nullptr;
    wxTextCtrl* m_englishPlain = nullptr;
    CPRichEditCtrl* m_swedishRich = nullptr;
    CPRichEditCtrl* m_englishRich = nullptr;
    // The rich texts are read and written in the report's markup through
    // converters without owner.
    std::unique_ptr<CTranslateRichEditTxtConverter> m_swedishConverter;
    std::unique_ptr<CTranslateRichEditTxtConverter> m_englishConverter;
    int m_focusedText = -1;
    wxWindow* m_formatButtons[3] = {nullptr, nullptr, nullptr};
};

// Runs the dialog; true only when the user saved after at least one edit was allowed.
bool RunTranslateDialog(CTranslateInterface* item, wxWindow* owner, bool englishReportOn);
