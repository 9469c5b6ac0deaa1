#include <wx/app.h>

#include "app/main_window.h"

class CTamrellProgram : public wxApp
{
public:
    bool OnInit() override
    {
        auto* window = new CMainWindow();
        window->Show();
        SetTopWindow(window);
        return true;
    }
};

wxIMPLEMENT_APP(CTamrellProgram);
