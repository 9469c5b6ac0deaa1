#pragma once

#include <memory>

#include <map>
#include <string>

#include "ui/frame/base_dialog.h"
#include "ui/text/info_text_support.h"
#include "online/digital_submission.h"
#include "online/view/signer_grid_data.h"

class CBokfData;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;
class wxTimer;
class CPGrid;

// Page 14004 "Digital signering och inlämning": the checks against the
// registration office, the signing of the annual report and the meeting
// minutes with their settings, and the submission of the annual report.
// The page checks what it can itself and hands each service call to the
// digital-submission service (GetDigitalSubmission); the signing settings
// are the closing's and are saved with it. The explanations of the check
// and of the submission are info texts of the program's info-text resource.
class CDigitalInlDlg : public CBaseDialog2, public CInfoTextSupport
{
public:
    static constexpr int kTemplateId = 170;
    static constexpr int kNoticeId = 8190;
    static constexpr int kPersonalNumber = 8180;
    static constexpr int kConfirmationEmail = 8182;
    static constexpr int kValidate = 2748;
    static constexpr int kPreviewFile = 9840;
    static constexpr int kSubmit = 8170;
    static constexpr int kSubmitStatus = 2741;
    static constexpr int kPreviewReport = 8179;
    static constexpr int kSignReport = 8171;
    static constexpr int kSigningStatus = 8174;
    static constexpr int kPreviewMinutes = 8181;
    static constexpr int kSignMinutes = 8178;
    // Per document (0 annual report, 1 meeting minutes): validity, read
    // before signing, send after signing, personal message.
    static constexpr int kValidity[2] = {8197, 8201};
    static constexpr int kReadFirst[2] = {8196, 8200};
    static constexpr int kSendAfter[2] = {8195, 8199};
    static constexpr int kMessage[2] = {8198, 8202};
    static constexpr int kMessageLimit = 2000;
    static constexpr int kSignerGrid[2] = {8193, 8194};
    // The folding areas around each document's signing settings.
    static constexpr int kSettingsArea[2] = {8173, 8184};
    static constexpr const char* kSettingsAreaTexts[2] = {"#AREA{PA:Signeringsinställningar - årsredovisning}",
                                                          "#AREA{PA:Signeringsinställningar - årsstämmoprotokoll}"};
    // The person who signs the adoption certificate: name, number, e-mail.
    static constexpr int kAdoptionName = 1136;
    static constexpr int kAdoptionNumber = 8175;
    static constexpr int kAdoptionEmail = 8137;
    // The submission's id and its state as the service last answered.
    static constexpr int kSubmissionState = 8177;
    // The links at the end of the signing explanation: the signing
    // service's registration page, and the page about the service and its
    // prices.
    static constexpr int kRegisterLink = 8204;
    static constexpr int kPriceLink = 8205;
    // The info texts of "1. Kontrollera uppgifter" and "3. Lämna in årsredovisningen".
    static constexpr int kCheckInfo = 9576;
    static constexpr int kSubmitInfo = 9579;

    explicit CDigitalInlDlg(CBokfData& closing);

    // What a click on one of the page's buttons does.
    void Press(int ctrlId);
    // What a click on link 1 (registration) or 2 (prices) does.
    void OnLinkClicked(int link);
    // The enabled state of the controls that need the digital-filing choice.
    void UpdateEnabling();
    // The signing settings of the closing into the controls, and back.
    void ShowSigningSettings();
    void StoreSigningSettings(int document);
    // The days of a validity choice (7, 14, 30), from its position.
    static int ValidityDays(int selection);
    static int ValiditySelection(int days);

    std::string GetNotice() const;
    // Chosen again: the signers and settings as the closing has them now.
    void RefreshPage() override;
    // Its view came forward: the certificate's signer may have been chosen
    // on another page meanwhile.
    bool WantsCommand(int id) override { return id == kCmdRefreshPage; }
    // The signers of the board list into the two grids.
    void FillSigners();
    // The adoption certificate's signer from the board list into its fields.
    void FillAdoptionSigner();
    std::string GetFieldText(int ctrlId) const;
    CGridDataSigners& SignerGrid(int document) { return m_signers[document]; }
    ~CDigitalInlDlg() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    SDigitalFacts Facts() const;
    void RunChecked(EDigitalAction action);
    void SendForSigning(ESigningDocument document);
    // The statuses once more, a while after a document was sent.
    void OnStatusTimer();

    CBokfData& m_closing;
    std::unique_ptr<wxTimer> m_statusTimer;
    bool m_signRuleBound = false;
    wxWindow* m_area = nullptr; // the scrolled area that holds the groups
    wxStaticText* m_notice = nullptr;
    wxTextCtrl* m_personalNumber = nullptr;
    wxChoice* m_validity[2] = {};
    wxCheckBox* m_readFirst[2] = {};
    wxCheckBox* m_sendAfter[2] = {};
    wxTextCtrl* m_message[2] = {};
    CGridDataSigners m_signers[2];
    CPGrid* m_signerGrids[2] = {};
    wxTextCtrl* m_adoption[3] = {};
    wxStaticText* m_submissionState = nullptr;
    bool m_showing = false;
public:
    // After a send the statuses are fetched once, this long afterwards.
    static constexpr int kStatusDelayMs = 3000;
    bool IsStatusTimerRunning() const;
    // Runs the pending refresh at once (the timer stopped); false when none was pending.
    bool RunPendingStatusRefresh();
};
