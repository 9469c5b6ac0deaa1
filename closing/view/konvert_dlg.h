#pragma once

#include <string>
#include <vector>

#include "ui/frame/base_dialog.h"

class CPList;
class wxWindow;

// "Konverteringsinformation" (186): the notes gathered while an older
// closing was converted, one a line, with a printout of them. Closing
// before the list was printed asks first, so the notes are not lost unread.
class CKonvertDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 186;
    static constexpr int kIdList = 9714;
    static constexpr int kIdClose = 1000;
    static constexpr int kIdPrint = 1004;

    // The lines stay the caller's and must outlive the dialog.
    explicit CKonvertDlg(const std::vector<std::string>& lines);

    CPList* GetList() const { return m_list; }
    bool WasPrinted() const { return m_printed; }
    // "S&kriv ut ...": the lines in the print preview.
    void PrintLines();
    // "&Stäng": ends the dialog, after the question when nothing was printed.
    void CloseList();

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    const std::vector<std::string>& m_lines;
    CPList* m_list = nullptr;
    bool m_printed = false;
};

// Shows the conversion notes in the dialog, modal over `parent`; nothing
// when there are none. True when the dialog was shown.
bool ShowConversionNotes(wxWindow* parent, const std::vector<std::string>& lines);
