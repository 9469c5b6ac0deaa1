#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/template_version_check.h"

// The digital submission of the annual report to the registration office
// and its e-signing, as the page "Digital signering och inlämning" (14004)
// reaches them. The page checks what it can itself (CheckDigitalPreconditions)
// and hands the rest to the service set with SetDigitalSubmission; until a
// service is set, each call tells the user that the function is not there yet.

enum class EDigitalAction : int
{
    Preview = 0,
    Submit = 1,
    Validate = 2,
};

class IDigitalSubmission
{
public:
    virtual ~IDigitalSubmission() = default;
    // True when a real service stands behind the calls.
    virtual bool IsAvailable() const = 0;
    // The personal identity number typed on the page, before each call.
    virtual void SetSubmitterNumber(const std::string& /*number*/) {}
    // The calls of the page's buttons; each tells the user its own outcome.
    virtual void Validate() = 0;
    virtual void PreviewDigitalFile() = 0;
    virtual void Submit() = 0;
    virtual void UpdateSubmissionStatus() = 0;
    // document 0 the annual report, 1 the meeting minutes.
    virtual void PreviewSigningDocument(int document) = 0;
    virtual void SendForSigning(int document) = 0;
    virtual void UpdateSigningStatus() = 0;
    // The same when the page opens, silent while nothing was sent or the
    // services are not set up.
    virtual void RefreshSigningStatusOnOpen() {}
};

IDigitalSubmission& GetDigitalSubmission();
// Null puts the "not there yet" service back.
void SetDigitalSubmission(std::unique_ptr<IDigitalSubmission> service);

// What the checks before a validation, preview or submission read.
struct SDigitalFacts
{
    bool digitalFiling = false;
    bool hasAnnualReport = false;
    // As the submitter typed it.
    std::string personalNumber;
    // A silent closing check: errors and warnings not marked ready.
    std::function<void(int& errors, int& warnings)> countFindings;
    // Why the report's statements may not be filed as they stand (empty:
    // they may), told before anything else is checked.
    std::function<std::string()> statementRefusal;
};

struct SPreconditionResult
{
    bool mayGoOn = false;
    // The user chose to see the closing check.
    bool openCheck = false;
    // The personal number was refused; the page puts the focus on it.
    bool focusPersonalNumber = false;
};

// The checks before a validation, preview or submission, asking and telling
// the user through the message boxes.
SPreconditionResult CheckDigitalPreconditions(EDigitalAction action, const SDigitalFacts& facts);

// Empty when `text` is a valid twelve-digit personal identity number
// (century included), else the message that refuses it.
std::string CheckSubmitterNumber(const std::string& text);
