#pragma once

#include <memory>
#include <string>

class CPrintHandler;

// The service's user agreement on paper: "Avtalstext Bolagsverket" and the
// date centred at the top, a rule under it, then the text over the whole
// width. `date` is "YYYY-MM-DD". The job is prepared for its preview.
std::unique_ptr<CPrintHandler> MakeAgreementPrintJob(const std::string& text, const std::string& date);
