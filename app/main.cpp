#include "app/tamrell_app.h"

wxIMPLEMENT_APP(CTamrellApp);
