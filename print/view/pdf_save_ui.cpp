/*
 * Connects print jobs to the program's windows for saving and mailing a PDF. InstallPrintWindows
 * registers one printer system and one save interface; print jobs then reach the dialogs through
 * the interface.
 */
#include "print/view/pdf_save_ui.h"

#include "print/view/gtk_printer.h"
#include "ui/sys/file_dialogs.h"
#include "util/file/mail.h"
#include "util/file/message_box.h"

#include <wx/stdpaths.h>

bool CPdfSaveWindowUi::ChooseSaveFile(const std::string& title, const std::string& filter,
                                      const std::string& proposedName, const std::string& startFolder,
                                      std::string& chosenPath)
{
    CPFileDialog dialog(false, "pdf", CTextOrId(proposedName), filter, m_parent, startFolder);
    dialog.SetCaption(title);
    if (dialog.DoModal() != IDOK)
        return false;
    // The caller's path is written only after OK, and an empty path counts as a cancel.
    chosenPath = dialog.GetPathName();
    return !chosenPath.empty();
}

int CPdfSaveWindowUi::SendMailWithAttachment(const std::string& path, bool& handedOver)
{
    MapiMessage message;
    message.files.push_back({path});
    const int result = SendMail(message);
    // The compose window reads the attachment later: the file must stay.
    handedOver = result == SUCCESS_SUCCESS;
    return result == SUCCESS_SUCCESS ? 0 : 2;
}

std::string CPdfSaveWindowUi::GetDefaultDocumentFolder()
{
    return wxStandardPaths::Get().GetDocumentsDir().utf8_string();
}

CGtkPrinterSystem& InstallPrintWindows(wxWindow* mainWindow)
{
    // Both objects are static because their addresses are handed out below and must stay valid
    // after the return. A later call registers the same two again with a new parent, which is kept
    // as a plain pointer.
    static CGtkPrinterSystem printers;
    static CPdfSaveWindowUi saveUi;
    printers.SetParentWindow(mainWindow);
    saveUi.SetParent(mainWindow);
    SetPrinterSystem(&printers);
    CPrintHandler::SetPdfSaveUi(&saveUi);
    return printers;
}
