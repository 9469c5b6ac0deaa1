#pragma once

#include <functional>
#include <string>

// Puts the digital submission and signing of the open closing behind page
// 14004, the editor's JSON copy and the template version check, with the
// agreement dialog of the window layer.
void InstallDigitalSubmissionService();

// The signing service's web site of the program's settings ("ESignAddress",
// an https address); empty while none is set.
std::string SigningWebHostSetting();

// The preview of "Granska digital fil" without a service: the program's own
// iXBRL of a submission document, with the names tables shipped beside the
// program in `programFolder`; empty after telling the user why not.
std::function<std::string(const std::string&)> ProgramIxbrlPreview(const std::string& programFolder);
