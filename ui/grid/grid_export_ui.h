#pragma once

#include "ui/grid/grid_export.h"

class wxWindow;

// The user side of grid exports in a window: the Save-As dialog, the
// clipboard, the offer to open the finished workbook and error messages.
class CWindowExportUi : public CExportUi
{
public:
    explicit CWindowExportUi(wxWindow* owner) : m_owner(owner) {}
    bool AskSaveFile(const std::string& title, const std::string& defaultExtension, const std::string& filter,
                     std::string& path) override;
    bool SetClipboardText(const std::string& text) override;
    void OfferToOpen(const std::string& path) override;
    void ShowError(const std::string& message) override;

private:
    wxWindow* m_owner;
};
