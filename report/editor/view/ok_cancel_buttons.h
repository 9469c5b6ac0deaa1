#pragma once

#include <functional>

class CBaseDialog;
class wxSizer;

// "OK" and "Avbryt" at the bottom right of `top`. OK ends the dialog with
// wxID_OK only once `store` answers true; Cancel ends it as the dialog base does.
void AddOkCancelButtons(CBaseDialog& dialog, wxSizer& top, std::function<bool()> store);
