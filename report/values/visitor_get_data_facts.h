#pragma once

#include "report/values/submission_facts.h"

class CBokfData;
class CStyrelseKontaktLista;

// The facts of the submission collection from the open closing and its board
// list: fiscal periods, the signers, the auditor settings and the adoption
// certificate's signer. Statement rows are added by the caller.
SSubmissionFacts SubmissionFactsOf(const CBokfData& closing, const CStyrelseKontaktLista& board);
