#pragma once

#include <string>

#include <wx/dialog.h>

class wxComboBox;
class wxSpinCtrl;
class wxStaticText;

// "Rapportinställningar": the face and size of the report font, with a
// sample. The caller stores the result; the face is kept whole.
class CReportSetupDlg : public wxDialog
{
public:
    CReportSetupDlg(wxWindow* parent, const std::string& face, const std::string& size);

    std::string GetFace() const;
    std::string GetSize() const;
    void SetFace(const std::string& face);
    void SetSize(int size);
    // The sample's size in points: the typed size, at least 4.
    int GetSampleSize() const;

private:
    void UpdateSample();

    wxComboBox* m_face = nullptr;
    wxSpinCtrl* m_size = nullptr;
    wxStaticText* m_sample = nullptr;
};
