#pragma once

// Puts the digital submission and signing of the open closing behind page
// 14004, the editor's JSON copy and the template version check, with the
// agreement dialog of the window layer.
void InstallDigitalSubmissionService();
