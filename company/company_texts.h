/*
 * Gives names to the numbers under which the company area's texts stand in the string table. Some
 * name a single text, others the base of a run to which the code adds an index, so a value can
 * only change together with the table, and a run must stay unbroken.
 */
#pragma once

// String-table ids of the company data, the board and the allocation keys
// (resources/strings/company.tsv).
enum ECompanyTextId : int
{
    kStrProcentNotNumber = 22000,
    kStrProcentNegative = 22001,
    kStrProcentAbove100 = 22002,
    // LoadKeyFile fills this with the path, the line number and the field, in that order; the next
    // one takes path and line number, and kStrKeyFileUnreadable the path alone.
    kStrKeyFileProcentRange = 22003,
    kStrKeyFileStraySlut = 22004,
    kStrKeyFileUnreadable = 22005,
    kStrKeyFileNotSaved = 22006,
    kStrBoardGroupDamaged = 22007,
    // SetDefaultKeys adds 0-9 to this, and the order must match its table of account intervals.
    kStrDefaultKeyFirst = 22008, // the ten default key headings, 22008-22017
    // Marker 9 is the first, so the offset is the marker less 9: marker 12 is at 22023.
    kStrMarkerSv = 22020,      // markers 9-15, Swedish 22020-22026
    kStrMarkerEn = 22027,      // English 22027-22033
    kStrArRollSv = 22040,      // report roles 1-10 at 22041-22050
    // Roles count from 1, so the base itself is no English text: 22050 is the Swedish text of role
    // 10, and English role 1 follows at 22051.
    kStrArRollEn = 22050,      // English 22051-22060
    kStrStammaRollSv = 22060,  // meeting roles 101-104 at 22061-22064
    // The same overlap: 22064 is the Swedish text of role 104, and English role 101 is at 22065.
    kStrStammaRollEn = 22064,  // English 22065-22068
    kStrSignStatusFirst = 22070, // signing states 2-5 at 22070-22073
    kStrOrgNoEmpty = 22080,
    kStrOrgNoBadChars = 22081,
    kStrOrgNoTaken = 22082,
    kStrOrgNoMoveFailed = 22083,
    kStrClosingNameBadChars = 22084,
    kStrClosingNameTaken = 22085,
    kStrClosingNameMoveFailed = 22086,
    kStrSeriesEqual = 22087,
    kStrSeriesEmpty = 22088,
    kStrSeriesInUse = 22089,
    kStrStartNumberMissing = 22090,
    kStrInterimMonthsMissing = 22091,
    kStrPreviousMonthsMissing = 22092,
    kStrBadNumber = 22093,
    kStrStartNumberMark = 22094,
    kStrCompanyFileNotSaved = 22095,
    kStrMonthsOutOfRange = 22096,
    kStrUnitFirst = 22100,     // amount units 0-7 at 22100-22107
    kStrPlacementFirst = 22110, // multi-year placements 0-2 at 22110-22112
    kStrMeetingDateTooEarly = 22113,
    kStrSignedDocumentsChange = 22114,
    kStrYesNoButtons = 22115,
    kStrFetchFailed = 22116,
    kStrReportDataNotMoved = 22117,
    kStrReportRebuildFailed = 22118,
    kStrReportNotRestored = 22119,
    kStrChangeManagingDirector = 22130,
    kStrChangePrincipalAuditor = 22131,
    kStrChangeReviewer = 22132,
    kStrChangeCertificateSigner = 22133,
    kStrCertificateNeedsRole = 22134,
    kStrMeetingRoleTaken = 22135,
    kStrChangeChairman = 22136,
    kStrManagingDirectorAudits = 22137,
    kStrMissingHeading = 22138,
    kStrMissingFirstName = 22139,
    kStrMissingLastName = 22140,
    kStrMissingIdNumber = 22141,
    kStrBadIdNumber = 22142,
    kStrMissingEmail = 22143,
    kStrBadEmail = 22144,
    kStrConfirmEmail = 22145,
    kStrJaNej = 22146,
    kStrKeyHeadingEmpty = 22150,
    kStrKeyDuplicates = 22151,
    kStrKeyRemoveDuplicatesOne = 22152,
    kStrKeyRemoveDuplicatesMany = 22153,
};
