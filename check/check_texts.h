/*
 * Names the numbers that stand for the closing check's texts in the string table, so that code can
 * refer to a text by name. The header holds constants only: it has no state, no functions and no
 * order of use. A finding is usually spread over several constants: a short description, often a
 * longer text that ends in Text and has the next number, and an advice id from the group further
 * down. The compiler neither ties these parts together nor notices two names with the same number,
 * so a changed value must be matched by hand in the string table.
 */
#pragma once

// String-table ids of the closing check (resources/strings/check.tsv).
namespace check_text
{
// Section headings.
inline constexpr int kSectionDigitalFiling = 25000;
// The heading ids follow the order in which CCheckRunner declares its section methods, so section
// n has id 24999 + n: the chart of accounts is section 2 and gets 25001. AddHeading takes a plain
// int, so a wrong constant would still compile.
inline constexpr int kSectionChartOfAccounts = 25001;
inline constexpr int kSectionAppendices = 25002;
inline constexpr int kSectionBalanceAndIncome = 25003;
inline constexpr int kSectionUncheckedAppendices = 25004;
inline constexpr int kSectionAnnualReport = 25005;
inline constexpr int kSectionClosingTransactions = 25006;
inline constexpr int kSectionGeneralActions = 25007;
inline constexpr int kSectionAnnualReportActions = 25008;
inline constexpr int kSectionAppendixActions = 25009;

// Descriptions of the balance, result and transaction findings.
inline constexpr int kCurrentYearUnbalanced = 25020;
inline constexpr int kPreviousYearUnbalanced = 25021;
inline constexpr int kBalanceRoundingNotPlaced = 25022;
inline constexpr int kIncomeRoundingNotPlaced = 25023;
inline constexpr int kResultAccountMissing = 25024;
inline constexpr int kResultNotBooked = 25025;
inline constexpr int kAbbreviatedOnlySmaller = 25026;
inline constexpr int kTransactionUnbalanced = 25027;
// A Text id normally has the number after its description, here 25028 after 25027. Nothing
// enforces this and there are exceptions below, so name both constants instead of adding one.
inline constexpr int kTransactionUnbalancedText = 25028;
inline constexpr int kUnbalancedTotals = 25029;
inline constexpr int kResultDiffers = 25030;
inline constexpr int kResultDiffersText = 25031;
inline constexpr int kNegativeAsset = 25032;
inline constexpr int kDebitLiability = 25033;
// There is one wrong-side text for two descriptions, kNegativeAsset and kDebitLiability, so its
// wording has to suit an asset as well as a liability.
inline constexpr int kWrongSideText = 25034;
inline constexpr int kStatementAccount = 25035;
inline constexpr int kNoStatementAccount = 25036;
// This advice id and the next one lie among the descriptions, not in the advice group below. The
// number range alone therefore cannot tell advice from a description.
inline constexpr int kAdviceResultDiffers = 25037;
inline constexpr int kAdviceWrongSide = 25038;
// Last number before the list page's ids, which start at 25040 with kKindError. The block cannot
// grow upwards without a clash.
inline constexpr int kOutsideAccounts = 25039;

// Accounts against the templates and the mapping.
inline constexpr int kAccountTwiceInTemplates = 25060;
inline constexpr int kAccountTwiceInTemplatesText = 25061;
// This description and kAccountNotMapped have no Text constant, but each has its own advice id,
// 61166 and 61152.
inline constexpr int kAccountMissingInTemplates = 25062;
inline constexpr int kAccountNotMapped = 25063;

// Basic data of a digital filing.
inline constexpr int kCompanyNameMissing = 25070;
inline constexpr int kCompanyNameMissingText = 25071;
inline constexpr int kReportCompanyNameMissing = 25072;
inline constexpr int kReportCompanyNameMissingText = 25073;
inline constexpr int kFiscalYearTooLong = 25074;
inline constexpr int kFiscalYearTooLongText = 25075;
inline constexpr int kFiscalYearDates = 25076;
inline constexpr int kFiscalYearDatesText = 25077;

// Action lists.
inline constexpr int kActionsNotChosen = 25080;
// The single description kActionsNotChosen goes with three texts, one for each action section of
// the runner. They keep the order of the headings 25007 to 25009 and of the advice ids 61564 to
// 61566.
inline constexpr int kGeneralActionsNotChosenText = 25081;
inline constexpr int kReportActionsNotChosenText = 25082;
inline constexpr int kAppendixActionsNotChosenText = 25083;

// Template rows, intervals and base accounts.
inline constexpr int kWrongSideMapping = 25090;
inline constexpr int kWrongSideMappingText = 25091;
// Mixed levels have one description per statement but a single advice id, kAdviceMixedLevels, so
// that advice must read correctly for both the balance sheet and the income statement.
inline constexpr int kBalanceMixedLevels = 25092;
inline constexpr int kIncomeMixedLevels = 25093;
inline constexpr int kBadHeadingInterval = 25094;
inline constexpr int kPartnershipEquity = 25095;
inline constexpr int kPartnershipEquityText = 25096;
// The seven kInterval ids, 25097 to 25103, have no advice constants of their own; the advice group
// has only kAdviceBadHeadingInterval for intervals.
inline constexpr int kIntervalEmptyField = 25097;
inline constexpr int kIntervalBadAccount = 25098;
inline constexpr int kIntervalBadRange = 25099;
inline constexpr int kIntervalBadRangeAccounts = 25100;
inline constexpr int kIntervalReversed = 25101;
inline constexpr int kIntervalHintShort = 25102;
inline constexpr int kIntervalHintLong = 25103;
inline constexpr int kOverlap = 25104;
// Companion of kOverlap without the usual Text ending, so a search for that ending misses it.
inline constexpr int kOverlapRows = 25105;

// Signing, meeting and audit-report dates.
inline constexpr int kBoardAfterMeeting = 25110;
// The names in this block state the fault, not the requirement: kBoardAfterMeeting stands for a
// board date later than the meeting. Reading a name as the rule would turn the comparison round.
inline constexpr int kBoardAfterMeetingText = 25111;
inline constexpr int kBoardBeforeYearEnd = 25112;
inline constexpr int kBoardBeforeYearEndText = 25113;
inline constexpr int kMeetingBeforeAudit = 25114;
inline constexpr int kMeetingBeforeAuditText = 25115;
inline constexpr int kAuditReportDate = 25116;
inline constexpr int kAuditReportDateText = 25117;
inline constexpr int kContentDecidedMissing = 25118;
inline constexpr int kContentDecidedMissingText = 25119;
// Has no Text id and no advice of its own name. The next two ids name the particular faults and do
// have advice, but in reverse order: 25121 goes with 61814 and 25122 with 61813.
inline constexpr int kContentDecidedWrong = 25120;
inline constexpr int kContentDecidedAfterSigning = 25121;
inline constexpr int kContentDecidedBeforeYearEnd = 25122;
inline constexpr int kDeviationMissing = 25123;
inline constexpr int kDeviationMissingText = 25124;
// The three descriptions from here to the end of the block have no advice constant of matching
// name; the advice group has the more general kAdviceMeetingDate.
inline constexpr int kMeetingNotAfterClosing = 25125;
inline constexpr int kMeetingNotAfterClosingText = 25126;
inline constexpr int kMeetingMissing = 25127;
inline constexpr int kMeetingMissingText = 25128;
inline constexpr int kFilingBeforeMeeting = 25129;
inline constexpr int kFilingBeforeMeetingText = 25130;

// Main-appendix coverage.
inline constexpr int kBalanceRowWithoutAppendix = 25140;
// The coverage rules are left out when MainAppendixFacts returns null, so a list without these
// findings does not prove that the rows are covered.
inline constexpr int kIncomeRowWithoutAppendix = 25141;
inline constexpr int kTwoAppendicesOneRow = 25142;
inline constexpr int kPeriodisationFund = 25143;

// Appendices against the ledger and each other.
inline constexpr int kAppendixAccountMissing = 25150;
inline constexpr int kAppendixLedgerDiffers = 25151;
inline constexpr int kAppendixDifferenceText = 25152;
inline constexpr int kAppendixPreviousDiffers = 25153;
inline constexpr int kAppendixAccountDifferenceText = 25154;
inline constexpr int kAppendicesDiffer = 25155;
// The five ids 27604 to 27608 belong here by subject only. They stand between kAppendicesDiffer,
// 25155, and its text, 25156, so that pair is adjacent in number but not in the listing.
inline constexpr int kAppendixLedgerUnchecked = 27604;
inline constexpr int kAppendixLedgerUncheckedText = 27605;
// One description with two possible texts, for a missing source (27607) and an ambiguous one
// (27608). Taking this id plus one would give the missing-source text in both cases.
inline constexpr int kTransferUnchecked = 27606;
inline constexpr int kTransferSourceMissingText = 27607;
inline constexpr int kTransferSourceAmbiguousText = 27608;
inline constexpr int kAppendicesDifferText = 25156;

// Appendix kinds, versions and agreeing values.
inline constexpr int kDeficitDiffers = 25160;
inline constexpr int kDeficitDiffersText = 25161;
inline constexpr int kTaxDebtCount = 25162;
inline constexpr int kTaxDebtCountText = 25163;
inline constexpr int kPayrollTaxCount = 25164;
inline constexpr int kPayrollTaxCountText = 25165;
// The advice group has two advice ids about newer versions, kAdviceNewerSocialFees and
// kAdviceNewerPayrollTax, so this id alone does not settle which advice belongs to a finding.
inline constexpr int kOlderVersion = 25166;
inline constexpr int kOlderVersionText = 25167;
// The broken-year and calendar-year findings exist once for loneskatt and once for yield tax, but
// the advice is split only by direction: kAdviceUseBroken and kAdviceUseCalendar.
inline constexpr int kLoneskattUseBroken = 25168;
inline constexpr int kLoneskattUseBrokenText = 25169;
inline constexpr int kLoneskattUseCalendar = 25170;
inline constexpr int kLoneskattUseCalendarText = 25171;
inline constexpr int kYieldTaxUseBroken = 25172;
inline constexpr int kYieldTaxUseBrokenText = 25173;
inline constexpr int kYieldTaxUseCalendar = 25174;
inline constexpr int kYieldTaxUseCalendarText = 25175;
inline constexpr int kUseLimitedCompanyForm = 25176;
inline constexpr int kUseLimitedCompanyFormText = 25177;
inline constexpr int kUsePartnershipForm = 25178;
inline constexpr int kUsePartnershipFormText = 25179;
inline constexpr int kUseFoundationForm = 25180;
inline constexpr int kUseFoundationFormText = 25181;
// Advice placed beside its finding, while the limited-company and partnership counterparts are in
// the advice group as 61558 and 61559.
inline constexpr int kAdviceUseFoundationForm = 25182;
inline constexpr int kOutsideCheck = 25183;
inline constexpr int kOutsideCheckText = 25184;

// Tax allocation reserves.
inline constexpr int kRateShare = 25190;
inline constexpr int kRateShareText = 25191;
inline constexpr int kAllocationTooLarge = 25192;
inline constexpr int kAllocationTooLargeText = 25193;
inline constexpr int kAccount8810Used = 25194;
inline constexpr int kAccount8810UsedText = 25195;
// Two advice ids go with this finding, the general 60135 and 60136 for foundations, so the caller
// has to choose between them.
inline constexpr int kAdjustmentAppendixMissing = 25196;
inline constexpr int kAdjustmentAppendixMissingText = 25197;

// Digital-filing basic data.
inline constexpr int kAuditorMarkedButNone = 25200;
inline constexpr int kAuditorMarkedButNoneText = 25201;
// The opposite of kAuditorMarkedButNone: here there are auditors but no mark. The advice ids run
// the other way, 61178 here and 61179 there, so a fixed offset from description to advice would
// swap the two.
inline constexpr int kAuditorsNotMarked = 25202;
inline constexpr int kAuditorsNotMarkedText = 25203;
inline constexpr int kCertificateSignatoryMissing = 25204;
inline constexpr int kCertificateSignatoryMissingText = 25205;
inline constexpr int kCertificateContactMissing = 25206;
inline constexpr int kCertificateContactMissingText = 25207;
inline constexpr int kOrganisationNumberWrong = 25208;
inline constexpr int kOrganisationNumberWrongText = 25209;
inline constexpr int kPersonalNumberWrong = 25210;
inline constexpr int kPersonalNumberWrongText = 25211;
inline constexpr int kReportSignatoryMissing = 25212;
inline constexpr int kReportSignatoryMissingText = 25213;
inline constexpr int kEndDateUnsupported = 25214;
inline constexpr int kEndDateUnsupportedText = 25215;
inline constexpr int kRegisteredOfficeMissing = 25216;
inline constexpr int kRegisteredOfficeMissingText = 25217;
inline constexpr int kLoginEmailMissing = 25218;
inline constexpr int kLoginEmailMissingText = 25219;

// The function-divided income statement and the open-time notices.
inline constexpr int kFunctionRemainder = 25230;
// Numbered after the two notices that follow it, so the values in this block do not rise line by
// line; 25231 and 25232 are taken.
inline constexpr int kFunctionResultDiffers = 25233;
inline constexpr int kNoticeNewLayout = 25231;
inline constexpr int kNoticeMinorChanges = 25232;

// Translations and the report's contents.
inline constexpr int kNotTranslated = 25240;
// One and many are separate strings, 25241 and 25242 here and 25243 and 25244 for English, so the
// caller picks the id by the number of hits.
inline constexpr int kTemplateSwedishOnly = 25241;
inline constexpr int kTemplateSwedishOnlyMany = 25242;
inline constexpr int kTemplateEnglishOnly = 25243;
inline constexpr int kTemplateEnglishOnlyMany = 25244;
// Concerns the rows from GetFunctionRowTexts, which hold both languages in one string as
// "svensk^^english"; the part after ^^ is the translation.
inline constexpr int kFunctionRowNotTranslated = 25245;
inline constexpr int kAbbreviatedSwedish = 25246;
inline constexpr int kAbbreviatedEnglish = 25247;
// Not the companion of another constant, despite its ending: there is no kTaxering, and
// kAdviceTaxeringText is its advice.
inline constexpr int kTaxeringText = 25250;
inline constexpr int kDispositionInLiquidation = 25251;
inline constexpr int kDispositionInLiquidationText = 25252;
inline constexpr int kPledgesForBankLoans = 25253;
inline constexpr int kPledgesForBankLoansText = 25254;

// The documents of the annual report.
inline constexpr int kMandatoryDocuments = 25260;
inline constexpr int kMandatoryDocumentsText = 25261;
inline constexpr int kReviewValues = 25262;
// ICheckRunContext::NoteFacts returns null unless it is overridden, and the note comparison is
// then left out, so a missing finding can also mean that nothing was compared.
inline constexpr int kNoteDifference = 25263;
// The numbers jump here to 27600 to 27603 and then 27620 to 27629, before 25264 resumes. The
// appendix group above uses 27604 to 27608, so look there before taking a number in between.
inline constexpr int kNoteDifferenceCurrent = 27600;
inline constexpr int kNoteDifferencePrevious = 27601;
inline constexpr int kNoteDifferenceAlsoPrevious = 27602;
inline constexpr int kNoteUnlinked = 27603;
inline constexpr int kNoteWithoutAmounts = 27620;
inline constexpr int kNoteWithoutAmountsText = 27621;
inline constexpr int kNoteRowsWithoutAmounts = 27622;
inline constexpr int kNoteRowsWithoutAmountsText = 27623;
inline constexpr int kEquityNotReconciled = 27624;
// Text that goes with kEquityNotReconciled, 27624, though the names do not show it.
inline constexpr int kEquityColumnText = 27625;
inline constexpr int kBusinessNotDescribed = 27626;
inline constexpr int kBusinessNotDescribedText = 27627;
inline constexpr int kK3BeforeItsYears = 27628;
inline constexpr int kK3BeforeItsYearsText = 27629;
inline constexpr int kWrongDocument = 25264;
inline constexpr int kMissingColumnValue = 25265;
inline constexpr int kAuditDateMissing = 25266;
inline constexpr int kAuditDateMissingText = 25267;
inline constexpr int kAuditDateWrong = 25268;
inline constexpr int kAuditDateWrongText = 25269;
inline constexpr int kPlaceDateMissing = 25270;
inline constexpr int kPlaceDateMissingText = 25271;
inline constexpr int kSignDateMissing = 25272;
inline constexpr int kSignDateMissingText = 25273;
inline constexpr int kCertificateDisposition = 25274;
inline constexpr int kCertificateDispositionText = 25275;
inline constexpr int kUnfiledDocument = 25276;
inline constexpr int kUnfiledDocumentText = 25277;

// Values of the cash-flow analysis and the provisions note.
inline constexpr int kOtherProvisionsWrong = 25280;
inline constexpr int kOtherProvisionsWrongText = 25281;
inline constexpr int kNegativeExpected = 25282;
inline constexpr int kNegativeExpectedText = 25283;
inline constexpr int kPositiveExpected = 25284;
inline constexpr int kPositiveExpectedText = 25285;
// Has no Text constant, unlike the two sign findings before it. The next number, 25287, is taken
// by kStatementsWithoutAmounts at the end of the header.
inline constexpr int kProvisionPositiveExpected = 25286;

// The check list and its page.
inline constexpr int kKindError = 25040;        // "1.Fel:"
// The quoted kind texts begin with a digit, 1 for errors and 2 for warnings, so sorting by the
// text puts errors first. A wording without the digits would lose that order.
inline constexpr int kKindWarning = 25041;      // "2.Varning:"
// The quoted text says that help is missing. Some descriptions, such as kTwoAppendicesOneRow, have
// no advice constant of matching name.
inline constexpr int kNoAdvice = 25042;         // "Hjälp saknas"
inline constexpr int kMarkReady = 25043;        // "Klarmarkera"
inline constexpr int kActivate = 25044;         // "Aktivera"
inline constexpr int kCannotMarkError = 25045;
inline constexpr int kPrintTitle = 25046;       // "Tamrellskontroll"
inline constexpr int kPrintReference = 25047;   // "Referens"
inline constexpr int kPrintText = 25048;        // "Text"
// The printed kinds are strings separate from kKindError and kKindWarning and have no leading
// digit, so a change of wording has to be made in both places.
inline constexpr int kPrintTypeError = 25049;   // "Typ: Fel"
inline constexpr int kPrintTypeWarning = 25050; // "Typ: Varning"

// Advice texts.
inline constexpr int kAdviceCurrentYearUnbalanced = 61159;
// Advice numbers cannot be computed from descriptions: 25021 goes with 61167 but 25022 with 61154.
// They also exceed the signed 16-bit limit of 32767; 61167 kept in such a type would become -4369.
inline constexpr int kAdvicePreviousYearUnbalanced = 61167;
inline constexpr int kAdviceBalanceRoundingNotPlaced = 61154;
inline constexpr int kAdviceIncomeRoundingNotPlaced = 61155;
inline constexpr int kAdviceResultAccountMissing = 61815;
inline constexpr int kAdviceResultNotBooked = 61156;
inline constexpr int kAdviceAbbreviatedOnlySmaller = 59704;
inline constexpr int kAdviceTransactionUnbalanced = 61557;
inline constexpr int kAdviceAccountNotMapped = 61152;
inline constexpr int kAdviceAccountTwiceInTemplates = 61165;
inline constexpr int kAdviceAccountMissingInTemplates = 61166;
inline constexpr int kAdviceFiscalYearDates = 59781;
inline constexpr int kAdviceCompanyNameMissing = 59784;
inline constexpr int kAdviceFiscalYearTooLong = 59785;
inline constexpr int kAdviceReportCompanyNameMissing = 59789;
inline constexpr int kAdviceGeneralActions = 61564;
inline constexpr int kAdviceReportActions = 61565;
inline constexpr int kAdviceAppendixActions = 61566;
inline constexpr int kAdviceWrongSideMapping = 61180;
inline constexpr int kAdvicePartnershipEquity = 61552;
inline constexpr int kAdviceMixedLevels = 60238;
inline constexpr int kAdviceBadHeadingInterval = 61182;
inline constexpr int kAdviceOverlap = 61171;
inline constexpr int kAdviceBoardAfterMeeting = 59782;
inline constexpr int kAdviceBoardBeforeYearEnd = 59783;
inline constexpr int kAdviceMeetingBeforeAudit = 59786;
inline constexpr int kAdviceMeetingDate = 61575;
inline constexpr int kAdviceDeviationMissing = 61804;
inline constexpr int kAdviceAuditReportDate = 61805;
inline constexpr int kAdviceContentDecidedMissing = 61811;
inline constexpr int kAdviceContentDecidedBeforeYearEnd = 61813;
inline constexpr int kAdviceContentDecidedAfterSigning = 61814;
inline constexpr int kAdviceBalanceRowWithoutAppendix = 61153;
inline constexpr int kAdviceIncomeRowWithoutAppendix = 61137;
inline constexpr int kAdvicePeriodisationFund = 61554;
inline constexpr int kAdviceAppendixLedgerDiffers = 61150;
inline constexpr int kAdviceAppendixAccountMissing = 61151;
inline constexpr int kAdviceAppendixPreviousDiffers = 61537;
inline constexpr int kAdviceAppendixAccountDiffers = 61562;
inline constexpr int kAdviceAppendicesDiffer = 61577;
// Only the advice distinguishes a negated comparison; no description has that word in its name.
inline constexpr int kAdviceAppendixNegatedDiffers = 61579;
inline constexpr int kAdviceDeficitDiffers = 61578;
inline constexpr int kAdviceTaxDebtCount = 61567;
inline constexpr int kAdvicePayrollTaxCount = 59742;
inline constexpr int kAdviceNewerSocialFees = 59787;
inline constexpr int kAdviceNewerPayrollTax = 59788;
inline constexpr int kAdviceUseBroken = 59744;
inline constexpr int kAdviceUseCalendar = 59743;
inline constexpr int kAdviceUseLimitedCompanyForm = 61558;
inline constexpr int kAdviceUsePartnershipForm = 61559;
inline constexpr int kAdviceOutsideCheck = 61164;
inline constexpr int kAdviceRateShare = 61821;
inline constexpr int kAdviceAllocationTooLarge = 61580;
inline constexpr int kAdviceAccount8810Used = 61563;
inline constexpr int kAdviceAdjustmentMissing = 60135;
inline constexpr int kAdviceAdjustmentMissingFoundation = 60136;
inline constexpr int kAdviceAuditorMarkedButNone = 61179;
inline constexpr int kAdviceAuditorsNotMarked = 61178;
inline constexpr int kAdviceCertificateSignatoryMissing = 61181;
inline constexpr int kAdviceCertificateContactMissing = 61801;
inline constexpr int kAdviceOrganisationNumberWrong = 61574;
inline constexpr int kAdvicePersonalNumberWrong = 61573;
inline constexpr int kAdviceReportSignatoryMissing = 61183;
inline constexpr int kAdviceEndDateUnsupported = 60241;
inline constexpr int kAdviceRegisteredOfficeMissing = 61570;
inline constexpr int kAdviceLoginEmailMissing = 61571;
inline constexpr int kAdviceFunctionRemainder = 61177;
inline constexpr int kAdviceFunctionResultDiffers = 61835;
inline constexpr int kAdviceNotTranslated = 61170;
inline constexpr int kAdviceTemplateTranslation = 61172;
inline constexpr int kAdviceAbbreviatedTranslation = 61173;
inline constexpr int kAdviceFunctionTranslation = 61174;
inline constexpr int kAdviceTaxeringText = 61820;
inline constexpr int kAdviceDisposition = 32153;
// The K3 variant of the advice before it, K3 being regime 3 in GetRegime. These two are the only
// ids in the advice group below 59000, so a range test starting there would drop them.
inline constexpr int kAdviceDispositionK3 = 32154;
inline constexpr int kAdviceMandatoryDocuments = 61083;
inline constexpr int kAdviceReviewValues = 61572;
inline constexpr int kAdviceEquityValues = 60122;
inline constexpr int kAdviceNoteDifference = 61162;
inline constexpr int kAdviceNoteUnlinked = 61157;
inline constexpr int kAdviceNoteWithoutAmounts = 61830;
inline constexpr int kAdviceNoteRowsWithoutAmounts = 61831;
inline constexpr int kAdviceEquityNotReconciled = 61832;
inline constexpr int kAdviceBusinessNotDescribed = 61833;
inline constexpr int kAdviceK3BeforeItsYears = 61834;
inline constexpr int kAdviceWrongDocument = 60240;
inline constexpr int kAdviceFirstColumn = 60239;
// Not the number after kAdviceFirstColumn: 60240 and 60241 belong to the wrong-document and
// end-date advice. Adding a column index to 60239 would therefore show an unrelated text.
inline constexpr int kAdviceSecondColumn = 60242;
inline constexpr int kAdviceReviewCode = 61576;
inline constexpr int kAdviceAuditDateMissing = 61802;
inline constexpr int kAdviceAuditDateWrong = 61803;
inline constexpr int kAdvicePlaceDateMissing = 61808;
inline constexpr int kAdviceSignDateMissing = 61809;
inline constexpr int kAdviceCertificateDisposition = 61823;
inline constexpr int kAdvicePledgesForBankLoans = 61824;
inline constexpr int kAdviceUnfiledDocument = 61825;
inline constexpr int kAdviceOtherProvisionsWrong = 61822;
inline constexpr int kAdviceNegativeExpected = 61175;
inline constexpr int kAdvicePositiveExpected = 61176;
// Digital filing: statements without any amount.
inline constexpr int kStatementsWithoutAmounts = 25287;
inline constexpr int kStatementsWithoutAmountsText = 25288;
// Kept beside its description and text, so this finding is complete in one place, unlike those
// whose advice stands in the group above.
inline constexpr int kAdviceStatementsWithoutAmounts = 61184;
// A check that found nothing.
inline constexpr int kNothingFound = 61163;
} // namespace check_text
