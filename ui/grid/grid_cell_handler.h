#pragma once

class wxEvtHandler;

// Tells the cell handler wxGrid gives an editor (`handler`) to let focus
// losses pass, as it does while the editor is being opened, or to take them
// again for leaving the cell.
void SetCellHandlerInSetFocus(wxEvtHandler* handler, bool inSetFocus);
