#pragma once

#include <string>
#include <utility>
#include <vector>

class CBlkCollection;
class CKontoHanterare;

// The appendices that use an account, in the order their blocks linked a
// field to it (a block with several links is listed once per link): the
// appendix number and the heading, followed by the block's ready mark
// ("Klar", "Ändrad") when it has one. A main appendix counts only where one
// of its account rows lists the account with at most one text row; a block
// that is gone or has no appendix number is left out.
std::vector<std::pair<std::string, std::string>> ListAppendicesOfKonto(const CKontoHanterare& store,
                                                                       CBlkCollection& blocks, int number);
