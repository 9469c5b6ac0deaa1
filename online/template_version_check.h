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
};

class ITemplateVersionCheck
{
public:
    virtual ~ITemplateVersionCheck() = default;
    virtual ETemplateAcceptance CheckDigitalTemplateVersion(int version) = 0;
};

ITemplateVersionCheck& GetTemplateVersionCheck();
// Null puts the "not checked" answer back.
void SetTemplateVersionCheck(std::unique_ptr<ITemplateVersionCheck> check);
