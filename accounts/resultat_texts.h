#pragma once

#include <array>
#include <string>

class CKontoHanterare;

// The four amounts of the result window as they are shown: the result not
// yet booked, the booked result, class 9 and last year's booked result; the
// two booked results show "-" when no account is mapped to 8990 or 8999.
std::array<std::string, 4> GetResultatTexts(CKontoHanterare& store);
