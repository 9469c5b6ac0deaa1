#pragma once

#include <string>

#include "ui/dialog/app_support_ex.h"

class CAppSettings;

// The program's answers to the class library: its settings file and the
// section its settings live in, where the library keeps its own settings
// too (the place of a dialog window from one opening to the next, its
// switches). Made by the start-up; installs itself while it lives.
class CProgramAppSupport : public CAppSupportEx
{
public:
    CProgramAppSupport(const CAppSettings& settings, const std::string& programPath);

    std::string GetIniFolder() const override { return m_iniFolder; }
    std::string GetIniFileName() const override { return m_iniFileName; }
    std::string GetAppName() const override { return m_section; }

private:
    std::string m_iniFolder;
    std::string m_iniFileName;
    std::string m_section;
};
