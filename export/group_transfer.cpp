/*
 * Places the group program's files in the export folder and then writes an index telling which of
 * them succeeded. A failed part becomes a warning and a 0 in the index, and the remaining parts
 * are still written.
 */
#include "export/group_transfer.h"

#include "report/templates/template_file.h"
#include "util/file/copy_via_temp.h"
#include "util/file/sie_file.h"

std::vector<std::string> GroupTransferFileNames()
{
    // Must list every file name written below, since DeleteTaxAndGroupWorkFiles removes the group
    // files by this list.
    return {"Trl2Kon.xse", "Trl2KonBr.bin", "Trl2KonRr.bin", "Trl2KonRrFunk.bin"};
}

CGroupTransferResult WriteGroupTransferFiles(const CGroupTransferInput& input)
{
    CGroupTransferResult result;
    const std::string folder = input.exportFolder;
    // Copied through a temporary file of its own, never through a link
    // planted in the export folder.
    const bool br =
        !input.binFolder.empty() && CopyFileViaTemp(input.binFolder + "Br.bin", folder + "Trl2KonBr.bin", false) == 0;
    if (!br)
        result.warnings.push_back("Export av Balansräkningsmallen till Larnex Vadrik misslyckades.");
    const bool rr =
        !input.binFolder.empty() && CopyFileViaTemp(input.binFolder + "Rr.bin", folder + "Trl2KonRr.bin", false) == 0;
    if (!rr)
        result.warnings.push_back("Export av Resultaträkningsmallen till Larnex Vadrik misslyckades.");
    // Calling an empty std::function would throw, so an unset one counts as a failed write.
    const bool funk = input.writeFunctionRows && input.writeFunctionRows(folder + "Trl2KonRrFunk.bin");
    if (!funk)
        result.warnings.push_back("Export av funktionsindelad Resultaträkning till Larnex Vadrik misslyckades.");
    CSieFile index(true);
    // Without an index the warnings gathered so far are still returned, and `indexWritten` stays
    // false.
    if (!index.OpenWrite(folder + "Trl2Kon.xse"))
        return result;
    bool ok = WriteExportHeader(index, input.header, "TLR2KON", "Överföring från Larnex Tamrell till Larnex Vadrik");
    // The file name is written either way; only the digit tells whether the file is there. A
    // failed income-statement copy gives "RRFIL 0".
    ok = ok && index.WriteItem(br ? "BRFIL 1" : "BRFIL 0", "Trl2KonBr.bin");
    ok = ok && index.WriteItem(rr ? "RRFIL 1" : "RRFIL 0", "Trl2KonRr.bin");
    ok = ok && index.WriteItem(funk ? "RRFUNKFIL 1" : "RRFUNKFIL 0", "Trl2KonRrFunk.bin");
    ok = ok && index.WriteItem("SLUT", std::vector<std::string>{});
    result.indexWritten = ok && index.CloseFile();
    return result;
}
