/*
 * Runs the frame's commands that open an association's web page or put an account number into the
 * active cell. Both work through callbacks for settings, browser, dialog and cell, and a missing
 * browser, dialog or cell callback makes the command return false.
 */
#include "app/guide/model/frame_link_rules.h"

#include "util/file/message_box.h"
#include "util/value/format.h"

namespace
{
// The setting named is no http or https address.
constexpr unsigned kTextNotAWebAddress = 26033;

// The association site of a report-site command; false for another command.
bool SiteOfCommand(int command, const std::function<std::string(const char* key)>& setting, SAssociationSite& site)
{
    if (command != kCmdFarReport && command != kCmdSrfReport)
        return false;
    site = AssociationSiteAddress(command == kCmdFarReport ? EAssociation::Far : EAssociation::Srf, setting);
    return true;
}
} // namespace

std::string ReportSiteAddress(int command, const std::function<std::string(const char* key)>& setting)
{
    SAssociationSite site;
    return SiteOfCommand(command, setting, site) && site.usable ? site.address : std::string();
}

bool RunReportSiteCommand(int command, const std::function<std::string(const char* key)>& setting,
                          const std::function<bool(const std::string& url)>& openUrl)
{
    SAssociationSite site;
    // Another command ends here silently; only a known one with an unusable address gets the
    // message below.
    if (!SiteOfCommand(command, setting, site))
        return false;
    if (!site.usable)
    {
        ShowInfoBox(FormatResArgs(kTextNotAWebAddress, site.key));
        return false;
    }
    return openUrl && openUrl(site.address);
}

bool RunAccountCellCommand(const SAccountCellAccess& access, const AccountDialog& dialog)
{
    SAccountCell cell;
    // The kind is tested before the dialog opens, so other cells never show it.
    if (!access.read || !access.read(cell) || cell.kind != kAccountCellKind || !dialog)
        return false;
    std::string account;
    // The dialog also runs for a read-only cell, but its answer is then dropped.
    if (!dialog(cell.text, account) || !cell.editable || !access.write)
        return false;
    access.write(account);
    return true;
}
