#include "app/guide/model/frame_link_rules.h"

std::string ReportSiteAddress(int command, const std::function<std::string(const char* key)>& setting)
{
    if (command != kCmdFarReport && command != kCmdSrfReport)
        return std::string();
    const SAssociationSite site =
        AssociationSiteAddress(command == kCmdFarReport ? EAssociation::Far : EAssociation::Srf, setting);
    return site.usable ? site.address : std::string();
}

bool RunAccountCellCommand(const SAccountCellAccess& access, const AccountDialog& dialog)
{
    SAccountCell cell;
    if (!access.read || !access.read(cell) || cell.kind != kAccountCellKind || !dialog)
        return false;
    std::string account;
    if (!dialog(cell.text, account) || !cell.editable || !access.write)
        return false;
    access.write(account);
    return true;
}
