/*
 * Polls GTK from a repeating timer, so it works while the program sits in the chooser's own event
 * loop. Each tick looks for a visible chooser dialog, walks its widget tree and gathers the base
 * names from its file lists. Once the ticks suffice, the sorted names and the filter text are
 * stored and the dialog gets a cancel response. A reader serves one chooser, and must exist before
 * that chooser blocks its caller.
 */
#include "tests/support/file_chooser_rows.h"

#include <gtk/gtk.h>

#include <wx/timer.h>

#include <algorithm>

namespace
{
GtkWidget* ShownFileChooser()
{
    GtkWidget* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window; window = window->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(window->data) && gtk_widget_get_visible(GTK_WIDGET(window->data)))
            shown = GTK_WIDGET(window->data);
    g_list_free(windows);
    return shown;
}

// The names of the rows of every file list in `widget`: the lists whose
// rows hold the file itself.
void CollectNames(GtkWidget* widget, std::vector<std::string>& names)
{
    if (GTK_IS_TREE_VIEW(widget))
    {
        GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
        const int columns = model ? gtk_tree_model_get_n_columns(model) : 0;
        // Stays -1 when no column holds a GFile, which keeps the row loop from starting.
        int fileColumn = -1;
        for (int column = 0; column < columns && fileColumn < 0; ++column)
            if (g_type_is_a(gtk_tree_model_get_column_type(model, column), G_TYPE_FILE))
                fileColumn = column;
        GtkTreeIter row;
        for (bool more = fileColumn >= 0 && gtk_tree_model_get_iter_first(model, &row); more;
             more = gtk_tree_model_iter_next(model, &row))
        {
            GFile* file = nullptr;
            // The model hands out a new reference, released below; a row without a file gives
            // null.
            gtk_tree_model_get(model, &row, fileColumn, &file, -1);
            if (!file)
                continue;
            if (char* name = g_file_get_basename(file))
            {
                names.emplace_back(name);
                g_free(name);
            }
            g_object_unref(file);
        }
    }
    if (GTK_IS_CONTAINER(widget))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child; child = child->next)
            CollectNames(GTK_WIDGET(child->data), names);
        g_list_free(children);
    }
}
}

struct CFileChooserReader::CTimer : wxTimer
{
};

CFileChooserReader::CFileChooserReader(std::string awaited)
    : m_awaited(std::move(awaited)), m_timer(std::make_unique<CTimer>())
{
    m_timer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
    m_timer->Start(100);
}

// Defined here, where CTimer is complete, as the unique_ptr's deleter needs.
CFileChooserReader::~CFileChooserReader() = default;

// Ticks count only while a chooser is shown: without the awaited name, 100 ticks of 100 ms make
// ten seconds.
void CFileChooserReader::Step()
{
    GtkWidget* chooser = m_done ? nullptr : ShownFileChooser();
    if (!chooser)
        return;
    m_saw = true;
    std::vector<std::string> names;
    CollectNames(chooser, names);
    const bool loaded = std::find(names.begin(), names.end(), m_awaited) != names.end();
    // A few more ticks after the awaited name, so that the rest of the
    // folder has come too.
    if (loaded ? ++m_ticks < 5 : ++m_ticks < 100)
        return;
    m_done = true;
    m_timer->Stop();
    // Sorted, so the result does not depend on the chooser's row order.
    std::sort(names.begin(), names.end());
    m_names = names;
    if (GtkFileFilter* filter = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(chooser)))
        if (const char* text = gtk_file_filter_get_name(filter))
            m_filter = text;
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
}
