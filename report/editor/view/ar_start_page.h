#pragma once

#include <functional>
#include <string>

#include "ui/frame/base_dialog.h"

class wxHyperlinkEvent;

// The first page of the annual-report group: four links, to the report,
// its actions and the two associations' report templates (their web
// addresses are the settings of association_sites.h).
class CArStartPage : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 705;
    static constexpr int kPageId = 13001;
    static constexpr int kIdReport = 8132;
    static constexpr int kIdActions = 8133;
    static constexpr int kIdFar = 8134;
    static constexpr int kIdSrf = 8136;
    struct CSetup
    {
        bool closingOpen = false;
        std::function<void(int pageId)> showPage;
        std::function<std::string(const char* key)> setting;
        std::function<bool(const std::string& url)> openUrl;
    };

    explicit CArStartPage(CSetup setup);

    // Opens the web page of link 8134 or 8136 (the work view's pages 13004
    // and 13005 open the same two) with `openUrl`: the address set, or the
    // association's home page when unset. A setting that is no web address
    // is named to the user instead and nothing opens. True when opened.
    static bool OpenAssociationSite(int linkId, const std::function<std::string(const char* key)>& setting,
                                    const std::function<bool(const std::string& url)>& openUrl);

    // What a click on link `id` does (also for tests).
    void ActivateLink(int id);

protected:
    void CreateControls() override;

private:
    CSetup m_setup;
};
