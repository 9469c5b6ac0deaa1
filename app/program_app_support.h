#pragma once

#include <string>
#include <vector>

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
    // The info controls of the dialogs (2852 the main one) and the info-text
    // resource: 1000 of the custom type 257.
    std::vector<int> GetInfoTextCtrlIds() const override { return {2852, 9576, 9577, 9578, 9579, 9580, 9581}; }
    void GetInfoTextResource(int& id, int& type) const override
    {
        id = 1000;
        type = 257;
    }

private:
    std::string m_iniFolder;
    std::string m_iniFileName;
    std::string m_section;
};
