#pragma once

#include <memory>
#include <string>

#include "ui/frame/base_dialog.h"
#include "company/styrelse_kontakt_edit.h"
#include "ui/grid/grid_data.h"

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

// "Styrelse och kontakter" (template 710): one person of the board list with
// the board's role rules. Questions that take a role from someone else are
// staged and reach the other persons only with OK.
class CStyrelseKontaktDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 710;

    // `target` is the listed person or a new one not yet in the list; only OK
    // changes it. `digitalTemplate` shows the certificate box.
    CStyrelseKontaktDlg(CStyrelseKontaktLista& list, CStyrelseKontakt& target, CStyrelseKontaktEdit::CSettings settings,
                        bool digitalTemplate);
    ~CStyrelseKontaktDlg() override;

    // A check box was clicked, or a list choice made (control id).
    void ControlChanged(int ctrlId);
    void OnOK() override;
    CStyrelseKontaktEdit& Edit() { return *m_edit; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void TakeTexts();
    void ShowWorking();

    CStyrelseKontaktLista& m_list;
    CStyrelseKontakt& m_target;
    CStyrelseKontaktEdit::CSettings m_settings;
    bool m_digitalTemplate;
    std::unique_ptr<CStyrelseKontaktEdit> m_edit;
    bool m_filling = false;
};

// The board list of the annual-report company-data page: name, e-mail, the
// report roles and the meeting role of each person.
class CStyrelseKontaktGridData : public CPGridData
{
public:
    explicit CStyrelseKontaktGridData(CStyrelseKontaktLista* list) : m_list(list) {}
    void SetDoubleClick(std::function<void()> action) { m_doubleClick = std::move(action); }

    int GetRowCount() override { return m_list ? m_list->GetCount() : 0; }
    int GetColCount() override { return 4; }
    void GetCellText(std::string& out, int r, int c) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    int GetColumnWidthMode() override { return 3; }
    int GetColumnPercent(int) override { return 25; }
    bool OnGridKey(int key, bool keyDown) override;
    bool OnCellDoubleClicked(int, int) override
    {
        RunDoubleClick();
        return true;
    }
    void RunDoubleClick()
    {
        if (m_doubleClick)
            m_doubleClick();
    }

private:
    CStyrelseKontaktLista* m_list;
    std::function<void()> m_doubleClick;
};
