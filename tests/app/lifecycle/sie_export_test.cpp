/*
 * Checks the table of SIE export kinds: a command number leads to a file pattern, a writer kind
 * and a proposed file name.
 */
#include <gtest/gtest.h>

#include "app/lifecycle/sie_export.h"

TEST(SieExport, ProposedNamesAndTexts)
{
    const struct
    {
        int command;
        const char* name;
        const char* pattern;
        int writerKind;
    } cases[] = {{32886, "Tamrell.se", "*.se", 0},
                 {32888, "Testab_2025-12-31.se", "*.se", 1},
                 {33042, "BokOrder_Testab_2025-12-31.si", "*.si", 2}};
    for (const auto& c : cases)
    {
        const sieexport::SExportKind* kind = sieexport::FindExportKind(c.command);
        ASSERT_NE(kind, nullptr) << c.command;
        // The first kind uses neither company nor date in its name; the other two use both.
        EXPECT_EQ(sieexport::ProposedFileName(*kind, "Testab", "2025-12-31"), c.name);
        EXPECT_STREQ(kind->pattern, c.pattern);
        EXPECT_EQ(kind->writerKind, c.writerKind);
    }
    EXPECT_EQ(sieexport::DoneText(*sieexport::FindExportKind(33042)), "Export av Bokföringsorder är klar.");
    // A command that is no export gives null.
    EXPECT_EQ(sieexport::FindExportKind(33040), nullptr);
}
