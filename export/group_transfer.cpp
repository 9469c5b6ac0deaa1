#include "export/group_transfer.h"

#include <filesystem>
#include <system_error>

#include "report/templates/template_file.h"
#include "util/file/sie_file.h"

namespace {

// A byte copy through a temporary file beside the target.
bool CopyViaTemp(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error))
        return false;
    const std::string temp = to + ".tmp";
    std::filesystem::copy_file(from, temp, std::filesystem::copy_options::overwrite_existing, error);
    if (!error)
        std::filesystem::rename(temp, to, error);
    if (error)
        std::filesystem::remove(temp, error);
    return !error && std::filesystem::is_regular_file(to, error);
}

} // namespace

std::vector<std::string> GroupTransferFileNames()
{
    return {"Trl2Kon.xse", "Trl2KonBr.bin", "Trl2KonRr.bin", "Trl2KonRrFunk.bin"};
}

CGroupTransferResult WriteGroupTransferFiles(const CGroupTransferInput& input)
{
    CGroupTransferResult result;
    const std::string folder = input.exportFolder;
    const bool br = !input.binFolder.empty() && CopyViaTemp(input.binFolder + "Br.bin", folder + "Trl2KonBr.bin");
    if (!br)
        result.warnings.push_back("Export av Balansräkningsmallen till Larnex Vadrik misslyckades.");
    const bool rr = !input.binFolder.empty() && CopyViaTemp(input.binFolder + "Rr.bin", folder + "Trl2KonRr.bin");
    if (!rr)
        result.warnings.push_back("Export av Resultaträkningsmallen till Larnex Vadrik misslyckades.");
    const bool funk = input.writeFunctionRows && input.writeFunctionRows(folder + "Trl2KonRrFunk.bin");
    if (!funk)
        result.warnings.push_back("Export av funktionsindelad Resultaträkning till Larnex Vadrik misslyckades.");
    CSieFile index(true);
    if (!index.OpenWrite(folder + "Trl2Kon.xse"))
        return result;
    bool ok = WriteExportHeader(index, input.header, "TLR2KON", "Överföring från Larnex Tamrell till Larnex Vadrik");
    ok = ok && index.WriteItem(br ? "BRFIL 1" : "BRFIL 0", "Trl2KonBr.bin");
    ok = ok && index.WriteItem(rr ? "RRFIL 1" : "RRFIL 0", "Trl2KonRr.bin");
    ok = ok && index.WriteItem(funk ? "RRFUNKFIL 1" : "RRFUNKFIL 0", "Trl2KonRrFunk.bin");
    ok = ok && index.WriteItem("SLUT", std::vector<std::string>{});
    result.indexWritten = ok && index.CloseFile();
    return result;
}
