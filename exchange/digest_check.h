#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

class CPBackup;

// The check of a received exchange file against the digests it carries,
// made before anything of it is received: the first module that is not an
// info entry is read in full into a private temporary folder (never the
// receiving one), every member is hashed there, and the folder goes again.
// A file without digests is read there all the same, so that the receiver
// knows every member's name before it asks anything.
enum class EDigestVerdict
{
    kNoDigests, // written by an older version: nothing to check
    kIntact,
    kDamaged,   // `reason` says what does not match
    kUnreadable, // the members could not be read in full
    kRefusedName, // a member's name leads out of the receiving folder: `reason` holds it
    kNotChecked, // the private folder could not take the members: `reason` says why
    kNameTooLong // a member's name is too long for any folder: `reason` holds it
};

struct SDigestVerdict
{
    EDigestVerdict verdict = EDigestVerdict::kNoDigests;
    std::string reason; // Swedish, for the refusal's message
    // The relative path ('/') of every member read, when `listed`: a file
    // without digests whose members could not be read ahead is not listed.
    std::set<std::string> members;
    bool listed = false;
    // Every closing set manifest ("Filset.txt", in any case) among the
    // members, by its relative path: why the members do not hold the set it
    // lists, empty when they do.
    std::map<std::string, std::string> sets;
};

// `index` is the engine that read the archive's index; `folder` and `file`
// name its single volume, `signature` the volume signature it accepted.
// `keepGoing` is asked now and then while members are read (the caller's
// progress dialog); its false ends the check as unreadable.
SDigestVerdict CheckMemberDigests(const CPBackup& index, const std::string& folder, const std::string& file,
                                  uint16_t signature, const std::function<bool()>& keepGoing);
