#pragma once

#include <functional>
#include <string>
#include <vector>

// The checks before a document goes to the e-signing service: who signs,
// their e-mail addresses and names, the user's login e-mail, and for the
// annual report the closing check.

enum class ESigningDocument : int
{
    AnnualReport = 0,
    MeetingMinutes = 1,
};

// The PDF of a document to sign: its bytes, empty when it could not be
// printed or when the user cancelled the choice of its documents (then
// nothing is said and nothing is sent).
struct SSigningPdf
{
    SSigningPdf() = default;
    SSigningPdf(std::string pdf) : bytes(std::move(pdf)) {} // NOLINT: a PDF's bytes are one
    std::string bytes;
    bool cancelled = false;
};

// Meeting roles of a board member.
namespace signing
{
constexpr int kMeetingChairman = 101;
constexpr int kMeetingChairmanAndSecretary = 102;
constexpr int kMeetingSecretary = 103;
constexpr int kNameLimit = 50;
} // namespace signing

struct SSigningPerson
{
    std::string name; // first and last name with the blank between
    std::string email;
    int meetingRole = 0;
};

struct SSigningFacts
{
    // The annual report: the board signers, then the auditors. The meeting
    // minutes: the meeting signers only.
    std::vector<SSigningPerson> first;
    std::vector<SSigningPerson> second;
    // The user's login e-mail of the online services, read anew after the
    // settings were offered.
    std::function<std::string()> loginEmail;
    // A silent closing check with the reduced rules of signing.
    std::function<void(int& errors, int& warnings)> countFindings;
};

struct SSigningCheckResult
{
    bool mayGoOn = false;
    bool openBasicData = false; // the annual report's basic data (11003)
    bool openSettings = false;  // the program settings (33057)
    bool openCheck = false;     // the closing check
};

// The first refusal of the signer lists, or empty when they may be sent.
std::string CheckSigners(ESigningDocument document, const SSigningFacts& facts);

// A plain check of an e-mail address: one "@" with text before it and a
// domain with a dot after it, no blanks.
bool IsPlausibleEmail(const std::string& email);

// The whole check before a send, asking and telling the user.
SSigningCheckResult CheckBeforeSigning(ESigningDocument document, const SSigningFacts& facts);
