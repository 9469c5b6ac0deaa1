#pragma once

class wxWindow;

// Fills the program-information lines of a dialog (2901 name and version,
// 1908 the notice line, 2905 the data folder) when it has all three; a
// dialog missing any of them is left as it is. Each line's own text is read
// once, so run it once per dialog.
void FillProgramInfoTexts(wxWindow* dialog);
