#pragma once

#include "ui/frame/base_dialog.h"
#include "app/guide/model/cell_lookup.h"

#include <string>

class wxTextCtrl;

// "Bilagevärdeshjälp" (180): the value of one cell of the shown appendix,
// and a jump to it.
class CBlkVerdeHelpDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 180;
    static constexpr int kIdEdit = 8001;
    static constexpr int kValueEdit = 8002;
    static constexpr int kJump = 1000;
    static constexpr int kTextTitle = 30290;

    explicit CBlkVerdeHelpDlg(SCellLookup lookup);
    void SetIdText(const std::string& text);
    std::string GetValueText() const;
    void OnJump();

protected:
    void CreateControls() override;

private:
    void OnValueAccepted();
    SCellLookup m_lookup;
    wxTextCtrl* m_id = nullptr;
    wxTextCtrl* m_value = nullptr;
};

// "Avvikande fältkod" (71): a question with yes, yes to all, no and no to
// all; the end code is the button's id (kYes ... kNoToAll) or wxID_CANCEL.
class CMessageDlg : public CBaseDialog2
{
public:
    static constexpr int kYes = 1451;
    static constexpr int kYesToAll = 1452;
    static constexpr int kNo = 1453;
    static constexpr int kNoToAll = 1454;

    CMessageDlg();
    std::string message;

protected:
    void CreateControls() override;
};

// The mapping table's field-code update asks about each differing account in
// the field-code question.
void InstallFieldCodeQuestion();
// Runs the field-code question modally over `parent`: its end code.
int AskFieldCodeQuestion(wxWindow* parent, const std::string& text);

// "Ny bilaga/sida" (155): four ways to go on with an appendix; the answer
// is not used.
class CValjNySidaDlg : public CBaseDialog2
{
public:
    CValjNySidaDlg();

protected:
    void CreateControls() override;
};
