#pragma once

#include <string>
#include <vector>

#include "closing/report_flags.h"

// The choices made before the annual report is created: the way (annual
// report, annual closing, interim report or an own template file), the
// company size and the three amount units. Without windows: what the
// dialog starts with, what it enables and what it answers.
namespace create_report
{
// Radio buttons of the way and of the size.
constexpr int kIdAnnualReport = 9511;
constexpr int kIdAnnualAccounts = 9512;
constexpr int kIdInterimReport = 9513;
constexpr int kIdOwnTemplate = 8081;
constexpr int kIdLarger = 9606;
constexpr int kIdSmaller = 9607;

// The report kind a closing starts with when it has none (-1): from the
// kind of closing 0 or 1, an annual closing (1) for a sole trader (company
// form 4) or without a regime, else an annual report (0); from 2 an
// interim report (2); any other kind of closing leaves -1. A kind already
// set stays.
int DefaultReportKind(int reportKind, int closingKind, int companyForm, int regime);

// The unit texts a list offers for a regime (0 none, 2 K2, 3 K3) and filing.
std::vector<std::string> AmountUnitTexts(int regime, bool digitalFiling);
// The text of unit kind 0-7; "kr" for any other kind.
std::string AmountUnitText(int kind);
// The file filter of own report templates ("*.USR").
std::string OwnTemplateFileFilter();
} // namespace create_report

// What the closing holds when the dialog opens.
struct CCreateReportSetup
{
    int regime = 0;             // 0 none, 2 K2, 3 K3
    bool digitalSubmission = false;
    bool digitalFiling = false;
    int reportKind = -1;
    int closingKind = 0;
    int companyForm = 0;
    int sizeValue = 0;          // 1 larger company
    int units[3] = {0, 0, 0};   // report, appropriation, multi-year overview
};

// The dialog's controls as the user leaves them.
struct CCreateReportState
{
    int way = create_report::kIdAnnualReport;
    int size = 0;               // 0 none chosen, kIdLarger or kIdSmaller
    std::string file;
    std::string unitTexts[3];
};

class CCreateReportModel
{
public:
    // `dialogId`: 201 (with the ways and the own template) or 711 (size and
    // units of a digital K3 report).
    CCreateReportModel(int dialogId, const CCreateReportSetup& setup);

    int DialogId() const { return m_dialogId; }
    bool HasWays() const { return m_dialogId == kCreateReportDialog; }
    // The report kind the dialog settled (the closing takes it when -1).
    int ReportKind() const { return m_reportKind; }
    CCreateReportState InitialState() const;
    std::vector<std::string> UnitTexts() const;

    // The multi-year overview's list is shown for K2 and K3 only; its label
    // (empty: the dialog's own text).
    bool ShowsOverview() const;
    std::string OverviewLabel() const;
    // The size choice follows the annual-report radio, except in K2.
    bool SizeEnabled(const CCreateReportState& state) const;
    bool FileEnabled(const CCreateReportState& state) const;
    // The text area above the size choice is used for K3 and without a regime.
    bool UsesSizeTextArea() const { return m_setup.regime == 3 || m_setup.regime == 0; }

    // What the caller gets after OK.
    CReportDocumentChoice Choice(const CCreateReportState& state) const;

private:
    int m_dialogId;
    CCreateReportSetup m_setup;
    int m_reportKind;
};
