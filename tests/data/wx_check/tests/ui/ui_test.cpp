#include <wx/app.h>
