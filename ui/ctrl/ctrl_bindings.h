#pragma once

// Hands the extended dialog (CPDialog2::ConnectCtrl and ConnectRadioGroup)
// the library's check box and radio group, so that a dialog binds its check
// boxes and radio buttons to values in one call each. Once at program
// start-up; calling it again changes nothing.
void InstallCtrlBindings();
