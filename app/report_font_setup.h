#pragma once

// The annual report's fonts for the whole program: read from the settings
// at start-up, and their dialog behind the settings dialog's button.
void InstallReportFontSetup();
