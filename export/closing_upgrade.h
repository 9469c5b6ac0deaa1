#pragma once

#include <string>

#include "report/model/rep_visitor.h"

class CBlkReader;
class CBlkWriter;
class CKontoHanterare;
class CKopplingsTabellData;
class CNum;

// Routines the opening of older closings and the company pages use.

// Finds an annual report with the old notes structure: a heading "Noter
// till balansräkning" or "Upplysningar till balansräkning" with element
// name "s2010", and no digital "Noter" heading ("NoterAbstract").
class CRepVisitorHasNonDigitalAR : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override;
    bool HasOldNotes() const { return m_oldNotes; }
    bool HasDigitalNotes() const { return m_digitalNotes; }
    bool IsNonDigital() const { return m_oldNotes && !m_digitalNotes; }

private:
    bool m_oldNotes = false;
    bool m_digitalNotes = false;
};

// Every account's SRU codes (and those of a credit balance) become the
// mapping table's codes of its base accounts. Nothing changes without a
// table. The number of accounts changed.
int RefreshAccountSruCodes(CKontoHanterare& accounts, const CKopplingsTabellData* table);

// A number of a block record: from version 9 a counted text ("#" invalid,
// empty, else '.' decimals and the type's decimals), before that 30 bytes
// with the millionths at 4-11 and the state at 12-15. False when the record
// ended or the text is no number of that form (the number is then invalid).
bool ReadVersionedNumber(CBlkReader& in, CNum& number, int version);
void WriteNumberAsText(CBlkWriter& out, const CNum& number);
