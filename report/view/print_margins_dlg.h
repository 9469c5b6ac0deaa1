#pragma once

#include <string>

#include "ui/frame/base_dialog.h"

class wxButton;
class wxTextCtrl;
class CPEdit;

// "Justering av bilageutskrift": the shift of the appendix printout on the
// current printer, in whole millimetres sideways and vertically. OK stores
// both texts as typed (with the flag the printer's entry had) under the
// printer's name; OK is enabled only while both edits hold whole numbers.
class CPrintMargins : public CBaseDialog
{
public:
    static constexpr int kIdSideways = 9721;
    static constexpr int kIdVertical = 9722;
    static constexpr int kIdTestPage = 9723;
    static constexpr int kIdOk = 1000;
    // The help button (window ids stop below 32767).
    static constexpr int kIdHelp = wxID_HELP;
    // The dialog's template, which names its help topic.
    static constexpr int kTemplateId = 212;

    // iniFile and section: where the program keeps its settings; device:
    // the printer (empty: the application's current printer).
    CPrintMargins(std::string iniFile, std::string section, std::string device = std::string());

    // Shows the dialog modally over `parent`; the end code.
    static int Run(wxWindow* parent, const std::string& iniFile, const std::string& section);

    wxTextCtrl* GetSideways() const;
    wxTextCtrl* GetVertical() const;
    wxButton* GetOkButton() const { return m_ok; }
    // What OK does: stores the value and ends the dialog; false (dialog
    // open) when the settings file could not be written.
    bool StoreAndClose();

    void OnCtrlChanged(int ctrlId, int code) override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void UpdateOkButton();

    std::string m_iniFile;
    std::string m_section;
    std::string m_device;
    bool m_flag = false;
    CPEdit* m_sideways = nullptr;
    CPEdit* m_vertical = nullptr;
    wxButton* m_ok = nullptr;
};
