#pragma once

#include <string>

#include "online/view/first_page_dlg.h"

class CBokfData;
class wxStaticText;

// Page 11001: the start group's first page with the check summaries.
class CGrundStartSidaDlg : public CFirstPageDlg
{
public:
    static constexpr int kTemplateId = 280;
    explicit CGrundStartSidaDlg(CBokfData* closing);
    void Refresh() override;
    std::string GetSummaryLine(int section, int line) const;
    bool HasMore(int section) const;

protected:
    void CreateStatusControls(wxWindow* parent, class wxSizer* sizer) override;

private:
    wxStaticText* m_lines[2][2] = {};
    wxStaticText* m_more[2] = {};
};

// Page 12001: the closing group's first page with the export status.
class CTamrellStartSidaDlg : public CFirstPageDlg
{
public:
    static constexpr int kTemplateId = 704;
    explicit CTamrellStartSidaDlg(CBokfData* closing);
    void Refresh() override;
    std::string GetStatusText() const;

protected:
    void CreateStatusControls(wxWindow* parent, class wxSizer* sizer) override;

private:
    wxStaticText* m_status = nullptr;
};

// Registers the two first pages (11001, 12001) in the work registry.
void RegisterFirstPages();

// Lets the start group's first page summarise the closing check's
// chart-of-accounts and template sections.
void InstallFirstPageCheck();
