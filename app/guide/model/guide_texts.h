#pragma once

// String-table ids of the start guide, the start page, the welcome dialog,
// the template view and the frame's file commands
// (resources/strings/app_guide.tsv), one table.
namespace guide_texts {

enum : int
{
    // the guide's basic data, company files and the exchange component
    kChooseSubmission = 26300,
    kInterimMonthsMissing = 26301,
    kNotWithDigital = 26302,
    kNotAnAktiebolag = 26303,
    kYesNoButtons = 26304,
    kCannotRead = 26305,
    kFileDamagedAtLine = 26306,
    kDataFolderLabel = 26307,
    kNoticeLine = 26308,
    kSumLabel = 26309,
    kExchangeMissing = 26310,
    kSendWithoutOrgNo = 26311,
    kCannotCreateDataFile = 26312,
    kAskChangeCompanyForm = 26313,
    kChangeFormButtons = 26314,
    kReceivedBadOrgNo = 26315,
    kReceivedBadName = 26316,
    kReceivedBadForm = 26317,
    kExchangeError = 26318,
    kCannotWrite = 26319,
    kSendOnlyStandAlone = 29300,
    kSendCaption = 29301,
    kSendToFile = 29302,
    kSendByEmail = 29303,
    kSendChooseCompany = 29304,
    kSendClosingList = 29305,

    // the start page and the welcome dialog
    kReportLocked = 26320,
    kClosingLocked = 26321,
    kNotReady = 26322,
    kCheckCounts = 26323,
    kNoClosingLoaded = 26324,
    kStartPageTitle = 26325,
    kWelcomeHeading = 26326,
    kInfoGroup = 26327,
    kOpenLastSaved = 26328,
    kNoLastSaved = 26329,
    kWelcomeCaption = 26330,
    kWhatToDo = 26331,
    kMonthGridLabel = 26332,

    // the company and closing choice
    kChooseCompany = 26333,
    kChooseCompanyForm = 26334,
    kBadCompanyKey = 26335,
    kCompanyKeyDots = 29850,
    kChooseEarlierClosing = 26336,
    kCompanyFormNotSaved = 26337,

    // restoring backups
    kAskRestoreAll = 26349,
    kRestoreAllButtons = 26350,

    // moving a new closing's folder
    kCreatingClosingIn = 26356,
    kCannotRenameRetry = 26357,
    kRetryCancelButtons = 26358,

    // changing the submission or regime
    kOkCancelButtons = 27100,
    kToDigitalWithReport = 27101,
    kToDigitalStatements = 27102,
    kOtherRegimeWithReport = 27103,
    kOtherRegimeStatements = 27104,
    kOtherRegimeKeepReport = 27105,
    kKeepRemoveCancelButtons = 27106,

    // the annual report and template files
    kAskDeleteReport = 27110,
    kAskDeleteReportWithCopy = 27111,
    kOkCancelPlain = 27112,
    kReportKeptCopyFailed = 27113,
    kNoReportYet = 27114,
    kAskTemplateExport = 27119,
    kContinueCancelButtons = 27120,
    kTemplateExportTitle = 27121,
    kTemplateFilter = 27122,
    kExportDonePictures = 27123,
    kExportDone = 27124,
    kExportFailed = 27125,
    kNoImportWhenDigital = 27126,
    kAskReplaceReport = 27127,
    kTemplateImportTitle = 27128,
    kImportDone = 27129,

    // the action files
    kActionExportTitle = 27130,
    kActionImportTitle = 27131,
    kActionFilter = 27132,
    kActionExportDone = 27133,
    kCannotCreateFile = 27134,
    kNotAnActionFile = 27135,
    kActionsNotPlaced = 27136,

    // saving the open closing
    kCannotSaveOpenClosing = 27137,

    // replacing the chart
    kYesNoCancelButtons = 27139,

    // the new closing's SIE import
    kProgramNotInstalled = 23090,
    kGoOnOrCancelButtons = 30116,

    // a new closing based on an earlier one
    kAppendixLinksChanged = 30211,
    kLogoNotCopied = 30212,

    // the template view
    kMallCreateButton = 28700,
    kMallCreateTip = 28701,
    kMallChangeButton = 28702,
    kMallChangeTip = 28703,
    kMallRoundingButton = 28704,
    kMallRoundingTip = 28705,
    kMallPrintCentreButton = 28706,
    kMallPrintCentreTip = 28707,
    kMallTranslateButton = 28708,
    kMallTranslateTip = 28709,
};

} // namespace guide_texts
