#pragma once

#include "ui/frame/base_dialog.h"
#include "report/editor/format_properties.h"

class wxCheckBox;
class wxComboBox;
class wxTextCtrl;
class wxSpinEvent;

// "Generella inställningar årsredovisning": the report-wide fonts. OK
// stores only a form whose sizes and line spacing are whole numbers in range.
class CGlobalFontDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 812;

    explicit CGlobalFontDlg(ArFontSettings& settings);

    // Copies the controls into the settings; false (with the message shown
    // and nothing stored) when a field is refused.
    bool Store();
    CGlobalFontForm ReadForm() const;

    wxTextCtrl* GetSizeBox(int row) const { return m_sizes[row]; }
    wxComboBox* GetFaceBox(int face) const { return m_faces[face]; }
    wxComboBox* GetSpacingBox() const { return m_spacing; }
    // The bold and italic boxes of rows 0-7 (5-7: the table's heading,
    // sub-sum and sum rows, which have no size of their own).
    wxCheckBox* GetBoldBox(int row) const { return m_bold[row]; }
    wxCheckBox* GetItalicBox(int row) const { return m_italic[row]; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    ArFontSettings& m_settings;
    wxComboBox* m_faces[3] = {};
    wxTextCtrl* m_sizes[5] = {};
    wxCheckBox* m_bold[8] = {};
    wxCheckBox* m_italic[8] = {};
    wxComboBox* m_spacing = nullptr;
};

// Runs the dialog modally over the program's report fonts; true after OK,
// when the fonts have been written to the program's settings too.
bool RunGlobalFontDialog(wxWindow* parent);

// The program's report fonts from the program's settings file (start-up)
// and back to it.
void LoadProgramReportFonts();
bool SaveProgramReportFonts();
