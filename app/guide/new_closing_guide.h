#pragma once

#include "app/lifecycle/start_guide.h"

#include <functional>
#include <string>

class CStartGuidePage;
class wxWindow;
struct SWorkContext;

// The new-closing command: the guide's pages shown one after the other over
// the flow of app/lifecycle/start_guide.h, with the work between them (the
// company folder and its BOLAG.BIN, the temporary closing folder, the copy
// of an earlier closing, the basic data written into the closing, the chart
// of accounts, the rename and the save).

// Shows one page and answers how it ended (wxID_OK, CStartGuidePage::
// kPrevious or wxID_CANCEL). The runner owns the page; `read` is called
// while the page still exists, whatever the result.
using GuidePageRunner = std::function<int(wxWindow* parent, CStartGuidePage* page,
                                          const std::function<void(CStartGuidePage&)>& read)>;
// Replaces the modal runner (tests); an empty runner puts the modal one back.
void SetGuidePageRunner(GuidePageRunner runner);

// Runs the whole guide for the context's closing. `preset` is the company
// chosen in the open dialog ("<folder name>\t<company name>"), preselected
// on the company page; empty for none.
EStartGuideResult RunNewClosingGuide(const SWorkContext& context, const std::string& preset = {});
