#pragma once

#include <optional>
#include <string>
#include <vector>

// Settings files in the classic ini form:
//   [Section]
//   Key=Value
// Section and key names compare without case; the first matching section and,
// in it, the first matching key count. Blanks around names and values are
// trimmed, and one pair of quotes (" or ') around a value is removed. Lines
// starting with ';' or '#' are comments. Files are UTF-8.
//
// A relative file name means a file in the program's settings folder
// ($XDG_CONFIG_HOME/tamrell2025/). Every read reads the file; every change
// rewrites it through a temporary file in the same folder, flushed and renamed
// over the old one, so a failed write leaves the old file as it was.

// The full path a file name stands for.
std::string ResolveIniPath(const std::string& fileName);

// True when a link stands at `path` or on its way down from the settings
// folder (that folder included): nothing is written there, and the user is
// told, and the log says so, once per link and run.
bool RefusedAsSettingsLink(const std::string& path);

// The value, or nullopt when the file, section or key is missing.
std::optional<std::string> ReadIniValue(const std::string& file, const std::string& section,
                                        const std::string& key);
// Names in file order (first occurrence); empty when the file is missing.
std::vector<std::string> GetIniSectionNames(const std::string& file);
std::vector<std::string> GetIniKeyNames(const std::string& file, const std::string& section);

// The value, or the default when absent. A null default gives the empty text
// without reading; so does an empty or null file name.
std::string GetIniString(const char* section, const char* key, const char* defaultValue,
                         const char* file);
// The leading decimal integer of the value (0 when it has none); the default
// when the key is absent.
int GetIniInt(const char* section, const char* key, int defaultValue, const char* file);
// Writing: false when an argument is null or empty where needed, when the
// value holds a line break, when a name could not be read back as written
// (a section name with a line break or ']', a key with a line break, '=' or
// '[' or starting with ';' or '#', either with a blank at an end), or when
// the file could not be written.
bool IniWriteString(const char* section, const char* key, const char* value, const char* file);
bool IniWriteInt(const char* section, const char* key, int value, const char* file);
bool IniWriteLogg(const char* section, bool on, const char* file);
bool IniDeleteSection(const char* file, const char* section);
bool IniDeleteKey(const char* section, const char* key, const char* file);
// Changes are on disk when the write returns; kept for callers that flush.
void IniFlush(const char* file);
// "LogFelnet" with the caller's default (0 without a file).
int IniGetLogFelnet(const char* section, int defaultValue, const char* file);
bool IniIsLogFelnet(const char* section, const char* file);

// One file and one section.
class CPIniFile
{
public:
    CPIniFile() = default;
    CPIniFile(const char* fileName, const char* section);
    virtual ~CPIniFile() = default;

    void SetFileName(const char* fileName) { m_fileName = fileName ? fileName : ""; }
    void SetSection(const char* section) { m_section = section ? section : ""; }
    const std::string& GetFileName() const { return m_fileName; }
    const std::string& GetSection() const { return m_section; }

    bool WriteString(const char* key, const char* value);
    bool WriteInt(const char* key, int value);
    bool WriteLogg(bool on);
    std::string GetString(const char* key, const char* defaultValue) const;
    // Web-service error logging; off unless the key says otherwise.
    int GetLogFelnet() const;
    bool IsLogFelnet() const;
    void DeleteSection();
    void Flush() {}

    // Reads the key here; when it is absent here but present in the
    // application's own settings file (see CAppSupport), moves it over: written
    // here, then deleted there. Empty text when absent in both.
    std::string GetStringMigrated(const char* key);
    int GetIntMigrated(const char* key, int defaultValue);
    bool GetBoolMigrated(const char* key, bool defaultValue);

private:
    const char* File() const { return m_fileName.empty() ? nullptr : m_fileName.c_str(); }
    const char* Section() const { return m_section.c_str(); }

    std::string m_fileName;
    std::string m_section;
};
