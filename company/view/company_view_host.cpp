/*
 * Passes calls from the company pages on to the page table, the field-mark service and three
 * callbacks that the rest of the program installs. The callbacks are static and shared by every
 * host object, and each may be unset, in which case the caller gets an empty or negative answer.
 */
#include "company/view/company_view_host.h"

#include "ui/frame/page_table.h"
#include "company/company_parts.h"
#include "util/value/char_case.h"

namespace
{
// A function-local static is built on first use, so a callback can be installed at any point of
// program start.
std::function<std::vector<std::pair<std::string, int>>()>& VoucherSource()
{
    static std::function<std::vector<std::pair<std::string, int>>()> source;
    return source;
}

std::function<bool()>& EditingQuery()
{
    static std::function<bool()> query;
    return query;
}

std::function<void(CCompanyViewHost::EFrameEvent)>& FrameHandler()
{
    static std::function<void(CCompanyViewHost::EFrameEvent)> handler;
    return handler;
}
} // namespace

void CCompanyViewHost::BroadcastUpdate()
{
    GetPageTable().BroadcastUpdate();
}

// The leading :: reaches the free function; without it the method would call itself endlessly.
void CCompanyViewHost::RefreshFieldMarks(const std::string& placeholder)
{
    ::RefreshFieldMarks(placeholder);
}

bool CCompanyViewHost::SeriesUsedByImportedVouchers(const std::string& series) const
{
    for (const auto& voucher : GetImportedVouchers())
    {
        if (TextEqualsNoCase(voucher.first, series))
            return true;
    }
    return false;
}

void CCompanyViewHost::SetImportedVoucherSource(std::function<std::vector<std::pair<std::string, int>>()> source)
{
    VoucherSource() = std::move(source);
}

// The source is asked anew on each call, so nothing is cached here.
std::vector<std::pair<std::string, int>> CCompanyViewHost::GetImportedVouchers()
{
    return VoucherSource() ? VoucherSource()() : std::vector<std::pair<std::string, int>>();
}

void CCompanyViewHost::SetTransactionEditingQuery(std::function<bool()> query)
{
    EditingQuery() = std::move(query);
}

bool CCompanyViewHost::IsTransactionBeingEdited()
{
    return EditingQuery() && EditingQuery()();
}

void CCompanyViewHost::SetFrameEventHandler(std::function<void(EFrameEvent)> handler)
{
    FrameHandler() = std::move(handler);
}

const std::function<void(CCompanyViewHost::EFrameEvent)>& CCompanyViewHost::GetFrameEventHandler()
{
    return FrameHandler();
}

// Without a handler the event is dropped, not kept for one installed later.
void CCompanyViewHost::NotifyFrame(EFrameEvent event)
{
    if (FrameHandler())
        FrameHandler()(event);
}
