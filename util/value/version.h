#pragma once

#include <cstdint>
#include <string>

// Version information of the program.
//
// The program's own version values come from the build (the project
// version and the build date):
//   "FileVersion"    "<version>  <YYYY-MM-DD>" (two blanks before the date)
//   "ProductVersion" "<version>"
//   "ProductName"    the application title
// Files on this system carry no version block, so only the running
// program's own values are known.

// The named value of the file's version block: "?" when the file has no
// version block (any file but the running program), the empty text when the
// block has no such value.
std::string GetVersionString(const std::string& filePath, const std::string& valueName);

// The named value of the running program's own version block.
std::string GetOwnVersionString(const std::string& valueName);

// The fixed part of a version block, field for field as version blocks hold it.
struct CFixedFileInfo
{
    std::uint32_t dwSignature = 0;
    std::uint32_t dwStrucVersion = 0;
    std::uint32_t dwFileVersionMS = 0;
    std::uint32_t dwFileVersionLS = 0;
    std::uint32_t dwProductVersionMS = 0;
    std::uint32_t dwProductVersionLS = 0;
    std::uint32_t dwFileFlagsMask = 0;
    std::uint32_t dwFileFlags = 0;
    std::uint32_t dwFileOS = 0;
    std::uint32_t dwFileType = 0;
    std::uint32_t dwFileSubtype = 0;
    std::uint32_t dwFileDateMS = 0;
    std::uint32_t dwFileDateLS = 0;
};

inline constexpr std::uint32_t kVersionSignature = 0xFEEF04BD;

// The version block of a program file.
class CModuleVersion : public CFixedFileInfo
{
public:
    CModuleVersion() = default;
    virtual ~CModuleVersion() = default;

    // Reads the version block of the file, or of the running program when
    // `filePath` is null. True when a block with the version signature was
    // read. Only the running program has one on this system.
    bool ReadVersionInfo(const char* filePath = nullptr);

    // The "FileVersion" value of the block read; empty when none was read.
    std::string GetFileVersion() const;

    bool HasVersionBlock() const { return m_hasBlock; }
    std::uint16_t m_language = 0;
    std::uint16_t m_codePage = 0;

private:
    bool m_hasBlock = false;
};
