/*
 * Replays the recorded pages of a job on a printer and counts the ones sent. AddPage collects the
 * pages; PrintToPrinter walks through them, settles the printer, duplex and orientation of each
 * and hands it to a local session object. The session owns the printer context and groups pages
 * into documents, which end when the printer, duplex, orientation or copy changes, or after each
 * page on systems that want one page per document. Its page counters give both the return value
 * and the decision to insert a blank page.
 */
#include "print/page_store.h"

#include "print/print_state.h"
#include "print/printer_system.h"
#include "util/file/message_box.h"

namespace
{
// Percent, shared by all jobs of the process and read at the moment a page is played, not when it
// is recorded.
int g_globalPrintScale = 100;

// A printer context with the job's document and page bookkeeping.
class CPrintSession
{
public:
    // The printer system is kept by reference and must outlive the session.
    CPrintSession(IPrinterSystem& system, const std::string& name) : m_system(system), m_name(name) {}
    ~CPrintSession() { EndDocument(); }

    bool Open(const CPrinterNames& names, const CPrinterMode& mode)
    {
        // The open document belongs to the context that is replaced next, so it has to be ended
        // first. If opening then fails, the context is null and IsOpen is false.
        EndDocument();
        m_context = m_system.OpenPrinter(names, mode);
        if (!m_context)
            return false;
        m_names = names;
        // Two copies of the mode: this one stays as opened for SamePrinter, the other is changed
        // by the job through Mode and ResetMode.
        m_openedMode = mode;
        m_mode = mode;
        return true;
    }
    bool IsOpen() const { return m_context != nullptr; }
    bool SamePrinter(const CPrinterNames& names, const CPrinterMode& mode) const
    {
        // Compared with the printer as it was opened: the duplex and
        // orientation the job sets per page do not make it another printer.
        return SameDeviceNames(&names, &m_names) && SamePrinterMode(&mode, &m_openedMode);
    }
    CPrinterMode& Mode() { return m_mode; }
    bool ResetMode() { return m_context->ResetMode(m_mode); }

    bool StartDocument()
    {
        // Ends a document that is still open, so its result is counted before the per-document
        // counter restarts at 0.
        EndDocument();
        if (!m_context->StartDoc(m_name))
            return false;
        m_docOpen = true;
        m_pagesInDoc = 0;
        return true;
    }
    // A printer may do its real work when the document ends; a document it
    // refuses there has not been printed, so its pages do not count.
    void EndDocument()
    {
        // With 5 pages in total and 2 of them in this document, a refused end leaves 3.
        if (m_docOpen && m_context && !m_context->EndDoc())
            m_totalPages -= m_pagesInDoc;
        // Cleared in either case, so a second call, such as the destructor's after an explicit
        // end, subtracts nothing again.
        m_docOpen = false;
        m_pagesInDoc = 0;
    }
    bool DocumentOpen() const { return m_docOpen; }
    int PagesInDocument() const { return m_pagesInDoc; }

    int TotalPages() const { return m_totalPages; }

    bool EmitBlank()
    {
        if (!m_context->StartPage())
            return false;
        ++m_pagesInDoc;
        ++m_totalPages;
        return m_context->EndPage();
    }
    // shiftRightMm, shiftDownMm: where the page lands on the paper.
    bool EmitPage(const CMetaPage& page, int shiftRightMm, int shiftDownMm)
    {
        cairo_t* cr = m_context->StartPage();
        if (!cr)
            return false;
        // Both counters go up once the page has started, even if playing it fails, so EndDocument
        // can take back exactly what this document added.
        ++m_totalPages;
        // Millimetres to points at 72 per inch: 10 mm become about 28.35. The move comes before
        // the replay, so it applies to the whole drawing.
        if (shiftRightMm != 0 || shiftDownMm != 0)
            cairo_translate(cr, shiftRightMm * 72.0 / 25.4, shiftDownMm * 72.0 / 25.4);
        int sx = page.scaleX, sy = page.scaleY;
        if (g_globalPrintScale != 100)
        {
            // The two percentages multiply, in whole numbers: a page scale of 75 with a global
            // scale of 50 gives 37.
            sx = sx * g_globalPrintScale / 100;
            sy = sy * g_globalPrintScale / 100;
        }
        const bool played = page.page && page.page->Replay(cr, sx, sy);
        ++m_pagesInDoc;
        // EndPage stands first in the condition so that a started page is closed even when the
        // replay failed or there was no recording.
        return m_context->EndPage() && played;
    }

private:
    IPrinterSystem& m_system;
    std::string m_name;
    std::unique_ptr<IPrinterContext> m_context;
    CPrinterNames m_names;
    CPrinterMode m_openedMode;
    CPrinterMode m_mode;
    bool m_docOpen = false;
    int m_pagesInDoc = 0;
    int m_totalPages = 0;
};
}

// Zero or a negative percentage restores 100.
void CMetaHandleStorage::SetGlobalPrintScale(int percent) { g_globalPrintScale = percent > 0 ? percent : 100; }

void CMetaHandleStorage::AddPage(std::shared_ptr<CRecordedPage> page, bool blockStart, int duplex, int orientation,
                                 int scaleX, int scaleY, const CPrinterNames* names, const CPrinterMode* mode,
                                 bool printerShift)
{
    // The names and mode pointers are stored as given, so what they point to must live until the
    // page is printed or freed.
    m_pages.push_back(
        CMetaPage{std::move(page), blockStart, duplex, orientation, scaleX, scaleY, names, mode, printerShift});
}

const std::shared_ptr<CPageFile>& CMetaHandleStorage::GetPageFile()
{
    // After FreePages the next call makes a new file; pages still held elsewhere keep the old one
    // through their own share.
    if (!m_pageFile)
        m_pageFile = std::make_shared<CPageFile>();
    return m_pageFile;
}

CMetaPage* CMetaHandleStorage::GetPage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    // Points into the vector, so AddPage or FreePages can make it invalid.
    return &m_pages[index];
}

int CMetaHandleStorage::PrintToPrinter(bool showPrintDialog, const CPageSelection* selection,
                                       const std::string& documentName)
{
    IPrinterSystem& system = GetPrinterSystem();
    const CPageSelection defaults;
    const CPageSelection& sel = selection ? *selection : defaults;
    const bool onePagePerDoc = system.OnePagePerDocument();

    // The job's printer is a copy: nothing the job or the user changes
    // reaches the application's own printer settings.
    CPrinterNames chosenNames;
    CPrinterMode chosenMode;
    if (m_pages.empty() || !system.GetCurrentPrinter(chosenNames, chosenMode))
        return 0;
    if (showPrintDialog)
    {
        // The dialog works on copies of its own, taken back only on OK.
        std::unique_ptr<CPrinterMode> dialogMode;
        std::unique_ptr<CPrinterNames> dialogNames;
        if (!CopyPrinterHandles(&chosenNames, &chosenMode, dialogMode, dialogNames) ||
            !system.ShowPrintDialog(*dialogNames, *dialogMode))
            return 0;
        chosenNames = *dialogNames;
        chosenMode = *dialogMode;
    }

    CPrintSession session(system, documentName);
    if (!session.Open(chosenNames, chosenMode))
        return 0;
    // Every way out ends the open document first, so its result is counted.
    auto finish = [&session] {
        session.EndDocument();
        return session.TotalPages();
    };
    int printerDuplex = session.Mode().duplex;
    int printerOrientation = session.Mode().orientation;
    // No page can match -3, because duplex is settled to 1 to 3 and orientation to 1 or 2 before
    // they are compared. The first page therefore takes the branch that sets the mode.
    int docDuplex = -3, docOrientation = -3; // no document yet
    struct
    {
        bool known = false;
        std::string device;
        int right = 0;
        int down = 0;
    } shift;

    // The whole selection is repeated, so pages 1 to 3 in two copies come out as 1 2 3 1 2 3. A
    // count below 1 prints one copy.
    for (int copy = 0; copy < std::max(1, sel.copies); ++copy)
    {
        if (copy > 0)
            session.EndDocument();
        docDuplex = docOrientation = -3;
        for (int i = 0; i < GetPageCount(); ++i)
        {
            if (i < sel.first)
                continue;
            if (i > sel.last)
                break;
            if (!sel.Includes(i))
                continue;
            CMetaPage& page = m_pages[i];
            CPrinterNames names = chosenNames;
            CPrinterMode mode = chosenMode;
            // The page's own printer counts only when both pointers are set. Otherwise the
            // dialog's choice holds, or, without a dialog, the current printer is asked for again
            // at each page.
            if (page.printerNames && page.printerMode)
            {
                names = *page.printerNames;
                mode = *page.printerMode;
            }
            else if (!showPrintDialog && !system.GetCurrentPrinter(names, mode))
                return finish();
            if (!session.SamePrinter(names, mode))
            {
                if (!session.Open(names, mode))
                    return finish();
                printerDuplex = session.Mode().duplex;
                printerOrientation = session.Mode().orientation;
                // Opening ended the document and brought a fresh mode, so the next comparison must
                // fail and set up duplex and orientation again.
                docDuplex = docOrientation = -3;
            }
            // The settled value is written into the stored page: -1 on a printer set to 2 becomes
            // 2, while the default -2 becomes 1. Later copies then see the settled value.
            if (page.duplex == -1)
                page.duplex = printerDuplex;
            if (page.duplex < 1 || page.duplex > 3)
                page.duplex = 1;
            if (page.orientation == -1)
                page.orientation = printerOrientation;
            if (page.orientation != 1 && page.orientation != 2)
                page.orientation = 1;

            if (page.orientation == docOrientation && page.duplex == docDuplex)
            {
                if (onePagePerDoc || !session.DocumentOpen())
                {
                    if (!session.StartDocument())
                        return finish();
                }
            }
            else
            {
                // The mode is changed only between documents, so the open one ends before
                // ResetMode and a new one starts after it.
                session.EndDocument();
                const bool locked = print_state::IsOrientationLocked();
                if (!(locked && printerDuplex == page.duplex))
                {
                    CPrinterMode& m = session.Mode();
                    bool changed = false;
                    if (m.duplex != page.duplex)
                    {
                        m.duplex = page.duplex;
                        changed = true;
                    }
                    if (!locked && m.orientation != page.orientation)
                    {
                        m.orientation = page.orientation;
                        changed = true;
                    }
                    if (changed && !session.ResetMode())
                        return finish();
                }
                if (!session.StartDocument())
                    return finish();
                docDuplex = page.duplex;
                docOrientation = page.orientation;
            }
            // A failing driver ends the job; the session still ends the open
            // document on the way out.
            if (page.blockStart && page.duplex != 1 && session.PagesInDocument() % 2 == 1 && !session.EmitBlank())
            {
                ShowWarningBoxRes(779);
                return finish();
            }
            int shiftRight = 0, shiftDown = 0;
            if (page.printerShift && m_shiftSource)
            {
                // Asked once per printer of the job, not for every page.
                if (!shift.known || shift.device != names.device)
                {
                    // The zeros stand if the source sets nothing. Only the last device is
                    // remembered.
                    shift = {true, names.device, 0, 0};
                    m_shiftSource(names, shift.right, shift.down);
                }
                shiftRight = shift.right;
                shiftDown = shift.down;
            }
            if (!session.EmitPage(page, shiftRight, shiftDown))
            {
                ShowWarningBoxRes(779);
                return finish();
            }
        }
    }
    return finish();
}
