#pragma once

#include <cstdint>
#include <string>

#include "util/value/clock.h"

// File times and the attribute byte as archives store them: local times,
// and the low byte of the Windows attributes (read-only 0x01, archive 0x20).

constexpr uint8_t kAttrReadOnly = 0x01;
constexpr uint8_t kAttrArchive = 0x20;

struct CFileTimes
{
    CClockReading creation;     // birth time where the file system keeps it, else modification
    CClockReading modification;
    uint8_t attributes = kAttrArchive;
};

// The times and attributes of a file (links are not followed).
bool GetFileTimes(const std::string& path, CFileTimes& times);
// Sets the modification time (and the access time with it); the creation
// time cannot be set here and is ignored. False on failure.
bool SetFileTimes(const std::string& path, const CClockReading& creation, const CClockReading& modification);
// Read-only takes away every write permission; otherwise the owner may write.
bool SetFileAttributes(const std::string& path, uint8_t attributes);
