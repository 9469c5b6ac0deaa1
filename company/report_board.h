#pragma once

#include <vector>

#include "report/fields/ar_field_man.h"

class CStyrelseKontaktLista;

// The board list as the annual report's signature fields read it: each
// person in list order with names, report role and the managing director's
// marker.
std::vector<IReportFieldSource::CBoardMember> ReportBoardMembers(const CStyrelseKontaktLista& board);
