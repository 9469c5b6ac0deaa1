/*
 * Writes a small ini file for each case and checks which standard name is read from its RekoRex
 * entry: Reko when the entry is missing, empty or spells Reko in either case, otherwise Rex.
 */
#include "report/print/action_list_standard.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace
{
TEST(ActionListStandard, RekoUnlessTheSettingNamesAnotherStandard)
{
    const std::filesystem::path ini =
        std::filesystem::temp_directory_path() / ("action_list_standard_" + std::to_string(getpid()) + ".ini");
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "Reko"}, {"", "Reko"}, {"Reko", "Reko"}, {"REKO", "Reko"}, {"Rex", "Rex"}, {"annat", "Rex"},
    };
    for (const auto& [value, name] : cases)
    {
        {
            // The inner scope closes the stream, so the text is on disk before the name is read.
            std::ofstream out(ini);
            out << "[TRVX Tamrell]\n";
            if (value)
                out << "RekoRex=" << value << "\n";
        }
        EXPECT_EQ(ActionListStandardName(ini.string(), "TRVX Tamrell"), name) << (value ? value : "(missing)");
    }
    std::filesystem::remove(ini);
}
} // namespace
