/*
 * Sends stored pages to a fake printer system that logs documents, pages and mode resets, and
 * compares the log with what the page store returns. The fixture installs the fake globally before
 * a test and takes it away afterwards, together with the orientation lock. Tests fill a store with
 * blank A4 pages, print it and read the fake's counters. Switches on the fake make a page fail to
 * start, a document be refused at its end or the dialog be cancelled. The last test compares
 * printer modes and names and needs no store.
 */
#include "print/page_store.h"

#include "print/printer_system.h"
#include "print/print_state.h"
#include "tests/print/fixed_metrics_dc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A printer system that logs documents and pages instead of printing.
class CLoggingPrinters : public IPrinterSystem
{
public:
    // Holds the mode as it was when the document started; a later ResetMode does not change an
    // entry already logged.
    struct CDocument
    {
        int duplex = 0;
        int orientation = 0;
        int pages = 0;
    };

    // The log is kept in the owner, not here, so a test can still read it after the context is
    // destroyed. The owner is held by reference and must outlive the context.
    class CContext : public IPrinterContext
    {
    public:
        CContext(CLoggingPrinters& owner, const CPrinterMode& mode) : m_owner(owner), m_mode(mode)
        {
            cairo_rectangle_t extents{0, 0, 600, 850};
            m_surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        }
        ~CContext() override
        {
            // Null when no page has started: the first StartPage that succeeds makes the drawing
            // context, and later pages share it.
            if (m_cr)
                cairo_destroy(m_cr);
            cairo_surface_destroy(m_surface);
        }
        CDeviceCaps GetDeviceCaps() const override { return CapsFromMode(m_mode); }
        bool ResetMode(const CPrinterMode& mode) override
        {
            // The new mode shows up in the device caps and in the next document that starts.
            m_mode = mode;
            ++m_owner.resets;
            return true;
        }
        bool StartDoc(const std::string&) override
        {
            m_owner.documents.push_back({m_mode.duplex, m_mode.orientation, 0});
            return true;
        }
        cairo_t* StartPage() override
        {
            // The counter runs on across documents and contexts, and clearing the document log
            // does not reset it. It is at least 1 when compared, so a failOnPage of 0 never fails
            // a page. A page that fails is not added to its document's count.
            if (++m_owner.pagesStarted == m_owner.failOnPage)
                return nullptr;
            // Needs a StartDoc first, since the page is booked on the last document in the log.
            ++m_owner.documents.back().pages;
            if (!m_cr)
                m_cr = cairo_create(m_surface);
            return m_cr;
        }
        bool EndPage() override { return true; }
        bool EndDoc() override
        {
            // Counted before the answer is given, so a refused document still counts as ended.
            ++m_owner.documentsEnded;
            return !m_owner.refuseDocuments;
        }

    private:
        CLoggingPrinters& m_owner;
        CPrinterMode m_mode;
        cairo_surface_t* m_surface;
        cairo_t* m_cr = nullptr;
    };

    bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) override
    {
        names = printerNames;
        mode = printerMode;
        return true;
    }
    bool ShowPrintDialog(CPrinterNames&, CPrinterMode& mode) override
    {
        // Set even when the dialog is then cancelled.
        mode.duplex = 2; // the user chooses duplex in the dialog
        return dialogAnswer;
    }
    void SetCurrentPrinter(const CPrinterNames& names, const CPrinterMode& mode) override
    {
        printerNames = names;
        printerMode = mode;
    }
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames&, const CPrinterMode& mode) override
    {
        ++opened;
        return std::make_unique<CContext>(*this, mode);
    }
    bool OnePagePerDocument() override { return onePagePerDoc; }

    CPrinterNames printerNames{"drv", "Skrivare", "lp0", true};
    CPrinterMode printerMode;
    bool onePagePerDoc = false;
    bool dialogAnswer = true;
    std::vector<CDocument> documents;
    int opened = 0;
    int resets = 0;
    int pagesStarted = 0;
    int failOnPage = 0; // the page (1-based, over the run) whose start fails
    int documentsEnded = 0;
    bool refuseDocuments = false; // the printer refuses each document as it ends
};

class PageStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { SetPrinterSystem(&printers); }
    void TearDown() override
    {
        SetPrinterSystem(nullptr);
        print_state::SetOrientationLocked(false);
    }
    // Takes orientation before duplex, while AddPage wants duplex first: AddPages(1, 2) adds one
    // page of orientation 2 with duplex 1. The size 21000 x 29700 is A4 in hundredths of a
    // millimetre.
    void AddPages(int count, int orientation = 1, int duplex = 1, bool blockStart = false)
    {
        for (int i = 0; i < count; ++i)
            store.AddPage(std::make_shared<CRecordedPage>(21000, 29700), blockStart, duplex, orientation, 100, 100,
                          nullptr, nullptr);
    }
    std::vector<int> PagesPerDocument() const
    {
        std::vector<int> pages;
        for (const auto& d : printers.documents)
            pages.push_back(d.pages);
        return pages;
    }

    CLoggingPrinters printers;
    CMetaHandleStorage store;
};

// The return value counts printed pages over all copies: two copies of three pages give two
// documents and 3 + 3 = 6. With odd pages only, pages 1 and 3 remain, so one document of 2.
TEST_F(PageStoreTest, SelectionCopiesAndDocuments)
{
    const struct
    {
        const char* name;
        int copies;
        bool oddOnly;
        bool onePerDoc;
        std::vector<int> pagesPerDoc;
    } cases[] = {
        {"defaults", 1, false, false, {3}},
        {"two copies", 2, false, false, {3, 3}},
        {"one page per document", 1, false, true, {1, 1, 1}},
        {"odd pages only", 1, true, false, {2}},
    };
    for (const auto& c : cases)
    {
        CMetaHandleStorage pages;
        for (int i = 0; i < 3; ++i)
            pages.AddPage(std::make_shared<CRecordedPage>(21000, 29700), false, 1, 1, 100, 100, nullptr, nullptr);
        printers.documents.clear();
        printers.onePagePerDoc = c.onePerDoc;
        CPageSelection selection;
        selection.copies = c.copies;
        selection.evenPages = !c.oddOnly;
        int sent = pages.PrintToPrinterDirect(&selection, "Jobb");
        int expected = 0;
        for (int n : c.pagesPerDoc)
            expected += n;
        EXPECT_EQ(sent, expected) << c.name;
        EXPECT_EQ(PagesPerDocument(), c.pagesPerDoc) << c.name;
    }
}

// With duplex 2 the block would land on page 2, the back of the first sheet. A blank takes that
// side, the block becomes page 3, and the blank is counted in the result. With duplex 1 the same
// pair of pages stays at 2.
TEST_F(PageStoreTest, BlockStartFallsOnAFrontSideOnlyWhenDuplex)
{
    AddPages(1, 1, 2);
    AddPages(1, 1, 2, true);
    EXPECT_EQ(store.PrintToPrinterDirect(nullptr, "Jobb"), 3) << "one blank page before the block";
    EXPECT_EQ(PagesPerDocument(), std::vector<int>{3});

    CMetaHandleStorage simplex;
    for (bool block : {false, true})
        simplex.AddPage(std::make_shared<CRecordedPage>(21000, 29700), block, 1, 1, 100, 100, nullptr, nullptr);
    printers.documents.clear();
    EXPECT_EQ(simplex.PrintToPrinterDirect(nullptr, "Jobb"), 2);
}

TEST_F(PageStoreTest, OrientationChangesStartDocumentsAndLeaveTheApplicationsPrinter)
{
    AddPages(1, 1);
    AddPages(1, 2);
    AddPages(1, 1);
    EXPECT_EQ(store.PrintToPrinter(true, nullptr, "Jobb"), 3);
    ASSERT_EQ(printers.documents.size(), 3u);
    EXPECT_EQ(printers.documents[1].orientation, 2);
    // The dialog set duplex to 2, but the document carries the 1 its page was added with.
    EXPECT_EQ(printers.documents[1].duplex, 1);
    EXPECT_EQ(printers.printerMode.orientation, 1) << "the application's printer is never changed";
    EXPECT_EQ(printers.printerMode.duplex, 1);

    printers.documents.clear();
    print_state::SetOrientationLocked(true);
    CMetaHandleStorage locked;
    // Asks for duplex 2 and orientation 2. Under the lock the duplex still comes from the page,
    // but the orientation stays at the printer's 1.
    locked.AddPage(std::make_shared<CRecordedPage>(21000, 29700), false, 2, 2, 100, 100, nullptr, nullptr);
    EXPECT_EQ(locked.PrintToPrinterDirect(nullptr, "Jobb"), 1);
    ASSERT_EQ(printers.documents.size(), 1u);
    EXPECT_EQ(printers.documents[0].orientation, 1) << "a locked orientation is left to the printer";
    EXPECT_EQ(printers.documents[0].duplex, 2);
}

TEST_F(PageStoreTest, NothingToPrint)
{
    EXPECT_EQ(store.PrintToPrinterDirect(nullptr, "Jobb"), 0);
    AddPages(1);
    printers.dialogAnswer = false;
    EXPECT_EQ(store.PrintToPrinter(true, nullptr, "Jobb"), 0);
    EXPECT_TRUE(printers.documents.empty());
    // Indexes start at 0, so with one page stored 1 is already past the end.
    EXPECT_EQ(store.GetPage(1), nullptr);
    EXPECT_EQ(store.GetPage(-1), nullptr);
}

// Page 1 prints and page 2 fails to start, so the result is 1 and page 3 is not tried. The
// document that was open must still be ended, and the user gets a single message.
TEST_F(PageStoreTest, DriverFailureEndsTheJobAndItsDocument)
{
    CCollectingPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    AddPages(3);
    printers.failOnPage = 2;
    EXPECT_EQ(store.PrintToPrinterDirect(nullptr, "Jobb"), 1);
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_EQ(presenter.texts[0], "Utskriften avbröts pga fel i skrivardrivrutinen");
    EXPECT_EQ(printers.documentsEnded, static_cast<int>(printers.documents.size())) << "no document is left open";
}

// All three pages start without trouble, but EndDoc answers false, so they are taken out of the
// result again.
TEST_F(PageStoreTest, ADocumentThePrinterRefusesAtItsEndIsNotCounted)
{
    AddPages(3);
    printers.refuseDocuments = true;
    EXPECT_EQ(store.PrintToPrinterDirect(nullptr, "Jobb"), 0);
    EXPECT_EQ(printers.documentsEnded, static_cast<int>(printers.documents.size()));
}

TEST(PrinterSettingsTest, Comparison)
{
    CPrinterMode a, b;
    b.driverPrivate = "annat";
    EXPECT_TRUE(SamePrinterMode(&a, &b)) << "the driver's private data is not compared";
    b.duplex = 2;
    EXPECT_FALSE(SamePrinterMode(&a, &b));
    // Copied back from a before each change, so that a single field differs in each comparison.
    b = a;
    b.orientation = 2;
    EXPECT_FALSE(SamePrinterMode(&a, &b));
    b = a;
    b.copies = 2;
    EXPECT_FALSE(SamePrinterMode(&a, &b));
    EXPECT_TRUE(SamePrinterMode(nullptr, nullptr));
    EXPECT_FALSE(SamePrinterMode(&a, nullptr));

    // The driver names differ and the devices still count as the same; a different device name is
    // what separates them.
    CPrinterNames x{"drv1", "Skrivare", "lp0", false}, y{"drv2", "Skrivare", "lp0", false};
    EXPECT_TRUE(SameDeviceNames(&x, &y));
    y.device = "Annan";
    EXPECT_FALSE(SameDeviceNames(&x, &y));
    EXPECT_FALSE(SameDeviceNames(&x, nullptr));
}
}
