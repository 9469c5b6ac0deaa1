#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/frame/base_dialog.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/work_registry.h"

class CBokfData;

// A work page of the main frame: shows the page dialog that the work area
// registered for the chosen page id (CWorkRegistry), or, for a page nobody
// registered yet, the page's frame with a plain notice.
class CWorkPageView : public CDialogPageView
{
public:
    CWorkPageView(wxWindow* parent, unsigned viewNumber, const std::string& title);
    ~CWorkPageView() override;

    // Shows the page of the path's last id; false when the shown page may
    // not be left or the registered factory made no dialog.
    bool ShowPagePath(const NavigatePagePath& path) override;
    // Data shown on many pages changed: a first page shows them anew.
    void OnPagesUpdated() override;
    // The view came forward: its page gets the refresh command 33132, or
    // its RefreshPage when it wants the command but has no handler for it.
    void OnBecameCurrent() override;
    // "<view title> - <page title>", as "Tamrell - Förstasida".
    std::string GetDocumentTitle() const override { return m_documentTitle.empty() ? GetTitle() : m_documentTitle; }
    static constexpr int kCmdRefreshPage = CBaseDialog2::kCmdRefreshPage;

    // ---- the header band of the start and closing views ----
    std::vector<SHeaderButtonLayout> GetHeaderButtonTable() const override;
    void UpdateHeader() override;
    void FillHeaderComboList(CPComboDialogList& list, const std::string& typed) override;
    std::string GetHeaderComboColumns() const override;
    void OnHeaderComboChoice(const std::string& text) override;
    // Whether a header command is enabled with the page shown now; empty
    // when the view leaves it to the page and the frame.
    std::optional<bool> IsHeaderCommandEnabled(int command) const;
    // A header button of a command the menus or a work area know follows
    // that command's one rule (the frame's, which takes the view's in);
    // the page's own buttons the view's rule.
    bool IsHeaderButtonEnabled(int id) const override;

    // The page id shown now (0 none) and whether it is the notice.
    int GetShownPageId() const { return m_shownPageId; }
    bool IsShowingNotice() const { return m_notice; }

    // The closing the pages work on (the program's one closing by default).
    static void SetWorkClosing(CBokfData* closing);
    // The text of a page id's navigation node, for titles and notices.
    static std::string PageText(int pageId);
    // The work area's part of this view (its header buttons), if it has one.
    IWorkViewExtension* GetExtension() const override { return m_extension.get(); }
    std::string GetPageTitle(int pageId) const override { return PageText(pageId); }

private:
    int m_shownPageId = 0;
    bool m_notice = false;
    std::string m_documentTitle;
    std::unique_ptr<IWorkViewExtension> m_extension;
};

// The page shown for a page id that no work area registered yet.
class CNotAvailablePage : public CBaseDialog2
{
public:
    explicit CNotAvailablePage(const std::string& text) : CBaseDialog2(0), m_text(text) {}
    const std::string& GetText() const { return m_text; }

protected:
    void CreateControls() override;

private:
    std::string m_text;
};
