#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/digital_submission.h"
#include "online/signing_checks.h"
#include "online/submission_json.h"

class CBrRrTreeNodePtrList;

class CBokfData;
class IHttpClient;

// Pieces that other parts of the program provide; each has a stand-in.
struct SSubmissionProviders
{
    // The taxonomy version name of a template ("K2(2021-10-31)", ...).
    std::function<std::string(int regime, int version)> taxonomyVersionName;
    // "2.0" for a digital K3 report of the 2021 taxonomy, else "1.0".
    std::function<std::string(int regime, int version)> templateVersionText;
    // The report's own iXBRL for a preview without the service; empty (after
    // telling the user why) when it cannot be written.
    std::function<std::string(const std::string& submissionJson)> ixbrlPreview;
    // The PDF of a document to sign; empty when it could not be printed
    // (the printing has told the user why) or the user cancelled.
    std::function<SSigningPdf(ESigningDocument document)> signingPdf;
    // Shows the service's user agreement; true when accepted.
    std::function<bool(const std::string& text, bool afterSubmission)> agreement;
    // Opens a file in the desktop's program.
    std::function<bool(const std::string& path)> openFile;
    // The HTTPS client of the calls.
    std::function<std::unique_ptr<IHttpClient>()> http;
    // The signing service's web site, whose login and registration pages the
    // access messages lead to; empty while none is set.
    std::function<std::string()> signingWebHost;
};

// The taxonomy and template version names of xbrl/; no own iXBRL, no
// signing PDF, no agreement.
SSubmissionProviders DefaultSubmissionProviders();

// The statement rows of the open closing's templates, their amounts computed now.
void FillStatementRowFacts(SSubmissionFacts& facts);

// The texts of a statement list's rows that name an element, sub-lists
// included, under the statement's document id.
std::vector<SStatementRowTexts> StatementRowTextsOf(const CBrRrTreeNodePtrList& list, const std::string& documentId);
// The row texts of the default template files of the open closing (what the
// closing's statements start from), then those of the closing's own
// statements: the submission sends the texts the user changed.
std::vector<SStatementRowTexts> DefaultTemplateRowTexts();
std::vector<SStatementRowTexts> ClosingStatementRowTexts();

// The submission JSON of the open closing. For a validation an empty place
// of signing reads "Ort" and empty signing dates read today.
SSubmissionJson BuildClosingSubmissionJson(CBokfData& closing, const std::string& submitterNumber,
                                           const SSubmissionProviders& providers, bool validation = false);

// The digital submission and signing of page "Digital signering och
// inlämning" over the open closing.
class CClosingDigitalSubmission : public IDigitalSubmission
{
public:
    CClosingDigitalSubmission(CBokfData& closing, SSubmissionProviders providers);

    bool IsAvailable() const override { return true; }
    void SetSubmitterNumber(const std::string& number) override { m_submitter = number; }
    void Validate() override;
    void PreviewDigitalFile() override;
    void Submit() override;
    void UpdateSubmissionStatus() override;
    void PreviewSigningDocument(int document) override;
    void SendForSigning(int document) override;
    void UpdateSigningStatus() override;
    void RefreshSigningStatusOnOpen() override;

private:
    // The signing-status refresh; at the page's opening it is silent while
    // nothing was sent and while the services are not set up.
    void RefreshSigning(bool atOpening);

    CBokfData& m_closing;
    SSubmissionProviders m_providers;
    std::string m_submitter;
};

// The template version check of the opened closing over the submission service.
class CServiceTemplateVersionCheck : public ITemplateVersionCheck
{
public:
    explicit CServiceTemplateVersionCheck(SSubmissionProviders providers) : m_providers(std::move(providers)) {}
    ETemplateAcceptance CheckDigitalTemplateVersion(int version, bool silent) override;

private:
    SSubmissionProviders m_providers;
};

// Installs the service, the version check and the editor's JSON copy.
void InstallDigitalSubmission(CBokfData& closing, SSubmissionProviders providers);
