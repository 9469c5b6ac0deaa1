#include <cstdio>
#include <string>
#include <vector>

#include "app/startup_automation.h"
#include "app/tamrell_app.h"
#include "closing/settings/command_line.h"

wxIMPLEMENT_APP_NO_MAIN(CTamrellApp);

int main(int argc, char** argv)
{
    // Registering the automation server (an installer's step) needs no
    // display: it is done before the toolkit starts, and the exit status
    // tells whether it was done.
    const CCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.registrationOnly)
    {
        std::string error;
        if (startup::ApplyRegistration(line, error))
            return 0;
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return wxEntry(argc, argv);
}
