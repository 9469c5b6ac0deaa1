#pragma once

#include <string>
#include <vector>

#include "transactions/actions/atgard_hanterare.h"
#include "util/value/date.h"

// What the action exchange file needs to know of the closing's appendices.
class IMainAppendixLookup
{
public:
    virtual ~IMainAppendixLookup() = default;
    // The block id of the main appendix that documents the account; -1 when
    // none does.
    virtual int FindMainAppendixForAccount(int account) const = 0;
    // The account intervals of the rows linked to the main appendix with
    // that block id, joined by ","; false when there is no such appendix.
    virtual bool GetAppendixIntervals(int blockId, std::string& intervals) const = 0;
};

struct CActionFileFacts
{
    std::string companyName;
    std::string organisationNumber;
    CPDateEx today;
};

// The action exchange file of the three lists, as UTF-8 text with a UTF-8
// declaration. Only the lists' contents travel, never their progress.
std::string WriteActionFile(const CStandardAtgardHanterare& general, const CBilageAtgardHanterare& appendix,
                            const CStandardAtgardHanterare& annualReport, const CActionFileFacts& facts,
                            const IMainAppendixLookup* lookup);

struct CActionImportResult
{
    // The message when the file was refused.
    std::string error;
    // Appendix actions ("number text") that reached no main appendix of this
    // closing and were not taken.
    std::vector<std::string> notPlaced;
};

// Reads an exchange file (UTF-8, or the older files that declare ISO-8859-1
// and hold Windows-1252). Every section is read first; the three lists are
// replaced only when all of them were there. `path` names the file in the
// message.
bool ImportActionText(const std::string& bytes, const std::string& path, CStandardAtgardHanterare& general,
                      CBilageAtgardHanterare& appendix, CStandardAtgardHanterare& annualReport,
                      const IMainAppendixLookup& lookup, CActionImportResult& result);
bool ImportActionFile(const std::string& path, CStandardAtgardHanterare& general, CBilageAtgardHanterare& appendix,
                      CStandardAtgardHanterare& annualReport, const IMainAppendixLookup& lookup,
                      CActionImportResult& result);
