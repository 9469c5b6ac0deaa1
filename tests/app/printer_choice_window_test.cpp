// "Skrivarinställningar..." of the running program on a print server with
// two printers: the printer the user picks in the system's print dialog,
// confirmed with its print button, takes the program's next print job.
#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <chrono>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "app/main_window.h"
#include "print/print_data.h"
#include "print/page_store.h"
#include "print/print_handler.h"
#include "print/printer_system.h"
#include "print/view/pdf_save_ui.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/print_server.h"
#include "tests/support/window_test.h"
#include "ui/frame/frame_commands.h"

namespace
{
constexpr int kCmdPrinterSetup = 57606;
constexpr const char* kFirstQueue = "Tamrell_Forsta";
constexpr const char* kSecondQueue = "Tamrell_Andra";

// Depth-first search that returns the first tree view at or below the widget, or null. In a dialog
// with several lists the result depends on the order in which the containers hand out their
// children.
GtkTreeView* FindTreeView(GtkWidget* widget)
{
    if (GTK_IS_TREE_VIEW(widget))
        return GTK_TREE_VIEW(widget);
    GtkTreeView* found = nullptr;
    if (GTK_IS_CONTAINER(widget))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child && !found; child = child->next)
            found = FindTreeView(GTK_WIDGET(child->data));
        // Frees the list cells; the child widgets still belong to the container.
        g_list_free(children);
    }
    return found;
}

// Looks through the program's own toplevel windows, because the dialog is opened by the code under
// test, which hands out no pointer to it. Returns null while no print dialog is visible.
GtkPrintUnixDialog* ShownPrintDialog()
{
    GtkPrintUnixDialog* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window && !shown; window = window->next)
        if (GTK_IS_PRINT_UNIX_DIALOG(window->data) && gtk_widget_get_visible(GTK_WIDGET(window->data)))
            shown = GTK_PRINT_UNIX_DIALOG(window->data);
    g_list_free(windows);
    return shown;
}

// Selects the printer's row in the dialog's printer list, as a click on it
// does; false while the list does not show it yet.
bool SelectPrinterRow(GtkPrintUnixDialog* dialog, const std::string& name)
{
    GtkTreeView* view = FindTreeView(GTK_WIDGET(dialog));
    GtkTreeModel* model = view ? gtk_tree_view_get_model(view) : nullptr;
    GtkTreeIter row;
    for (bool more = model && gtk_tree_model_get_iter_first(model, &row); more;
         more = gtk_tree_model_iter_next(model, &row))
        for (int column = 0; column < gtk_tree_model_get_n_columns(model); ++column)
        {
            // The printer is found by type, in whichever column holds it. Columns of other types
            // are skipped, since their values could not be read into a GObject pointer.
            if (!g_type_is_a(gtk_tree_model_get_column_type(model, column), G_TYPE_OBJECT))
                continue;
            GObject* object = nullptr;
            // gtk_tree_model_get hands over a reference to the object, released below. The name is
            // compared before that release, while the printer is certain to exist.
            gtk_tree_model_get(model, &row, column, &object, -1);
            GtkPrinter* printer = object && GTK_IS_PRINTER(object) ? GTK_PRINTER(object) : nullptr;
            const bool wanted = printer && name == gtk_printer_get_name(printer);
            if (object)
                g_object_unref(object);
            if (wanted)
            {
                gtk_tree_view_set_cursor(view, gtk_tree_model_get_path(model, &row), nullptr, FALSE);
                gtk_tree_selection_select_iter(gtk_tree_view_get_selection(view), &row);
                return true;
            }
        }
    return false;
}

// Picks the printer in the next print dialog and presses its print button,
// once the dialog has the printer's details and lets it print.
class CPrintDialogUser
{
public:
    // The timer starts at once and its ticks do the work while the dialog waits for an answer, so
    // the object must be made before the command that opens the dialog.
    explicit CPrintDialogUser(std::string printer) : m_printer(std::move(printer))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
        m_timer.Start(100);
    }
    bool pressed = false;
    bool sawDialog = false;

private:
    void Step()
    {
        GtkPrintUnixDialog* dialog = ShownPrintDialog();
        if (!dialog || pressed)
            return;
        sawDialog = true;
        GtkPrinter* selected = gtk_print_unix_dialog_get_selected_printer(dialog);
        if (!selected || m_printer != gtk_printer_get_name(selected))
        {
            // A row picked on this tick is checked on a later one, by asking the dialog which
            // printer it has selected. The result can be ignored, because a printer not yet listed
            // is tried again.
            SelectPrinterRow(dialog, m_printer);
            return;
        }
        GtkWidget* print = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        // A tick counts when the button exists and is sensitive, as the || otherwise stops before
        // the increment. The first two such ticks return and the third goes on, so the click comes
        // about 200 ms after the button was first seen ready.
        if (!print || !gtk_widget_is_sensitive(print) || ++m_readyTicks < 3)
            return;
        // Set before the click, so a step that ran while the click is handled would return at
        // once.
        pressed = true;
        m_timer.Stop();
        gtk_button_clicked(GTK_BUTTON(print));
    }

    std::string m_printer;
    wxTimer m_timer;
    int m_readyTicks = 0;
};

class CRows : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        for (int i = 1; i <= 20; ++i)
            PrintAt(0, "Rad " + std::to_string(i), 1);
        return 1;
    }
    // Both entry points give the same 20 rows, whichever of them the print handler calls.
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
};

class PrinterChoiceWindowTest : public CTestCompanySession
{
protected:
    PrinterChoiceWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(PrinterChoiceWindowTest, TheSecondPrinterChosenInTheSystemsDialogTakesTheNextPrintJob)
{
    CPrivatePrintServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    ASSERT_TRUE(server.Error().empty()) << server.Error();
    ASSERT_TRUE(server.AddQueue(kFirstQueue));
    ASSERT_TRUE(server.AddQueue(kSecondQueue));
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    InstallPrintWindows(frame);

    // Arkiv > Skrivarinställningar..., the second printer, "Print".
    {
        CPrintDialogUser user(kSecondQueue);
        wxCommandEvent choose(wxEVT_MENU, WxCommandId(kCmdPrinterSetup));
        choose.SetEventObject(frame);
        frame->ProcessWindowEvent(choose);
        windowtest::ProcessEvents();
        ASSERT_TRUE(user.sawDialog) << "no print dialog was shown";
        ASSERT_TRUE(user.pressed) << "the print dialog never let the second printer print";
    }
    CPrinterNames names;
    CPrinterMode mode;
    GetPrinterSystem().GetCurrentPrinter(names, mode);
    EXPECT_EQ(names.device, kSecondQueue) << "the choice was not kept";
    // Counted before the job, so the wait below ends on a new entry and not on one already there.
    const size_t before = server.JobQueues().size();

    // The program's next print job, without asking again.
    CRows rows;
    CPrintHandler job;
    job.AddPrintData(&rows, 0);
    // With asking turned off, the job has to go to the printer kept by the setup command.
    job.SetAskForPrinter(false);
    ASSERT_TRUE(job.PreparePrinterPages(0, 0));
    EXPECT_GT(job.GetPageStore().PrintToPrinterDirect(nullptr, "Bokslut"), 0);
    std::vector<std::string> queues;
    ASSERT_TRUE(windowtest::WaitFor(
        [&] {
            queues = server.JobQueues();
            return queues.size() > before;
        },
        std::chrono::milliseconds(10000)))
        << "the print job reached neither printer";
    // The list has more than `before` entries here, so it is not empty and back() is valid.
    EXPECT_EQ(queues.back(), kSecondQueue) << "the job went to " << queues.back();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
