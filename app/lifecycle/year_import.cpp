#include "app/lifecycle/year_import.h"

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "accounts/mapping_service.h"
#include "app/lifecycle/year_import_files.h"

namespace yearimport
{
namespace
{
CPDate ParsedDate(const std::string& text)
{
    CPDate date;
    if (text.empty() || !date.Parse(text))
        return CPDate(0, 0, 0);
    return date;
}
} // namespace

startguide::SYearImport FindYearFiles(const std::string& folder, const std::string& start, const std::string& end)
{
    startguide::SYearImport found;
    found.start = start;
    found.end = end;
    found.folder = folder;
    const yearfiles::SYearFiles files = yearfiles::FindYearImportFiles(folder, ParsedDate(start), ParsedDate(end));
    if (!files.sieName.empty())
        found.sieFile = folder + files.sieName;
    if (!files.mappingName.empty())
    {
        // The year's table lies here, outside the mapping folder: the
        // mapping service may read it from the folder searched.
        AllowMappingTableReadsFrom(folder);
        found.mappingFile = folder + files.mappingName;
    }
    found.several = files.several;
    if (!files.badMappingName.empty())
        found.badMappingFile = folder + files.badMappingName;
    return found;
}

bool LoadYearMappingTable(CKontoHanterare* accounts, const std::string& file)
{
    std::string document;
    if (!accounts || file.empty() || !mapping_commands::LoadIKT(GetMappingService(), file, document) ||
        document.empty())
        return false;
    CKopplingsGridData grid(*accounts, nullptr);
    grid.Load(0, true);
    return grid.ApplyCommonTable(document) && grid.SaveToKontoHanterare(true);
}
} // namespace yearimport
