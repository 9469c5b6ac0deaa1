#pragma once

#include <memory>

// Whether the registration office still takes an annual-report template
// version for digital submission. The online services answer; until they
// are set the answer is that nothing was checked.
enum class ETemplateAcceptance
{
    Accepted,
    NotAccepted,
    NotChecked,
    // The service was asked but did not answer, or its answer could not be
    // read: the user has been told of the failure.
    CallFailed,
};

class ITemplateVersionCheck
{
public:
    virtual ~ITemplateVersionCheck() = default;
    // Silent when a closing is opened: only a failed call is told then.
    virtual ETemplateAcceptance CheckDigitalTemplateVersion(int version, bool silent) = 0;
};

ITemplateVersionCheck& GetTemplateVersionCheck();
// Null puts the "not checked" answer back.
void SetTemplateVersionCheck(std::unique_ptr<ITemplateVersionCheck> check);

// After a version check that could not be made: silent, the closing goes
// on as it is; otherwise the user decides whether digital filing is chosen
// all the same.
bool AskContinueAfterVersionCheckFailure(bool silent);

// Whether digital filing may be chosen for a template version (the company
// page's and the start guide's "Digitalt"): the service is asked, and the
// user when it could not be. While the services are not set up nothing is
// asked and the choice goes on, with a note of it unless `tellNotSetUp` is
// false (the caller has told why this year is not filed digitally).
bool DigitalFilingMayBeChosen(int version, bool tellNotSetUp = true);
