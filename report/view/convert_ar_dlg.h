#pragma once

#include <functional>

#include "report/templates/upgrade/ar_template_upgrade.h"
#include "ui/frame/base_dialog.h"
#include "ui/text/info_text_support.h"

class CBrRrTreeNodePtrList;
class CReportCtrl;
class IReportClosing;
struct SWorkContext;

// "Uppdatera till senaste årsredovisningsmallen": what the upgrade of the
// annual report to the newest template does, with the documents to look
// over afterwards. "Uppdatera årsredovisningen" ends it with OK. It runs in
// the modal container (AskArTemplateUpgrade), which shows its caption.
class CConvertARDlg : public CBaseDialog, public CInfoTextSupport
{
public:
    static constexpr int kTemplateId = 230;
    static constexpr int kIdUpgrade = 1000;
    static constexpr int kIdInfo = 2852;

    CConvertARDlg();

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
};

// Asks whether to upgrade (true to go on); the program shows the dialog.
using ArUpgradeQuestion = std::function<bool(wxWindow* parent)>;
bool AskArTemplateUpgrade(wxWindow* parent);

// The upgrade after the question, on the given report and rows; the user is
// told what came of it: done only when the new report is in place, else why
// nothing changed.
EArUpgradeOutcome RunArTemplateUpgradeOn(wxWindow* parent, CReportCtrl& report, IReportClosing& closing,
                                         CBrRrTreeNodePtrList* balanceSheet, CBrRrTreeNodePtrList* incomeStatement,
                                         const ArUpgradeQuestion& ask);

// Command 33095: on the open closing, its annual report and its statement
// templates; the windows are closed first (a page may hold the old report),
// and the closing is marked changed after an upgrade.
void RunArTemplateUpgrade(const SWorkContext& work);
// Whether 33095 can run: K2, digitally filed, on the version-20 templates.
bool CanRunArTemplateUpgrade(const SWorkContext& work);
