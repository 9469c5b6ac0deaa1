/*
 * Gives the chart-of-accounts messages fixed numbers, which must agree with the ids in the string
 * table, so an existing value cannot be renumbered here alone.
 */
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
    kStrCommonTableOrgNo = 20614,
    kStrCommonTableName = 20615,
    kStrCommonTableBoth = 20616,
    kStrUnmappedWithBalance = 20617,
    kStrUnmappedWithoutBalance = 20618,
    kStrFieldCodesWithBalance = 20619,
    kStrFieldCodesWithoutBalance = 20620,
    kStrListMore = 20621,
    kStrMappingCommandNotXml = 20622,
    kStrMappingAccountsNotXml = 20623,
    kStrMappingUnknownCommand = 20624,
    // These ids lie outside the run from 20600 to 20624 and are not consecutive: 61545 is followed
    // by 61549.
    kStrMappingBadReply = 61544,
    kStrIktFileNameStandAlone = 61545,
    kStrIktFileName = 61549,
};
