#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/frame/base_dialog.h"
#include "check/check.h"
#include "check/check_list_model.h"

class CReadyMarks;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxImageList;
class wxListCtrl;
class wxTextCtrl;

// The closing-check page (page 14002) and its modal form: runs the check,
// lists the findings with the filter, shows the advice for the selected
// finding, marks warnings ready and takes the user to where a finding is
// fixed. The ready marks are kept in the program's mark store between runs.
class CCheckDeklDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 169;
    static constexpr int kPageId = 14002;
    static constexpr int kIdList = 7904;
    static constexpr int kIdFilter = 2502;
    static constexpr int kIdReady = 2738;
    static constexpr int kIdAdvice = 2852;
    static constexpr int kIdErrors = 8076;
    static constexpr int kIdWarnings = 8078;
    static constexpr int kIdSaveSettings = 8080;
    static constexpr int kIdGoTo = 7905;
    static constexpr int kIdPrint = 1004;
    static constexpr int kIdOk = 1000;
    static constexpr int kIdCancel = 1842;
    static constexpr int kCmdToggleReady = 33033;
    static constexpr int kCmdRefresh = 33132;

    struct CSetup
    {
        // Fills an empty list with the findings of one run.
        std::function<void(CCheckList&)> run;
        std::shared_ptr<ICheckNavigator> navigator;
        CReadyMarks* marks = nullptr;
        // The signature a new ready mark gets.
        std::function<std::string()> signature;
        // Prints the list (the print preview); empty: the button stays hidden.
        std::function<void(const CCheckList&)> print;
        // Marks the closing changed.
        std::function<void()> changed;
        bool modal = false;
        // The template check (dialog 188): no go-to, OK and Cancel shown.
        bool templateCheck = false;
    };

    static constexpr int kTemplateCheckId = 188;

    explicit CCheckDeklDlg(CSetup setup);
    ~CCheckDeklDlg() override;

    // Runs the check again and rebuilds the list.
    void Refresh();
    // Shown again (chosen again, or its view came forward): the closing
    // may have changed meanwhile, so the check runs again; the ready marks
    // set here are kept first.
    void RefreshPage() override;
    bool WantsCommand(int id) override { return id == kCmdRefresh; }
    void BuildListBox();
    void StoreReadyMarks();
    void ToggleReady();
    void GoToFix();
    void SelectRow(int row);

    CCheckList& GetCheckList() { return m_list; }
    CCheckListModel& Model() { return m_model; }
    wxListCtrl* GetListCtrl() const { return m_listCtrl; }
    wxChoice* GetFilterChoice() const { return m_filter; }
    const std::string& GetAdviceText() const { return m_adviceText; }

    // The page may always be left: the marks are stored on the way.
    bool CanLeave();
    void CommitEdit() override { CanLeave(); }
    int GetLeaveVerdict() override { return 1; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    CCheck* GetSelectedFinding() const;
    void UpdateAdviceAndButtons();

    CSetup m_setup;
    CCheckList m_list;
    CCheckListModel m_model{m_list};
    std::vector<SCheckListRow> m_rows;
    std::string m_adviceText;
    bool m_building = false;

    wxListCtrl* m_listCtrl = nullptr;
    std::unique_ptr<wxImageList> m_images;
    wxChoice* m_filter = nullptr;
    wxButton* m_ready = nullptr;
    wxButton* m_goTo = nullptr;
    wxTextCtrl* m_advice = nullptr;
    wxCheckBox* m_errors = nullptr;
    wxCheckBox* m_warnings = nullptr;
};
