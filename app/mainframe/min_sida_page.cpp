#include "app/mainframe/min_sida_page.h"

#include <cstdio>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/webview.h>

#include "ui/frame/app_base_settings.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "closing/settings/app_settings.h"
#include "util/value/date.h"
#include "util/value/format.h"

namespace
{
constexpr int kTextNoAddress = 27010;

class CWebViewBrowser : public IMinSidaBrowser
{
public:
    CWebViewBrowser(wxWindow* parent, const std::string& address)
        : m_view(wxWebView::New(parent, wxID_ANY, wxString::FromUTF8(address)))
    {
    }
    wxWindow* GetWindow() override { return m_view; }
    void Reload() override
    {
        if (m_view)
            m_view->Reload();
    }

private:
    wxWebView* m_view; // owned by the page's window
};

MinSidaBrowserFactory& BrowserFactory()
{
    static MinSidaBrowserFactory factory;
    return factory;
}

bool IsWebAddress(const std::string& address)
{
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}
} // namespace

namespace minsida
{
std::string MakeAddress(const std::string& address, const std::string& productCode, const std::string& fileVersion,
                        bool clientManager)
{
    if (!IsWebAddress(address))
        return std::string();
    const size_t blank = fileVersion.find_last_of(' ');
    const std::string version = blank == std::string::npos ? fileVersion : fileVersion.substr(0, blank);
    std::string query = MakeWebQuery(productCode, version);
    if (clientManager)
        query += query.empty() ? "cm=1" : "&cm=1";
    if (query.empty())
        return address;
    return address + (address.find('?') == std::string::npos ? "?" : "&") + query;
}

std::string VisitDateText(int year, int month, int day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}
} // namespace minsida

void SetMinSidaBrowserFactory(MinSidaBrowserFactory factory)
{
    BrowserFactory() = std::move(factory);
}

CMinSidaPage::CMinSidaPage(std::string address) : CBaseDialog2(0), m_address(std::move(address)) {}

CMinSidaPage::~CMinSidaPage() = default;

void CMinSidaPage::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (!m_address.empty())
    {
        if (BrowserFactory())
            m_browser = BrowserFactory()(this, m_address);
        else if (wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
            m_browser = std::make_unique<CWebViewBrowser>(this, m_address);
    }
    if (!m_browser || !m_browser->GetWindow())
    {
        m_browser.reset();
        auto* text = new wxStaticText(this, wxID_ANY,
                                      wxString::FromUTF8(FormatResArgs(kTextNoAddress, std::string(minsida::kAddressKey))));
        sizer->Add(text, 0, wxALL, 24);
    }
    else
    {
        sizer->Add(m_browser->GetWindow(), 1, wxEXPAND);
    }
    SetSizer(sizer);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Reload(); }, minsida::kCmdReload);
}

void CMinSidaPage::RefreshPage()
{
    RecordMinSidaVisit();
    Reload();
}

void CMinSidaPage::Reload()
{
    if (m_browser)
        m_browser->Reload();
}

void RecordMinSidaVisit()
{
    CAppSettings::Get().WriteSettingString(
        minsida::kVisitDateKey, minsida::VisitDateText(CPDate::TodayYear(), CPDate::TodayMonth(), CPDate::TodayDay()));
}

void RegisterMinSidaPage()
{
    CWorkRegistry::Get().RegisterPage(minsida::kPageId, [](const SWorkContext&) -> CBaseDialog2* {
        RecordMinSidaVisit();
        CAppSettings& settings = CAppSettings::Get();
        CAppMainFrame* frame = GetAppMainFrame();
        return new CMinSidaPage(minsida::MakeAddress(settings.GetSettingString(minsida::kAddressKey),
                                                     minsida::kProductCode,
                                                     frame ? frame->GetProgramVersion() : std::string(),
                                                     !settings.IsStandAlone()));
    });
}
