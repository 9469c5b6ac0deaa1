#pragma once

// Registers the frame's file commands on the open closing: deleting the
// annual report (33123), the annual-report template to and from a file
// (33035, 33036), the action lists to and from a file (33124, 33131) and
// the balance-sheet and income-statement templates (33092, 33093). The
// work lies in app/guide/model/.
void RegisterReportFileCommands();
