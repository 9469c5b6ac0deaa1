#include "online/template_version_check.h"

namespace
{
class CNotChecked : public ITemplateVersionCheck
{
public:
    ETemplateAcceptance CheckDigitalTemplateVersion(int) override { return ETemplateAcceptance::NotChecked; }
};

std::unique_ptr<ITemplateVersionCheck>& Installed()
{
    static std::unique_ptr<ITemplateVersionCheck> check;
    return check;
}
} // namespace

ITemplateVersionCheck& GetTemplateVersionCheck()
{
    static CNotChecked notChecked;
    return Installed() ? *Installed() : notChecked;
}

void SetTemplateVersionCheck(std::unique_ptr<ITemplateVersionCheck> check)
{
    Installed() = std::move(check);
}
