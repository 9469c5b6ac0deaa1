#include "app/lifecycle/file_menu.h"

namespace filemenu
{
namespace
{
constexpr const char* kImport = "&Import";
constexpr const char* kExport = "&Export";
constexpr const char* kDelete = "&Ta bort";
} // namespace

const std::vector<SEntry>& Layout()
{
    static const std::vector<SEntry> layout = {
        {33062}, // Nytt tamrell
        {33061}, // Öppna tamrell
        {kCmdSave},
        {0},
        // Balances and data into the closing.
        {33040, kImport},
        {33039, kImport},
        {33153, kImport},
        {33076, kImport},
        {0, kImport},
        {33036, kImport},
        {33093, kImport},
        {33131, kImport},
        // Files out of the closing.
        {33042, kExport},
        {33041, kExport},
        {32886, kExport},
        {32888, kExport},
        {0, kExport},
        {33034, kExport},
        {33049, kExport}, // the menu's adjustment keeps it right before 33035
        {33035, kExport},
        {33037, kExport},
        {33092, kExport},
        {33124, kExport},
        {0, kExport},
        {33044, kExport},
        {33067, kExport}, // stand-alone
        {33090, kExport}, // under the client manager
        {0},
        {33084}, // Skicka tamrell
        {33085}, // Ta emot tamrell
        {33088},
        {0},
        {33056}, // Utskriftscentral
        {23350},
        {57606}, // Skrivarinställningar
        {0},
        {33086}, // Säkerhetskopiera
        {33087},
        {0},
        {33066}, // downloads
        {33096},
        {33095},
        {0},
        {33083, kDelete},
        {33133, kDelete},
        {33123, kDelete},
        {0},
        {33057}, // Programinställningar
        {0},
        {40773}, // Avsluta
    };
    return layout;
}

const char* SubMenuOf(int command)
{
    for (const SEntry& entry : Layout())
        if (entry.command == command && command != 0)
            return entry.subMenu;
    return nullptr;
}
} // namespace filemenu
