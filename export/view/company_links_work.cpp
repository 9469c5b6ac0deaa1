/*
 * Renews share texts and appendix links after a company page event, not during it: the handler
 * notes in two flags what is due, and one queued call does the work.
 */
#include "export/view/company_links_work.h"

#include <wx/app.h>

#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "company/view/company_view_host.h"
#include "export/upgrade/appendix_links.h"

namespace {

bool g_sharesPending = false;
bool g_linksPending = false;

void RunPending()
{
    CAppendixWork* work = GetAppendixWork();
    // Linking compares texts, so it runs before the share count changes them.
    if (work && g_linksPending)
        LinkAppendicesToBrRows(*work);
    if (g_sharesPending && GetClosing().IsOpen())
        ReplaceShareCountPlaceholders(GetClosing(), work);
    g_sharesPending = g_linksPending = false;
}

} // namespace

void InstallCompanyDataLinks()
{
    using EFrameEvent = CCompanyViewHost::EFrameEvent;
    const auto frame = CCompanyViewHost::GetFrameEventHandler();
    CCompanyViewHost::SetFrameEventHandler([frame](EFrameEvent event) {
        if (frame)
            frame(event);
        // The event comes before the change: the texts are renewed after it.
        const bool first = !g_sharesPending && !g_linksPending;
        // Just the first event of a burst queues a call: three in a row give one RunPending.
        g_sharesPending = true;
        g_linksPending = g_linksPending || event == EFrameEvent::StatementLayoutChanged;
        if (first && wxTheApp)
            wxTheApp->CallAfter([] { RunPending(); });
    });
}
