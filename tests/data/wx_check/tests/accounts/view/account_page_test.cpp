#include <wx/panel.h>
