#pragma once

#include <functional>
#include <vector>

#include "app/frame/work_registry.h"
#include "report/editor/ar_view_rules.h"

class CArDlg;
class CDialogPageView;
class wxCommandEvent;
class wxObject;
class wxSizeEvent;
class wxUpdateUIEvent;
class wxWindow;

// The annual-report work view (view 4: the start page 13001, the report
// 13002 and the action list 13003). The frame's work view hosts the pages;
// this part gives it the header buttons, shows, hides and enables them for
// the hosted page, hands their commands (and the editing commands of the
// menu) to the page, and runs the Swedish/English switch.
class CARDialogView : public IWorkViewExtension
{
public:
    static constexpr unsigned kViewNumber = 4;

    // What the view reads of the open closing; the program's by default.
    struct CSetup
    {
        std::function<bool()> hasDataDocument;
        std::function<bool()> mayChangeReport; // the closing is editable and its report not locked
        std::function<bool()> unlockReport;    // the lock question
        std::function<bool()> englishAvailable;
        std::function<bool()> k2;
    };

    explicit CARDialogView(CDialogPageView& view, CSetup setup = CSetup());
    ~CARDialogView() override;

    int ResolvePage(int pageId) override;
    void OnPageShown(int pageId) override;
    int GetHeaderTextMinLeft() const override;

    // Shows, hides, captions and places the header buttons for the page.
    void UpdateButtonBar();
    arview::SViewState GetViewState() const;
    // A header button's command, or a command the frame hands on: run on
    // the hosted page; false when the page does not take it now.
    bool RunCommand(int command);
    bool IsCommandEnabled(int command) const;
    // The header button of a command.
    wxWindow* GetButton(int command) const;
    bool IsSwedishChecked() const { return m_swedish; }
    int GetShownPageId() const { return m_pageId; }
    CArDlg* GetReportPage() const;

    // Installs the view's part for view 4 in the work registry.
    static void Register();

private:
    void SwitchLanguage(bool swedish);
    void SendToPage(int command);
    void PlaceButtons();
    void OnButton(wxCommandEvent& event);
    void OnUpdate(wxUpdateUIEvent& event);
    void OnSize(wxSizeEvent& event);
    bool IsOwnButton(const wxObject* object) const;

    CDialogPageView& m_view;
    CSetup m_setup;
    std::vector<std::pair<int, wxWindow*>> m_buttons; // children of the view, left to right
    int m_pageId = -1;
    bool m_swedish = true;
};
