#pragma once

#include "print/cairo_dc.h"
#include "print/page_store.h"
#include "print/print_data.h"
#include "print/printer_system.h"

#include <memory>
#include <string>
#include <vector>

// What saving a PDF asks of the user's side (the window layer implements it;
// tests script it). Without one no save dialog can be shown and no mail sent.
class IPdfSaveUi
{
public:
    virtual ~IPdfSaveUi() = default;
    // The save dialog; false on cancel.
    virtual bool ChooseSaveFile(const std::string& title, const std::string& filter, const std::string& proposedName,
                                const std::string& startFolder, std::string& chosenPath) = 0;
    // Mails the file as an attachment: 0 sent (or handed to the mail
    // program), 2 no mail program could be started. When the mail program
    // takes the file over (it reads it later) `handedOver` is set and the
    // file and its private folder are left for it.
    virtual int SendMailWithAttachment(const std::string& path, bool& handedOver) = 0;
    // The application's default document folder (may be empty).
    virtual std::string GetDefaultDocumentFolder() { return {}; }
};

// An outline entry of the PDF: a title at a level pointing at a recorded
// page (0-based index).
struct CPdfBookmark
{
    std::string title;
    int level = 0;
    int pageIndex = 0;
};

// One print job from the first added object to the last use of its pages:
// lays the objects out through the job's engine, records every page, and
// prints, previews or saves the recorded pages as PDF.
class CPrintHandler
{
public:
    CPrintHandler() = default;
    virtual ~CPrintHandler();
    CPrintHandler(const CPrintHandler&) = delete;
    CPrintHandler& operator=(const CPrintHandler&) = delete;

    // Subclass hooks around the recording of a layout.
    virtual void CollectPageTargets(CMetaHandleStorage& store, int pageCount, std::vector<void*>& targets);
    virtual void ResetPageTargets();

    // Content.
    void AddHeader(const char* title, const std::string& footerLeft, const std::string& footerCenter,
                   bool showPageNumber, bool showFooter, CPrintData* hookObject = nullptr, int argumentA = 0,
                   int argumentB = 0);
    void AddHeaderHookA(CPrintData* hookObject, int argumentA);
    void AddHeaderHookB(CPrintData* hookObject, int argumentB);
    void AddHeaderOff();
    int AddPrintData(CPrintData* object, unsigned flags);
    int AddOwnedPrintData(std::unique_ptr<CPrintData> object, unsigned flags);
    int AddPrintDataWithSettings(CPrintData* object, std::unique_ptr<CPrintInfoStruct> settings);
    int AddOwnedPrintDataWithSettings(std::unique_ptr<CPrintData> object, std::unique_ptr<CPrintInfoStruct> settings);

    // Job operations.
    bool PreparePrinterPages(int firstPage, int lastPage);
    bool Print(const CPageSelection* selection);
    // Saves the recorded pages as a PDF file (see the .cpp for the steps).
    bool SaveAsPdf(bool mailMode, bool askAfterwards, std::string* pathText, const CPageSelection* selection,
                   bool useGivenPath, int, int, const std::string& fileName);
    int GetOrientation(const CPrinterMode* mode) const;
    void SetHeaderDirect(const std::string& title, bool showPageNumber, bool showFooter);
    void EndLayout();
    void FinishLayout(bool freePages);
    void ClearData();

    // Settings and state the caller sets.
    void SetPreview(int preview) { m_preview = preview; }
    void SetAskForPrinter(bool ask) { m_askForPrinter = ask; }
    void SetContainsOle(bool ole) { m_containsOle = ole; }
    bool ContainsOle() const { return m_containsOle; }
    void SetBookmarks(std::vector<CPdfBookmark> bookmarks) { m_bookmarks = std::move(bookmarks); }
    // The pages of the objects added from now on are moved on paper by the
    // printer's own shift (see CMetaHandleStorage::SetPrinterShiftSource).
    void SetPrinterShiftForNext(bool on) { m_shiftNext = on; }
    static void SetPdfSaveUi(IPdfSaveUi* ui);

    CMetaHandleStorage& GetPageStore() { return m_store; }
    CLinePrint& GetEngine() { return m_store.GetEngine(); }
    const CLinePrint& GetEngine() const { return m_store.GetEngine(); }
    int GetFirstPage() const { return m_firstPage; }
    int GetLastPage() const { return m_lastPage; }
    bool WasCancelled() const { return m_cancelled; }

private:
    int Append(CPrintData* object, unsigned flags, std::unique_ptr<CPrintInfoStruct> settings, bool owned);
    void LayOutAndRecord(CPrintDialogInfo& dialog);
    bool RecordPage(int pageNumber);
    std::string DocumentName() const;
    bool WritePdf(const std::string& path, const CPageSelection* selection);

    int m_firstPage = 1;
    int m_lastPage = 10000;
    bool m_containsOle = false;
    int m_preview = 0;
    bool m_askForPrinter = true;
    CMetaHandleStorage m_store;
    std::vector<void*> m_pageTargets; // the subclass's; never touched here
    bool m_laidOut = false;
    std::vector<CPrintData*> m_data;
    std::vector<std::unique_ptr<CPrintData>> m_owned;
    std::vector<unsigned> m_flags;
    std::vector<bool> m_shifted;
    bool m_shiftNext = false;
    std::vector<std::unique_ptr<CPrintInfoStruct>> m_settings;
    int m_layoutDepth = 0;
    bool m_cancelled = false;
    std::unique_ptr<CCairoDC> m_measuringDC;
    std::vector<CPdfBookmark> m_bookmarks;
};
