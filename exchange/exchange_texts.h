#pragma once

#include <string>

// Texts of the exchange component. The numbered ones live in the component's
// own string table (resources/strings/exchange/); the others have no number.
namespace exchange_texts {

constexpr int kCancelSendQuestion = 107;
constexpr int kClosingReady = 108;
constexpr int kAuditReady = 109;
constexpr int kGroupReady = 110;
constexpr int kReceived = 112;
constexpr int kReceiveClosingQuestion = 113;
constexpr int kReceiveGroupQuestion = 115;
constexpr int kReplaceQuestion = 118;
constexpr int kWrongType = 119;
constexpr int kWriteProtected = 120;
constexpr int kAuditFolder = 121;
constexpr int kDataComponentFolder = 122;
constexpr int kTransferFolder = 123;
constexpr int kClosingsFolder = 125;
constexpr int kGroupsFolder = 127;
constexpr int kGenerating = 132;
constexpr int kProcessingReceived = 134;
constexpr int kCancelTransferQuestion = 135;
constexpr int kBadAuditFileName = 136;
constexpr int kAppName = 57344;

// Texts without a number.
constexpr const char* kNoOrgNo = "Filen kan inte tas emot eftersom den saknar organisationsnummer.";
constexpr const char* kBadOrgNo =
    "Filen '%s' kan inte tas emot eftersom organisationsnumret '%s' i den är ogiltigt.";
constexpr const char* kOtherCompany =
    "Detta tamrell med organisationsnummer '%s' tillhör inte detta företag '%s'. Det kan därför inte tas emot.";
constexpr const char* kRefusedName =
    "Filen '%s' innehåller filnamnet '%s', som pekar utanför den katalog som tas emot. Ingenting har tagits emot.";
constexpr const char* kUnknownPart =
    "Filen '%s' innehåller delen '%s', som inte kan tas emot. Ingenting har tagits emot.";
constexpr const char* kDamaged = "Filen '%s' är skadad eller ofullständig och kan inte tas emot.";
// The file and why its contents cannot be trusted.
constexpr const char* kDamagedContents = "Filen '%s' är skadad och kan inte tas emot: %s. Ingenting har tagits emot.";
constexpr const char* kNotChecked = "Filen '%s' kunde inte kontrolleras och har inte tagits emot: %s.";
// The reasons, for kDamagedContents, of a member outside the file's closing
// (its stored name, the closing) and of a file that holds no member.
constexpr const char* kOutsideClosing = "filen '%s' i den ligger utanför tamrellet '%s'";
constexpr const char* kOutsideGroup = "filen '%s' i den ligger utanför koncerntamrellet '%s'";
// Of an audit file: a member that is no audit data (its stored name, the
// fiscal year).
constexpr const char* kOutsideAudit =
    "filen '%s' i den hör inte till revisionsunderlaget för räkenskapsåret '%s'";
constexpr const char* kNoMembers = "den innehåller inga filer";
// The reason of a closing file without its record file (the closing, the
// record file's path in it).
constexpr const char* kNoRecordFile = "tamrellet '%s' i den saknar sin datafil '%s'";
// Of a closing file without the manifest that the receiving copy of the
// closing has (the closing, the manifest's path in it).
constexpr const char* kNoManifest = "tamrellet '%s' i den saknar sin filförteckning '%s', som tamrellets kopia här har";
// Of names equal but for case: two members (their paths), and a member and
// what the receiving folder holds in its place (its path there).
constexpr const char* kCaseOnlyMembers = "namnen '%s' och '%s' i den skiljer sig bara i stora och små bokstäver";
constexpr const char* kCaseOnlyTwin =
    "namnet '%s' i den skiljer sig bara i stora och små bokstäver från '%s', som redan finns här";
// A folder on the way to a member that the receive does not write through.
constexpr const char* kTargetIsLink =
    "Filen '%s' kan inte tas emot eftersom katalogen '%s' är en länk. Ingenting har tagits emot.";
constexpr const char* kTargetNotFolder =
    "Filen '%s' kan inte tas emot eftersom '%s' inte är en katalog. Ingenting har tagits emot.";
// Added to the end of a receive: the files that the question would replace,
// and the line of a file written before files carried digests.
constexpr const char* kMoreFiles = "och %d till";
constexpr const char* kNoDigests =
    "Filen saknar kontrollsummor (den är skriven av en äldre version), så dess innehåll kunde inte kontrolleras.";
constexpr const char* kCannotReadToSend = "Filen '%s' kan inte läsas och därför inte skickas.";
// Names the exchange format or a receiver cannot take: the sender's file
// (and the name's length and the longest one taken), the receiver's file
// and the name or path it would have.
constexpr const char* kNameTooLongToSend =
    "Filen '%s' kan inte skickas eftersom dess namn är för långt (%d byte, högst %d byte kan tas emot).";
constexpr const char* kNameNotStorable =
    "Filen '%s' kan inte skickas eftersom dess namn innehåller tecken som inte kan föras över.";
constexpr const char* kNameTooLongToReceive =
    "Filen '%s' kan inte tas emot eftersom namnet '%s' blir för långt här. Ingenting har tagits emot.";
constexpr const char* kNamedFile = "%s\n\nFil: %s";
constexpr const char* kWriteFailed = "Filen '%s' kunde inte skrivas.";
constexpr const char* kFileNotFound = "Hittar ej filen '%s'.";
constexpr const char* kEmptyPackage = "Det finns inga filer att skicka i '%s'.";
constexpr const char* kNoDataComponent =
    "De mottagna överföringsfilerna ligger kvar i '%s'.";
constexpr const char* kDataComponentDeclined =
    "Datakomponenten tog inte emot de överförda uppgifterna. Överföringsfilerna ligger kvar i '%s'.";
constexpr const char* kFileFilter = "%s-filer|*.%s||";
constexpr const char* kOpenTitle = "Välj fil att återställa";
constexpr const char* kSaveTitle = "Välj namn och katalog för filen";
constexpr const char* kYesNo = "Ja;Nej";

// The component's own text of a number; empty when it has none.
std::string Text(int id);

} // namespace exchange_texts
