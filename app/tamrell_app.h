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

private:
    std::unique_ptr<CProgramStartup> m_startup;
};
