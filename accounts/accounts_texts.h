#pragma once

// String-table ids of the chart of accounts (resources/strings/accounts.tsv).
enum EAccountsTextId : int
{
    kStrDuplicateKonton = 20600,
    kStrKontoDbfMissing = 20601,
    kStrKontoSectionDamaged = 20602,
    kStrBadKontoInterval = 20603,
    kStrIktNotSaved = 20604,
    kStrIktBadOrgNo = 20605,
    kStrMappingReplyNotXml = 20606,
    kStrMappingNoAnswer = 20607,
    kStrIktDamaged = 20608,
    kStrIktMissing = 20609,
    kStrMappingDataMissing = 20610,
    kStrIktBadFileName = 20611,
    kStrIktDuplicateKonto = 20612,
    kStrKopplingNotSaved = 20613,
    kStrMappingBadReply = 61544,
    kStrIktFileNameStandAlone = 61545,
    kStrIktFileName = 61549,
};
