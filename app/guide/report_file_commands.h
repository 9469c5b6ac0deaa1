#pragma once

// Registers the frame's file commands on the annual report of the open
// closing: deleting it (33123), the RTF exports (33034 Swedish, 33049
// English) and the annual-report template to and from a file (33035,
// 33036). The work lies in app/guide/model/annual_report_commands.h.
void RegisterReportFileCommands();
