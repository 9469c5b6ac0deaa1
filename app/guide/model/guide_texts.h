#pragma once

// String-table ids of the start guide and the frame's file commands
// (resources/strings/app_guide.tsv).
namespace guide_texts {

constexpr int kChooseSubmission = 26300;
constexpr int kInterimMonthsMissing = 26301;
constexpr int kNotWithDigital = 26302;
constexpr int kNotAnAktiebolag = 26303;
constexpr int kYesNoButtons = 26304;
constexpr int kCannotRead = 26305;
constexpr int kFileDamagedAtLine = 26306;
constexpr int kDataFolderLabel = 26307;
constexpr int kNoticeLine = 26308;
constexpr int kSumLabel = 26309;
constexpr int kExchangeMissing = 26310;
constexpr int kSendWithoutOrgNo = 26311;
constexpr int kCannotCreateDataFile = 26312;
constexpr int kAskChangeCompanyForm = 26313;
constexpr int kChangeFormButtons = 26314;
constexpr int kReceivedBadOrgNo = 26315;
constexpr int kReceivedBadName = 26316;
constexpr int kReceivedBadForm = 26317;
constexpr int kExchangeError = 26318;
constexpr int kCannotWrite = 26319;

} // namespace guide_texts

namespace guide_texts {

constexpr int kReportLocked = 26320;
constexpr int kClosingLocked = 26321;
constexpr int kNotReady = 26322;
constexpr int kCheckCounts = 26323;
constexpr int kNoClosingLoaded = 26324;
constexpr int kStartPageTitle = 26325;
constexpr int kWelcomeHeading = 26326;
constexpr int kInfoGroup = 26327;
constexpr int kOpenLastSaved = 26328;
constexpr int kNoLastSaved = 26329;
constexpr int kWelcomeCaption = 26330;
constexpr int kWhatToDo = 26331;
constexpr int kMonthGridLabel = 26332;

} // namespace guide_texts

namespace guide_texts {

constexpr int kChooseCompany = 26333;
constexpr int kChooseCompanyForm = 26334;
constexpr int kBadCompanyKey = 26335;
constexpr int kChooseEarlierClosing = 26336;
constexpr int kCompanyFormNotSaved = 26337;

} // namespace guide_texts

namespace guide_texts {

constexpr int kInfoCompanyPage = 26340;
constexpr int kInfoSourcePage = 26341;
constexpr int kInfoChartSourcePage = 26342;
constexpr int kInfoManualChartPage = 26343;
constexpr int kInfoBaseChartPage = 26344;
constexpr int kInfoChartCheckPage = 26345;
constexpr int kInfoMappingPage = 26346;
constexpr int kInfoCompanyFormPage = 26347;
constexpr int kInfoBasicDataPage = 26348;

} // namespace guide_texts

namespace guide_texts {

constexpr int kAskRestoreAll = 26349;
constexpr int kRestoreAllButtons = 26350;

} // namespace guide_texts

namespace guide_texts {

constexpr int kAskDeleteClosing = 26351;
constexpr int kAskDeleteCompany = 26352;
constexpr int kYesCancelButtons = 26353;
constexpr int kClosingDeleted = 26354;
constexpr int kCompanyDeleted = 26355;
constexpr int kCreatingClosingIn = 26356;
constexpr int kCannotRenameRetry = 26357;
constexpr int kRetryCancelButtons = 26358;

} // namespace guide_texts

namespace guide_texts {

constexpr int kOkCancelButtons = 27100;
constexpr int kToDigitalWithReport = 27101;
constexpr int kToDigitalStatements = 27102;
constexpr int kOtherRegimeWithReport = 27103;
constexpr int kOtherRegimeStatements = 27104;
constexpr int kOtherRegimeKeepReport = 27105;
constexpr int kKeepRemoveCancelButtons = 27106;

} // namespace guide_texts

namespace guide_texts {

constexpr int kChartImportMissing = 27107;
constexpr int kCompanyExists = 27108;
constexpr int kCannotCreateCompany = 27109;

} // namespace guide_texts

namespace guide_texts {

constexpr int kAskDeleteReport = 27110;
constexpr int kAskDeleteReportWithCopy = 27111;
constexpr int kOkCancelPlain = 27112;
constexpr int kReportKeptCopyFailed = 27113;
constexpr int kNoReportYet = 27114;
constexpr int kAskTemplateExport = 27119;
constexpr int kContinueCancelButtons = 27120;
constexpr int kTemplateExportTitle = 27121;
constexpr int kTemplateFilter = 27122;
constexpr int kExportDonePictures = 27123;
constexpr int kExportDone = 27124;
constexpr int kExportFailed = 27125;
constexpr int kNoImportWhenDigital = 27126;
constexpr int kAskReplaceReport = 27127;
constexpr int kTemplateImportTitle = 27128;
constexpr int kImportDone = 27129;

} // namespace guide_texts

namespace guide_texts {

constexpr int kActionExportTitle = 27130;
constexpr int kActionImportTitle = 27131;
constexpr int kActionFilter = 27132;
constexpr int kActionExportDone = 27133;
constexpr int kCannotCreateFile = 27134;
constexpr int kNotAnActionFile = 27135;
constexpr int kActionsNotPlaced = 27136;

} // namespace guide_texts

namespace guide_texts {

constexpr int kCannotSaveOpenClosing = 27137;

} // namespace guide_texts

namespace guide_texts {

constexpr int kAskReplaceChart = 27138;
constexpr int kYesNoCancelButtons = 27139;

} // namespace guide_texts
