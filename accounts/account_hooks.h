#pragma once

class CBokfData;
class CClosingConverter;
class CKontoHanterare;

// The program's one account store, for the whole run.
CKontoHanterare& GetKontoHanterare();
// Makes the store the accounts section of the closing's record file and,
// when a converter is given, the owner of the old account table.
void RegisterKontoHanterare(CBokfData& closing, CClosingConverter* converter = nullptr);
