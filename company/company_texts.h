#pragma once

// String-table ids of the company data, the board and the allocation keys
// (resources/strings/company.tsv).
enum ECompanyTextId : int
{
    kStrProcentNotNumber = 22000,
    kStrProcentNegative = 22001,
    kStrProcentAbove100 = 22002,
    kStrKeyFileProcentRange = 22003,
    kStrKeyFileStraySlut = 22004,
    kStrKeyFileUnreadable = 22005,
    kStrKeyFileNotSaved = 22006,
    kStrBoardGroupDamaged = 22007,
    kStrDefaultKeyFirst = 22008, // the ten default key headings, 22008-22017
};
