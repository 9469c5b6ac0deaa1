#pragma once

#include <cstdint>
#include <string>

// What tells one version of a file from another without reading it: the
// device and inode (a file renamed over the path is another file), the size
// and the modification and status-change times in nanoseconds.
struct CFileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const CFileIdentity&) const = default;
};

// False when the path names no regular file that can be looked at (links
// are followed).
bool GetFileIdentity(const std::string& path, CFileIdentity& identity);
// Whether both times lie at least `milliseconds` before now. The file
// system stamps times from a clock that advances in ticks of a few
// milliseconds: a file changed again within one tick keeps its times and
// maybe its size (and a new file may get its predecessor's inode), so only
// a file left alone for longer than a tick is known by its identity alone.
bool IsFileIdentitySettled(const CFileIdentity& identity, int milliseconds = 100);
