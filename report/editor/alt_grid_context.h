#pragma once

#include "report/editor/alt_grid_data.h"

class CReportCtrl;
class CReportRub;

// The setting of the editor's grid for one table part of a heading: the
// open closing's regime and flags, the heading's document id and shown
// alternative, the note list of the report, and the change path (a change
// is written into the heading's own alternative, which is then marked
// changed).
CAltGridContext MakeEditorGridContext(CReportCtrl* report, CReportRub& heading, int tablePart, bool english,
                                      bool digitalFiling);

// The closing's signatories, auditors and dates that the signatures page
// shows (the company data installs them; none: the page shows the table's
// own rows only).
void SetEditorSignatureData(ISignatureData* data);
ISignatureData* GetEditorSignatureData();
