// Fuzz target of the ini store: any bytes as a settings file. Every section
// and key the file lists must be readable; a value written to one of them
// (or to a new key) must read back as written while every other value stays
// as it was.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "util/file/ini_file.h"
#include "util/value/char_case.h"

namespace
{
struct CValue
{
    std::string section, key, value;
};

// Every read reads the whole file, so only the first values are looked at.
constexpr size_t kValuesChecked = 24;

std::vector<CValue> ReadAll(const std::string& path)
{
    std::vector<CValue> values;
    for (const std::string& section : GetIniSectionNames(path))
        for (const std::string& key : GetIniKeyNames(path, section))
        {
            if (values.size() == kValuesChecked)
                return values;
            const std::optional<std::string> value = ReadIniValue(path, section, key);
            fuzz::Check(value.has_value(), "a listed key is readable");
            values.push_back({section, key, *value});
        }
    return values;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("settings.ini");
    fuzz::WriteFile(path, data, size);

    const std::vector<CValue> before = ReadAll(path);
    CPIniFile file(path.c_str(), before.empty() ? "Fuzz" : before.front().section.c_str());
    file.SetSection(file.GetSection().c_str()); // up to a NUL byte
    file.GetString("Logg", "");
    file.IsLogFelnet();
    GetIniInt(file.GetSection().c_str(), "Port", 7, path.c_str());

    // The value to write: the last bytes of the input up to a line break.
    std::string value(reinterpret_cast<const char*>(data), size);
    value = value.substr(value.find_last_of("\r\n") == std::string::npos ? 0 : value.find_last_of("\r\n") + 1);
    value = value.substr(0, value.find('\0'));
    if (value.size() > 40)
        value.erase(0, value.size() - 40);
    // A key of the file (the input's first byte picks it) or a new one.
    CValue target{file.GetSection(), "FuzzKey", value};
    if (!before.empty() && size > 0 && data[0] % 4 != 0)
    {
        const CValue& chosen = before[data[0] % before.size()];
        // Names with a NUL byte cannot go through the char* interface.
        if (chosen.section.find('\0') == std::string::npos && chosen.key.find('\0') == std::string::npos)
            target = {chosen.section, chosen.key, value};
    }
    if (target.section.find('\0') != std::string::npos)
        target.section = "Fuzz";
    // What the writer refuses: names that would not read back as written.
    auto writableName = [](const std::string& name, const char* forbidden) {
        auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
        return !name.empty() && name.find_first_of(forbidden) == std::string::npos && !blank(name.front()) &&
               !blank(name.back());
    };
    const bool writable = writableName(target.section, "\r\n]") && writableName(target.key, "=\r\n[") &&
                          target.key[0] != ';' && target.key[0] != '#';
    const bool written = IniWriteString(target.section.c_str(), target.key.c_str(), value.c_str(), path.c_str());
    fuzz::Check(written == writable, "a value is written exactly when section and key can hold it");
    if (written)
    {
        const std::optional<std::string> back = ReadIniValue(path, target.section, target.key);
        fuzz::Check(back && *back == value, "a written value reads back");
        for (const CValue& old : before)
        {
            if (TextEqualsNoCase(old.section, target.section) && TextEqualsNoCase(old.key, target.key))
                continue;
            fuzz::Check(ReadIniValue(path, old.section, old.key) == old.value, "other values stay as they were");
        }
    }
    IniDeleteSection(path.c_str(), target.section.c_str());
    return 0;
}
