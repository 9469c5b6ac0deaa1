#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/frame/base_dialog.h"

class wxWindow;

// "Min sida" (page 46000): the web page for the user, the customer and the
// program, shown in an embedded browser from the address the setting
// "MinSidaAddress" holds; while that is empty the page says so and loads
// nothing. Each showing records the day of the visit ("LastKvittraDate").
namespace minsida
{
inline constexpr int kPageId = 46000;
inline constexpr int kCmdReload = 516;
inline constexpr const char* kAddressKey = "MinSidaAddress";
inline constexpr const char* kVisitDateKey = "LastKvittraDate";
// The program's code towards the web service.
inline constexpr const char* kProductCode = "TMRL";

// The page's address: the setting's address with "ref=<code>&ver=<version>"
// (URL-encoded, the version up to its last blank) and "cm=1" when the
// program runs under the client-manager program, after "?" or "&". Only
// http and https addresses are used; any other gives "".
std::string MakeAddress(const std::string& address, const std::string& productCode, const std::string& fileVersion,
                        bool clientManager);
// The visit day as the setting keeps it: "YYYY-MM-DD".
std::string VisitDateText(int year, int month, int day);
} // namespace minsida

// The web view of the page as the page uses it; the program's own is a
// wxWebView on the address.
class IMinSidaBrowser
{
public:
    virtual ~IMinSidaBrowser() = default;
    // The view's window, a child of the page (the page's window owns it).
    virtual wxWindow* GetWindow() = 0;
    virtual void Reload() = 0;
};
using MinSidaBrowserFactory =
    std::function<std::unique_ptr<IMinSidaBrowser>(wxWindow* parent, const std::string& address)>;
// Makes the pages' web views from now on; empty: the program's own.
void SetMinSidaBrowserFactory(MinSidaBrowserFactory factory);

class CMinSidaPage : public CBaseDialog2
{
public:
    // `address`: the whole address to load; empty shows the notice.
    explicit CMinSidaPage(std::string address);
    ~CMinSidaPage() override;

    const std::string& GetAddress() const { return m_address; }
    // Null while the page shows its notice.
    IMinSidaBrowser* GetBrowser() const { return m_browser.get(); }
    // Command 516: loads the page again.
    void Reload();
    // The page shown once more: the visit is recorded and the page loaded again.
    void RefreshPage() override;

protected:
    void CreateControls() override;

private:
    std::string m_address;
    std::unique_ptr<IMinSidaBrowser> m_browser;
};

// Writes today as the day of the last visit ("LastKvittraDate").
void RecordMinSidaVisit();

// Registers page 46000: each showing makes a new page and writes the visit day.
void RegisterMinSidaPage();
