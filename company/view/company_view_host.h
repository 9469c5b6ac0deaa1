#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "company/foretags_uppg.h"

// The company pages' link to the program: page updates go through the page
// table, field marks through the installed service; the imported ledger
// vouchers are asked of whoever owns them.
class CCompanyViewHost : public ICompanyPageHost
{
public:
    void BroadcastUpdate() override;
    void RefreshFieldMarks(const std::string& placeholder) override;
    bool SeriesUsedByImportedVouchers(const std::string& series) const override;

    // Series and number of every imported ledger voucher (empty without an
    // owner).
    static void SetImportedVoucherSource(std::function<std::vector<std::pair<std::string, int>>()> source);
    static std::vector<std::pair<std::string, int>> GetImportedVouchers();
    // Whether a closing transaction is being changed or made on its page
    // (the series may not change then); empty: never.
    static void SetTransactionEditingQuery(std::function<bool()> query);
    static bool IsTransactionBeingEdited();

    // What the main frame does when the company pages change what other
    // windows show: the statement layouts changed (the navigation tree is
    // rebuilt, the template window closed), or the annual report's data
    // are about to change (its view is closed so that it is built anew).
    enum class EFrameEvent
    {
        StatementLayoutChanged,
        ReportDataChanging,
        // The closing's company name or fiscal year, which the main
        // window's title shows, may have changed.
        TitleFactsChanged,
    };
    static void SetFrameEventHandler(std::function<void(EFrameEvent)> handler);
    static const std::function<void(EFrameEvent)>& GetFrameEventHandler();
    static void NotifyFrame(EFrameEvent event);
};
