#pragma once

#include <functional>
#include <string>

#include "ui/frame/base_dialog.h"

struct SUpdateCheck;

// What the update offer shows of an available version.
struct SUpdateOffer
{
    std::string productName;
    std::string ownVersion; // the first word of the running version
    std::string latest;
    std::string news;
    std::string link; // https only; empty: none
};

// "Programuppdatering": a newer version was found by the menu command. It
// shows the version, its news and a link to its description; "Ja, uppdatera
// nu" ends the dialog with kIdUpdateNow, "Nej, uppdatera senare" with
// kIdLater. Nothing is downloaded or run from here.
class CLarnexUpdateInstallDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 1417;
    static constexpr int kIdHeading = 1526;
    static constexpr int kIdOwnVersion = 1527;
    static constexpr int kIdNewVersion = 1528;
    static constexpr int kIdNews = 1529;
    static constexpr int kIdUpdateNow = 1530;
    static constexpr int kIdLater = 1532;
    static constexpr int kIdLink = 1534;

    explicit CLarnexUpdateInstallDlg(SUpdateOffer offer);
    const SUpdateOffer& GetOffer() const { return m_offer; }
    void OnLinkClicked();

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    SUpdateOffer m_offer;
};

// The offer of an available version from the check.
SUpdateOffer MakeUpdateOffer(const SUpdateCheck& check, const std::string& productName,
                             const std::string& ownVersion);

// Shows the offer and answers the button that ended it; tests put their own.
using UpdateOfferRunner = std::function<int(const SUpdateOffer&)>;
void SetUpdateOfferRunner(UpdateOfferRunner runner);
int RunUpdateOffer(const SUpdateOffer& offer);
// "Ja, uppdatera nu": the version's page in the browser, or, without one,
// that the administrator or the package manager installs it (text 20596).
void TakeUpdateOffer(const SUpdateOffer& offer, const std::function<bool(const std::string&)>& openUrl);
