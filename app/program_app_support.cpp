/*
 * Splits the settings file's path once into the folder and file name that the overrides hand out,
 * and sets the shared info-area id.
 */
#include "app/program_app_support.h"

#include <filesystem>

#include "closing/settings/app_settings.h"
#include "ui/text/info_text_support.h"

CProgramAppSupport::CProgramAppSupport(const CAppSettings& settings, const std::string& programPath)
    : m_section(settings.GetSection())
{
    const std::filesystem::path ini(settings.GetIniFile());
    m_iniFolder = ini.parent_path().string();
    m_iniFileName = ini.filename().string();
    InitAppSupport(programPath, std::string());
    // The collapsible area that frames the info texts.
    CInfoTextSupport::s_infoAreaId = 9582;
}
