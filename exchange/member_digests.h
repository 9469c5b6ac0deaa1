#pragma once

#include <map>
#include <string>
#include <string_view>

class CPBackup;

// The digests an exchange file carries of what it holds: the SHA-256 of
// every member's bytes and of the file's description (the name of its
// module and its company type). They ride in info entries, which readers
// that do not know them pass over:
//
//   key "SHA256"      value <64 hex digits>                 the description
//   key "SHA256-<n>"  value <64 hex digits> <stored name>   one a member, n from 1
//
// A file without any of them was written by an older version and is taken
// as it is; a file with one of them must carry them all.
namespace member_digests {

inline constexpr char kDescriptionKey[] = "SHA256";
inline constexpr char kMemberKeyPrefix[] = "SHA256-";

// Lower-case hex SHA-256 of the bytes; empty when no digest could be made.
std::string HexDigestOf(std::string_view bytes);
// Of a file's bytes; empty when it cannot be read.
std::string HexDigestOfFile(const std::string& path);

// The text the description digest covers, as a receiver reads the two
// texts back from the archive (where characters the stored code page lacks
// have been replaced).
std::string DescriptionText(const std::string& moduleName, const std::string& companyType);

// The digests an archive's info entries hold, as the index read them.
struct SExpected
{
    bool any = false;         // an entry of either kind is there
    bool malformed = false;   // an entry whose value is not a digest and a name
    std::string description;  // empty when missing
    std::map<std::string, std::string> members; // relative path ('/') -> digest
};
SExpected ReadExpected(const CPBackup& archive);

} // namespace member_digests
