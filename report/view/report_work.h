#pragma once

#include <functional>
#include <string>

// Registers the pages and commands of the annual report's printing and the print centre with the main frame's work
// registry (ui/frame/work_registry.h); the program calls it once at start-up.
void RegisterReportWork();

struct SPreselectPage;
// What the print centre chooses in advance when it is opened from the
// navigation page `pageId` (command 33141); a page without a choice of its
// own gives the view "Other". The editor page names its current document
// through the source below.
SPreselectPage PreselectionOfPage(int pageId);
// The editor page's current document among the report's top-level
// documents, -1 when it shows none; installed by the editor's work area.
void SetEditorCurrentDocumentSource(std::function<int()> source);

// The appendix the user is working on (the active appendix window's, else
// the one selected in the appendix list) as the print centre offers it as
// "Aktuell bilaga": its type, its id and its number and name; type -1 when
// there is none. Installed by the appendix windows' work area.
struct SCurrentAppendix
{
    int blockType = -1;
    int blockId = -1;
    std::string text;
};
void SetCurrentAppendixSource(std::function<SCurrentAppendix()> source);

// The folder a PDF of the print centre was last saved in (the program's
// "PDFPath"), proposed for the next one, and where a newly chosen folder is
// kept; without them the centre proposes the closing's folder and keeps
// nothing.
struct SPdfFolderSetting
{
    std::function<std::string()> read;
    std::function<void(const std::string& folder)> keep;
};
void SetPdfFolderSetting(SPdfFolderSetting setting);
