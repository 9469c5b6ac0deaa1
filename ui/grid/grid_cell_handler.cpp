#include "ui/grid/grid_cell_handler.h"

#include <wx/grid.h>
#include <wx/generic/grideditors.h>

// The handler's class is the toolkit's own, and the library exports no type
// information of it: this file is built without the sanitizer's type check
// of calls (see CMakeLists.txt), which would need it.
void SetCellHandlerInSetFocus(wxEvtHandler* handler, bool inSetFocus)
{
    static_cast<wxGridCellEditorEvtHandler*>(handler)->SetInSetFocus(inSetFocus);
}
