#pragma once

#include <string>

#include "ui/frame/base_dialog.h"

class wxComboBox;
class wxSpinCtrl;
class wxStaticText;

// "Rapportinställningar": the face and size of the report font, with a
// sample. The caller stores the result; the face is kept whole.
class CReportSetupDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 163;

    CReportSetupDlg(std::string face, std::string size);
    // Shows the dialog modally over `parent`; OK writes the choice into face and size.
    static bool Run(wxWindow* parent, std::string& face, std::string& size);

    std::string GetFace() const;
    std::string GetSize() const;
    void SetFace(const std::string& face);
    void SetSize(int size);
    // The sample's size in points: the typed size, at least 4.
    int GetSampleSize() const;

    // OK hands the choice to the caller's texts before the dialog ends.
    void OnOK() override;

protected:
    void CreateControls() override;

private:
    void UpdateSample();

    std::string m_initialFace;
    std::string m_initialSize;
    std::string* m_faceOut = nullptr;
    std::string* m_sizeOut = nullptr;

    wxComboBox* m_face = nullptr;
    wxSpinCtrl* m_size = nullptr;
    wxStaticText* m_sample = nullptr;
};
