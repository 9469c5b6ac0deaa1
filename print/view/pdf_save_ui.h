#pragma once

#include "print/print_handler.h"

class wxWindow;
class CGtkPrinterSystem;

// What saving a PDF asks of the user, with the program's windows: the save
// dialog, the mail program's compose window and the documents folder.
class CPdfSaveWindowUi : public IPdfSaveUi
{
public:
    explicit CPdfSaveWindowUi(wxWindow* parent = nullptr) : m_parent(parent) {}
    bool ChooseSaveFile(const std::string& title, const std::string& filter, const std::string& proposedName,
                        const std::string& startFolder, std::string& chosenPath) override;
    int SendMailWithAttachment(const std::string& path, bool& handedOver) override;
    std::string GetDefaultDocumentFolder() override;
    void SetParent(wxWindow* parent) { m_parent = parent; }

private:
    wxWindow* m_parent;
};

// Installs the system's printers and the PDF save dialogs for every print
// job of the program (once; later calls only change the parent window).
// Returns the printer system, whose current printer the program keeps.
CGtkPrinterSystem& InstallPrintWindows(wxWindow* mainWindow);
