/*
 * Feeds the embedded XRC files to wx's global resource store through its in-memory file system,
 * and finds and creates dialogs there by number. The functions that look up or load run the
 * one-time setup themselves, so callers need no fixed order of calls. The outcome of the setup
 * stays in file-level state, and later calls return the same result and error text.
 */
#include "ui/dialog/template_loader.h"

#include <wx/dialog.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "ui/dialog/template_data.h"

namespace
{
bool g_initialised = false;
bool g_initOk = true;
std::string g_initError;

const char* kMemoryFolder = "tamrell_dialogs/";

// Loading reports problems through wx's log; keep them out of message boxes.
class CQuietLog
{
public:
    CQuietLog() : m_noLog() {}

private:
    wxLogNull m_noLog;
};
} // namespace

std::vector<std::string> GetDialogTemplateFileNames()
{
    std::vector<std::string> names;
    for (const CEmbeddedTemplateFile* file = GetEmbeddedTemplateFiles(); file->name != nullptr; ++file)
        names.push_back(file->name);
    return names;
}

bool InitDialogTemplates(std::string* error)
{
    if (!g_initialised)
    {
        // Set before the loop, because LoadDialogTemplateBytes calls this function while the flag
        // is false; set after it, the two would call each other without end.
        g_initialised = true;
        wxXmlResource::Get()->InitAllHandlers();
        if (!wxFileSystem::HasHandlerForPath("memory:x"))
            wxFileSystem::AddHandler(new wxMemoryFSHandler);
        for (const CEmbeddedTemplateFile* file = GetEmbeddedTemplateFiles(); file->name != nullptr; ++file)
            if (!LoadDialogTemplateBytes(file->name, file->bytes, file->size))
            {
                g_initOk = false;
                // The loop goes on after a failure, so the other files still get their try; two
                // bad files give "a.xrc, b.xrc".
                g_initError += std::string(g_initError.empty() ? "" : ", ") + file->name;
            }
    }
    if (error != nullptr)
        *error = g_initError;
    return g_initOk;
}

bool LoadDialogTemplateBytes(const std::string& name, const void* bytes, std::size_t size)
{
    if (!g_initialised)
        InitDialogTemplates();
    CQuietLog quiet;
    const wxString memoryName = wxString(kMemoryFolder) + wxString::FromUTF8(name);
    wxMemoryFSHandler::AddFile(memoryName, bytes, size);
    return wxXmlResource::Get()->Load("memory:" + memoryName);
}

bool LoadDialogTemplateFile(const std::string& path)
{
    InitDialogTemplates();
    CQuietLog quiet;
    return wxXmlResource::Get()->Load(wxString::FromUTF8(path));
}

bool HasDialogTemplate(int templateId)
{
    // Setup comes first, or a template asked for early would seem to be missing.
    InitDialogTemplates();
    CQuietLog quiet;
    return wxXmlResource::Get()->GetResourceNode(wxString::Format("%d", templateId)) != nullptr;
}

bool LoadDialogFromTemplate(wxDialog* dialog, wxWindow* parent, int templateId)
{
    if (dialog == nullptr || !HasDialogTemplate(templateId))
        return false;
    CQuietLog quiet;
    return wxXmlResource::Get()->LoadDialog(dialog, parent, wxString::Format("%d", templateId));
}
