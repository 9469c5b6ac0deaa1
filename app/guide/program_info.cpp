#include "app/guide/program_info.h"

#include "app/guide/folder_scan.h"
#include "closing/settings/app_settings.h"
#include "util/value/version.h"

#include <wx/window.h>

void FillProgramInfoTexts(wxWindow* dialog)
{
    if (!dialog)
        return;
    wxWindow* name = dialog->FindWindow(2901);
    wxWindow* notice = dialog->FindWindow(1908);
    wxWindow* folder = dialog->FindWindow(2905);
    if (!name || !notice || !folder)
        return;
    const CProgramInfoTexts texts = MakeProgramInfoTexts(name->GetLabel().utf8_string(),
                                                         GetOwnVersionString("FileVersion"),
                                                         CAppSettings::Get().GetCompanyFolder());
    name->SetLabel(wxString::FromUTF8(texts.nameAndVersion));
    notice->SetLabel(wxString::FromUTF8(texts.notice));
    folder->SetLabel(wxString::FromUTF8(texts.dataFolder));
}
