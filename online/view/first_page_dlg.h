#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/font.h>

#include "online/first_page_texts.h"
#include "ui/frame/base_dialog.h"

class CBokfData;

// Where the first pages take what other areas know: the closing check's
// findings of the chart of accounts (section 0) and of the templates
// (section 1), and the two export records of the closing transactions
// (direct, SIE file). Unset: the page says the check is not there yet, and
// shows no export.
struct SFirstPageSources
{
    std::function<std::vector<firstpage::SCheckFinding>(CBokfData&, int section)> checkFindings;
    std::function<void(CBokfData&, firstpage::SExportRecord& direct, firstpage::SExportRecord& sieFile)> exports;
};
SFirstPageSources& GetFirstPageSources();

// A group's first page: its heading, links to the group's pages and the
// texts that explain them.
class CFirstPageDlg : public CBaseDialog2
{
public:
    struct SLink
    {
        int control;
        const char* text;
        int pageId;
    };
    CFirstPageDlg(int templateId, CBokfData* closing, std::string heading, std::vector<SLink> links,
                  std::vector<int> paragraphs);

    // What a click on the link of `control` does: without a closing a
    // message, else the link's page.
    void FollowLink(int control);
    // Recomputes the page's texts (at creation and whenever its view comes forward).
    virtual void Refresh() {}
    void RefreshPage() override { Refresh(); }
    static constexpr int kCmdRefresh = 33132;
    bool WantsCommand(int id) override { return id == kCmdRefresh; }
    wxWindow* GetLink(int control) const;

protected:
    void CreateControls() override;
    // The page's bold font of `points` points.
    static wxFont BoldFont(wxWindow* window, int points);
    virtual void CreateStatusControls(wxWindow* /*parent*/, class wxSizer* /*sizer*/) {}
    CBokfData* Closing() const { return m_closing; }

private:
    CBokfData* m_closing;
    std::string m_heading;
    std::vector<SLink> m_links;
    std::vector<int> m_paragraphs;
    std::vector<std::pair<int, wxWindow*>> m_linkWindows;
};
