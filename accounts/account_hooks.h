#pragma once

#include <string>

class CBokfData;
class CClosingConverter;
class CKontoHanterare;

// The program's one account store, for the whole run.
CKontoHanterare& GetKontoHanterare();
// Makes the store the accounts section of the closing's record file and,
// when a converter is given, the owner of the old account table.
void RegisterKontoHanterare(CBokfData& closing, CClosingConverter* converter = nullptr);

// Starts the program's own mapping service over the data files in
// `dataFolder` and the mapping-table files in `mappingFolder`, and makes it
// the program-wide service. Missing data is logged here and reported by the
// commands that need it.
void StartMappingService(const std::string& dataFolder, const std::string& mappingFolder);
