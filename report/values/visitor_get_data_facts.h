#pragma once

#include <functional>

#include "report/values/submission_facts.h"

class CBokfData;
class CStyrelseKontaktLista;

// The facts of the submission collection from the open closing and its board
// list: fiscal periods, the signers, the auditor settings and the adoption
// certificate's signer, and the statement rows of the installed source.
SSubmissionFacts SubmissionFactsOf(const CBokfData& closing, const CStyrelseKontaktLista& board);

// Where the statement rows with their amounts come from (the templates of
// the open closing); without a source the facts have no statement rows.
void SetStatementRowFactsSource(std::function<void(SSubmissionFacts&)> source);
