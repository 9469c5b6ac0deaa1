/*
 * Queues printable objects, lays them out on the line-print engine and keeps the result as
 * recorded pages, which are then printed or written to a PDF. PreparePrinterPages opens the
 * printer, LayOutAndRecord runs the queue in order and has RecordPage play the wanted pages into
 * the store, and EndLayout resets the engine and normally empties the queue. Print, WritePdf and
 * SaveAsPdf work from the store alone, so pages have to be prepared first. The queue is held in
 * parallel vectors that share one index.
 */
#include "print/print_handler.h"

#include "print/pdf_writer.h"
#include "print/print_state.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/app_support.h"
#include "util/value/res_string.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

namespace
{
// One pointer for the whole process, returned by reference so that SetPdfSaveUi can replace it. It
// starts out null, so users test it before each call.
IPdfSaveUi*& SaveUi()
{
    static IPdfSaveUi* ui = nullptr;
    return ui;
}

// The string-table text with its "%s" places filled in order.
std::string FormatRes(int id, std::initializer_list<std::string> values)
{
    std::string text = LoadResString(id);
    std::size_t from = 0;
    for (const std::string& value : values)
    {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos)
            break;
        text.replace(at, 2, value);
        // The search goes on behind the inserted value, so a "%s" inside a file name is not taken
        // for the next place. Values without a place left are dropped.
        from = at + value.size();
    }
    return text;
}

std::string FormatResInt(int id, int value)
{
    // The resource text is itself the format string and has to fit the single int argument.
    // Results longer than 255 bytes are cut.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, LoadResString(id).c_str(), value);
    return buffer;
}

std::string WithSlash(std::string folder)
{
    AddTrailingSlash(folder);
    return folder;
}
}

void CPrintHandler::SetPdfSaveUi(IPdfSaveUi* ui) { SaveUi() = ui; }

CPrintHandler::~CPrintHandler() { ClearData(); }

void CPrintHandler::CollectPageTargets(CMetaHandleStorage&, int, std::vector<void*>&) {}
void CPrintHandler::ResetPageTargets() {}

// Entry i of m_data, m_flags, m_shifted and m_settings belongs to the same object, so the four
// must grow and be cleared together. With owned set, the handler takes over the raw pointer;
// otherwise the caller must keep the object alive until ClearData, which still unbinds it. Returns
// the index in the queue.
int CPrintHandler::Append(CPrintData* object, unsigned flags, std::unique_ptr<CPrintInfoStruct> settings, bool owned)
{
    object->SetEngine(&GetEngine());
    m_data.push_back(object);
    m_flags.push_back(flags);
    m_shifted.push_back(m_shiftNext);
    m_settings.push_back(std::move(settings));
    if (owned)
        m_owned.emplace_back(object);
    return static_cast<int>(m_data.size()) - 1;
}

void CPrintHandler::AddHeader(const char* title, const std::string& footerLeft, const std::string& footerCenter,
                              bool showPageNumber, bool showFooter, CPrintData* hookObject, int argumentA,
                              int argumentB)
{
    Append(new CHeader(title, footerLeft, footerCenter, showPageNumber, showFooter, hookObject, argumentA, argumentB),
           0, nullptr, true);
}

// Queues a header that has no title, page number or footer and serves only to bring in the hook
// object with its first argument.
void CPrintHandler::AddHeaderHookA(CPrintData* hookObject, int argumentA)
{
    AddHeader(nullptr, "", "", false, false, hookObject, argumentA, 0);
}

void CPrintHandler::AddHeaderHookB(CPrintData* hookObject, int argumentB)
{
    AddHeader(nullptr, "", "", false, false, hookObject, 0, argumentB);
}

void CPrintHandler::AddHeaderOff() { Append(new CHeader(), 0, nullptr, true); }

int CPrintHandler::AddPrintData(CPrintData* object, unsigned flags)
{
    return object ? Append(object, flags, nullptr, false) : -1;
}

// The pointer is released here and owned again inside Append. A null object is not queued and
// gives -1.
int CPrintHandler::AddOwnedPrintData(std::unique_ptr<CPrintData> object, unsigned flags)
{
    return object ? Append(object.release(), flags, nullptr, true) : -1;
}

int CPrintHandler::AddPrintDataWithSettings(CPrintData* object, std::unique_ptr<CPrintInfoStruct> settings)
{
    return object ? Append(object, 0, std::move(settings), false) : -1;
}

int CPrintHandler::AddOwnedPrintDataWithSettings(std::unique_ptr<CPrintData> object,
                                                 std::unique_ptr<CPrintInfoStruct> settings)
{
    return object ? Append(object.release(), 0, std::move(settings), true) : -1;
}

std::string CPrintHandler::DocumentName() const
{
    const int id = GetAppSupport() ? GetAppSupport()->GetAppTitleId() : CAppSupport::kAppTitleId;
    std::string name = LoadResString(id);
    return name.empty() ? std::string("Tamrell") : name;
}

bool CPrintHandler::PreparePrinterPages(int firstPage, int lastPage)
{
    // Page numbers count from 1. An invalid range such as 5 to 3 is ignored and the range set
    // before stays in force.
    if (firstPage > 0 && lastPage > 0 && firstPage <= lastPage)
    {
        m_firstPage = firstPage;
        m_lastPage = lastPage;
    }
    CPrintDialogInfo dialog;
    // Both early returns come before the layout starts, so the queue and the layout depth stay as
    // they were and the call can be repeated.
    if (!GetPrinterSystem().GetCurrentPrinter(dialog.names, dialog.mode))
    {
        ShowWarningBoxRes(771);
        return false;
    }
    dialog.context = GetPrinterSystem().OpenPrinter(dialog.names, dialog.mode);
    if (!dialog.context)
        return false;
    m_cancelled = false;
    LayOutAndRecord(dialog);
    EndLayout();
    // A cancelled job recorded nothing, whatever the store held before.
    return !m_cancelled && m_store.GetPageCount() > 0;
}

void CPrintHandler::LayOutAndRecord(CPrintDialogInfo& dialog)
{
    // Only the outermost call lays out; a nested one just raises the depth. Each call needs its
    // own EndLayout to bring the depth down again.
    if (++m_layoutDepth > 1)
        return;
    const CDeviceCaps caps = dialog.context->GetDeviceCaps();
    switch (print_state::GetOrientationChangeMode())
    {
    case 1: print_state::SetOrientationLocked(true); break;
    case 2: print_state::SetOrientationLocked(false); break;
    // In the other modes the device decides: unequal resolutions, such as 600 by 300 dpi, lock the
    // orientation.
    default: print_state::SetOrientationLocked(caps.dpiX != caps.dpiY); break;
    }
    // The engine measures with this context while objects emit their content, so it has to exist
    // before BeginDocument.
    m_measuringDC = std::make_unique<CCairoDC>(nullptr, caps);
    CLinePrint& engine = GetEngine();
    engine.BeginDocument(m_measuringDC.get());

    CPrinterNames currentNames = dialog.names;
    CPrinterMode currentMode = dialog.mode;
    int scaleX = 100, scaleY = 100;
    for (std::size_t i = 0; i < m_data.size(); ++i)
    {
        CPrintData* object = m_data[i];
        // Queueing an object in another handler binds it to that handler's engine; such an object
        // is passed over here.
        if (object->GetEngine() != &engine)
            continue;
        CPrinterNames names;
        CPrinterMode mode;
        // An object's own printer counts only when it gives both names and mode. Otherwise the
        // current printer is asked for again, for each such object.
        if (object->GetDevNames() && object->GetDevMode())
        {
            names = *object->GetDevNames();
            mode = *object->GetDevMode();
        }
        else
        {
            if (!GetPrinterSystem().GetCurrentPrinter(dialog.names, dialog.mode))
                break;
            names = dialog.names;
            mode = dialog.mode;
        }
        // A printer is opened only when it differs from the one in use. If opening fails, the
        // previous context and its paper measures stay in force.
        if (!SameDeviceNames(&names, &currentNames) || !SamePrinterMode(&mode, &currentMode))
        {
            auto context = GetPrinterSystem().OpenPrinter(names, mode);
            if (context)
            {
                dialog.context = std::move(context);
                dialog.names = names;
                dialog.mode = mode;
                m_measuringDC->SetDeviceCaps(dialog.context->GetDeviceCaps());
                currentNames = names;
                currentMode = mode;
            }
        }
        object->ClearTitle();
        engine.SetPrinterShift(m_shifted[i]);

        CPrintInfoStruct* settings = m_settings[i].get();
        bool go = true;
        {
            CScopedCurrentPrintData current(object);
            if (settings)
            {
                if (settings->duplex != -2)
                    object->SetDuplex(settings->duplex);
                // The first value that is set wins: the object's settings, then the engine, then
                // the printer mode. With settings -1, engine -2 and mode 2 the result is 2.
                int orientation = settings->orientation;
                if (orientation == -1 || orientation == -2)
                    orientation = engine.GetOrientation();
                if (orientation == -1 || orientation == -2)
                    orientation = currentMode.orientation;
                object->SetOrientation(orientation);
                if (!settings->margins.IsEmpty())
                    object->SetMargins(settings->margins);
                if (settings->scaleX != scaleX || settings->scaleY != scaleY)
                {
                    object->SetScale(settings->scaleX, settings->scaleY);
                    scaleX = settings->scaleX;
                    scaleY = settings->scaleY;
                }
                object->SetPrinter(object->GetDevNames(), object->GetDevMode());
                go = object->BeginPrintWithSettings(settings, &dialog);
                if (go)
                    object->PrintContentsWithSettings(settings);
            }
            else
            {
                // The scale carries over from object to object, so one without settings has to
                // undo it: after an object at 80 percent, this sets 100 again.
                if (scaleX != 100 || scaleY != 100)
                {
                    object->SetScale(100, 100);
                    scaleX = scaleY = 100;
                }
                int orientation = engine.GetOrientation();
                if (orientation == -1 || orientation == -2)
                    orientation = currentMode.orientation;
                object->SetOrientation(orientation);
                object->SetPrinter(object->GetDevNames(), object->GetDevMode());
                go = object->BeginPrint(m_flags[i], &dialog);
                if (go)
                    object->PrintContents(m_flags[i]);
            }
        }
        // Leaves before any page is recorded, so a cancelled job adds nothing to the store. The
        // depth is still lowered by the caller's EndLayout.
        if (engine.IsCancelled())
        {
            m_cancelled = true;
            return;
        }
        // An object that refuses to begin ends the queue: later objects are not laid out, but the
        // pages made so far are still recorded.
        if (!go)
            break;
    }
    // Has to come before the page count is read, or the empty page would be recorded too.
    engine.DropEmptyLastPage();
    const int pageCount = engine.GetPageCount();
    ResetPageTargets();
    CollectPageTargets(m_store, pageCount, m_pageTargets);
    // Every page has been laid out by now and the range only picks which are recorded, so for
    // pages 3 to 4 of 10 the numbers remain 3 and 4.
    for (int p = 1; p <= pageCount; ++p)
        if (p >= m_firstPage && p <= m_lastPage)
            RecordPage(p);
}

// Plays the page into a drawing list and, when the list cannot hold it, a second time into a cairo
// recording. The page's own margins and orientation are set up before each play, since pages of
// one job can differ in both. On failure the user is warned and the page is not stored.
bool CPrintHandler::RecordPage(int pageNumber)
{
    CLinePrint& engine = GetEngine();
    CPrintCommandList& page = engine.GetPageList(pageNumber - 1);
    engine.SetRequestedMargins(page.margins);
    engine.SetupPage(*m_measuringDC, page.orientation);
    // Converts twips to hundredths of a millimetre, 2540 to the inch: a width of 11906 twips
    // becomes 21000. The product is formed in 64 bits.
    const int frameWidth = static_cast<int>(static_cast<long long>(engine.GetPageWidth()) * 2540 / 1440);
    const int frameHeight = static_cast<int>(static_cast<long long>(engine.GetPageHeight()) * 2540 / 1440);
    // The page goes to the job's page file, so that a long job keeps no
    // page's drawing in memory; one with a picture or a text Pango must draw
    // itself stays a cairo recording.
    const std::shared_ptr<CPageFile>& file = m_store.GetPageFile();
    CPageDrawing drawing(*file);
    {
        CCairoDC dc(drawing, m_measuringDC->GetDeviceCaps());
        // A page of a report holds thousands of texts; batched, each replay
        // of the page (PDF, preview, printer) handles far fewer runs.
        dc.SetTextBatching(true);
        engine.PlayPage(dc, pageNumber, m_preview);
    }
    // The engine's page lists and LostCommands count pages from 0, PlayPage and the message from
    // 1.
    if (engine.LostCommands(pageNumber - 1))
    {
        ShowWarningBox(FormatResInt(7611, pageNumber));
        return false;
    }
    std::shared_ptr<CRecordedPage> recording;
    if (!drawing.IsUnlistable())
        recording = std::make_shared<CRecordedPage>(frameWidth, frameHeight, file, file->Store(drawing.GetBytes()));
    else
    {
        engine.SetRequestedMargins(page.margins);
        engine.SetupPage(*m_measuringDC, page.orientation);
        recording = std::make_shared<CRecordedPage>(frameWidth, frameHeight);
        cairo_t* cr = recording->CreateTwipsContext();
        if (!cr)
        {
            // Reported, not skipped silently: the user would miss a page.
            ShowWarningBox(FormatResInt(7611, pageNumber));
            return false;
        }
        {
            // This context draws through cr, so the block must end before cairo_destroy.
            CCairoDC dc(cr, m_measuringDC->GetDeviceCaps());
            dc.SetTextBatching(true);
            engine.PlayPage(dc, pageNumber, m_preview);
        }
        // The status has to be read while cr still exists, hence before cairo_destroy.
        const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS && recording->IsValid();
        cairo_destroy(cr);
        if (!ok)
        {
            ShowWarningBox(FormatResInt(7611, pageNumber));
            return false;
        }
    }
    engine.SetRequestedMargins(page.margins);
    engine.SetupPage(*m_measuringDC, page.orientation);
    // Layout, scale and printer data are stored with the recording, because FinishLayout resets
    // the engine before the pages are printed or saved.
    m_store.AddPage(std::move(recording), page.blockStart, page.duplex, page.orientation, page.scaleX, page.scaleY,
                    page.printerNames, page.printerMode, page.printerShift);
    return true;
}

bool CPrintHandler::Print(const CPageSelection* selection)
{
    return m_store.PrintToPrinter(m_askForPrinter, selection, DocumentName()) > 0;
}

// The engine's orientation goes before the printer's; -1 and -2 both count as not set. Without a
// mode the result is 1.
int CPrintHandler::GetOrientation(const CPrinterMode* mode) const
{
    const int orientation = GetEngine().GetOrientation();
    if (orientation != -1 && orientation != -2)
        return orientation;
    return mode ? mode->orientation : 1;
}

void CPrintHandler::SetHeaderDirect(const std::string& title, bool showPageNumber, bool showFooter)
{
    GetEngine().SetPageHeader(true, title, "", "", showPageNumber, showFooter, nullptr, 0, 0);
}

void CPrintHandler::EndLayout()
{
    // After a nested layout the depth goes from 2 to 1 and nothing happens; the outer call reaches
    // 0 and finishes.
    if (--m_layoutDepth <= 0)
        FinishLayout(false);
}

void CPrintHandler::FinishLayout(bool freePages)
{
    GetEngine().Reset();
    // EndPrint runs while the objects are still bound to the engine. m_laidOut is set before
    // ClearData, so that owned objects do not get a second EndPrint there.
    for (CPrintData* object : m_data)
        object->EndPrint();
    m_laidOut = true;
    if (!(m_containsOle && m_preview))
        ClearData();
    if (freePages)
        m_store.FreePages();
}

void CPrintHandler::ClearData()
{
    // Reaches objects the caller owns as well, so they must still be alive. Unbinding comes first,
    // so output from an EndPrint below does nothing.
    for (CPrintData* object : m_data)
        object->SetEngine(nullptr);
    for (auto& owned : m_owned)
        if (!m_laidOut)
            owned->EndPrint();
    m_owned.clear();
    m_settings.clear();
    m_layoutDepth = 0;
    m_laidOut = true;
    m_data.clear();
    m_flags.clear();
    m_shifted.clear();
}

bool CPrintHandler::WritePdf(const std::string& path, const CPageSelection* selection)
{
    CPdfWriter writer;
    if (!writer.Open(path, -1.0, -1.0))
    {
        if (GetMessagePresenter())
            GetMessagePresenter()->Beep();
        // For these two errors the system's own text tells the user what is wrong with the name;
        // other failures get the general message.
        if (writer.GetSystemError() == ENAMETOOLONG || writer.GetSystemError() == EISDIR)
            ShowWarningBox(FormatRes(7610, {path, std::strerror(writer.GetSystemError())}));
        else
            ShowWarningBox(FormatRes(772, {path}));
        return false;
    }
    // Maps a store index to its page number in the PDF, 0 for a page left out. Selecting indexes 0
    // and 2 of three pages gives 1, 0, 2, so a bookmark on index 2 leads to PDF page 2 and one on
    // index 1 is dropped.
    std::vector<int> outputNumber(m_store.GetPageCount(), 0);
    int written = 0;
    for (int i = 0; i < m_store.GetPageCount(); ++i)
    {
        if (selection && !selection->Includes(i))
            continue;
        const CMetaPage* page = m_store.GetPage(i);
        writer.SetPageScale(page->scaleX, page->scaleY);
        if (!writer.AddPage(page->page.get(), page->page->GetWidthPt(), page->page->GetHeightPt()))
        {
            ShowWarningBoxRes(763);
            return false;
        }
        outputNumber[i] = ++written;
    }
    for (const CPdfBookmark& mark : m_bookmarks)
        if (mark.pageIndex >= 0 && mark.pageIndex < static_cast<int>(outputNumber.size()) &&
            outputNumber[mark.pageIndex] > 0)
            writer.AddBookmark(mark.title, mark.level, outputNumber[mark.pageIndex]);
    // The file counts as written only once Close succeeds. Error number 0 means there is no system
    // reason to show.
    if (!writer.Close())
    {
        if (writer.GetSystemError() != 0)
            ShowWarningBox(FormatRes(7610, {path, std::strerror(writer.GetSystemError())}));
        else
            ShowWarningBoxRes(763);
        return false;
    }
    return true;
}

bool CPrintHandler::SaveAsPdf(bool mailMode, bool askAfterwards, std::string* pathText,
                              const CPageSelection* selection, bool useGivenPath, int, int,
                              const std::string& fileName)
{
    // A null selection means all pages. An empty store or a selection without pages is refused
    // here, before a dialog opens or a folder is created.
    bool anySelected = false;
    for (int i = 0; i < m_store.GetPageCount() && !anySelected; ++i)
        anySelected = !selection || selection->Includes(i);
    if (!anySelected)
    {
        ShowWarningBoxRes(770);
        return false;
    }

    std::string target;
    std::string privateFolder;
    if (!mailMode)
    {
        // An empty path is filled with a start folder: the configured one, else Documents, else
        // the current folder. The first two are created when missing.
        if (pathText && pathText->empty())
        {
            std::string folder = SaveUi() ? SaveUi()->GetDefaultDocumentFolder() : std::string();
            if (folder.empty() || !CreateFolderTree(folder))
            {
                if (!GetShellFolderPath(folder, EShellFolder::Documents) || !CreateFolderTree(folder))
                    folder = WithSlash(GetCurrentFolder());
            }
            *pathText = WithSlash(folder);
        }
        if (useGivenPath && pathText)
            target = *pathText; // the whole name, never cut
        else
        {
            if (!SaveUi())
                return false;
            const std::string filter = FormatRes(775, {"*.pdf", "*.pdf"});
            if (!SaveUi()->ChooseSaveFile(LoadResString(774), filter, fileName, pathText ? *pathText : std::string(),
                                          target))
                return false;
            if (pathText)
            {
                // Hands the chosen folder back to the caller with its slash: "/docs/x.pdf" leaves
                // "/docs/".
                const std::size_t slash = target.rfind('/');
                *pathText = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
            }
        }
    }
    else
    {
        // A private folder per run: no fixed name in a shared place.
        std::string base = GetTempFolder("PDFTEMP");
        if (base.empty())
        {
            ShowWarningBoxRes(763);
            return false;
        }
        std::string pattern = WithSlash(base) + "pdfmail-XXXXXX";
        // mkdtemp replaces the six X characters in place and creates the folder for this user
        // only, so pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data()))
        {
            ShowWarningBoxRes(763);
            return false;
        }
        privateFolder = pattern;
        target = WithSlash(privateFolder) + LoadResString(769);
    }

    bool result = WritePdf(target, selection);
    if (mailMode)
    {
        bool handedOver = false;
        if (result)
        {
            // Without a save UI there is nobody to mail the file, which is treated like the
            // failure answer 2.
            const int answer = SaveUi() ? SaveUi()->SendMailWithAttachment(target, handedOver) : 2;
            if (answer == 2)
            {
                ShowWarningBoxRes(607);
                result = false;
                handedOver = false;
            }
        }
        // Also covers a PDF that could not be written. The file goes first because rmdir removes
        // only an empty folder; after a handover both stay for the mail program.
        if (!handedOver)
        {
            std::remove(target.c_str());
            rmdir(privateFolder.c_str());
        }
    }
    if (result && askAfterwards)
    {
        // The result now carries the user's answer: answer 1 gives false even though the PDF was
        // written.
        const int answer = PMessageBoxQuestion(LoadResString(mailMode ? 777 : 776), LoadResString(778), 2, 1, 0);
        return answer != 1;
    }
    return result;
}
