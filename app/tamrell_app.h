#pragma once

#include <memory>

#include <wx/app.h>

class CProgramStartup;

// The program's application object: runs the start and, at the end,
// releases the open closing.
class CTamrellApp : public wxApp
{
public:
    CTamrellApp();
    ~CTamrellApp() override;

    bool OnInit() override;
    int OnExit() override;

    const CProgramStartup& GetStartup() const { return *m_startup; }
    // After the colour settings or the desktop's colours changed: the
    // palette again, and the library's shared dialog colours from it. Needs
    // no application state, so the main frame calls it as it is.
    static void RefreshSystemColours();

private:
    std::unique_ptr<CProgramStartup> m_startup;
};
