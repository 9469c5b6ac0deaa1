/*
 * Loads the group code file and looks up a row code for a document and element pair, first through
 * GetRowCode and then through the k3codes command. Built-in exceptions are consulted before the
 * file and can supply a code or suppress one. An unknown pair gives an empty code, not an error.
 */
#include "xbrl/tools/k3_group_codes.h"

#include <gtest/gtest.h>

#include "xbrl/tools/xbrl_tool_run.h"

namespace {

using namespace xbrl::tools;

TEST(K3GroupCodes, ExceptionsBeforeTheFile)
{
    CK3GroupCodes codes;
    std::string error;
    ASSERT_TRUE(codes.Load(TAMRELL_TEST_DATA_DIR "/xbrl/k3/Digital_AR_K3_Koncern.txt", error)) << error;
    struct SCase
    {
        const char* document;
        const char* element;
        const char* code;
    };
    // The overview "Flerarsoversikt" suppresses the employee code that another document gets for
    // the same element. Likewise the dividend element has the code "FilensKod" from the file
    // except in cash flow documents.
    const SCase cases[] = {
        {"KassaflodesanalysAbstract", "UtbetaldUtdelningKassaflode", "KFAUtdMAkt"},
        {"kassaflodesanalysindirektabstract", "utbetaldutdelningkassaflode", "KFAUtdMAkt"}, // exceptions: any case
        {"NotAnnat", "UtbetaldUtdelningKassaflode", "FilensKod"},
        {"NotAnnat", "utbetaldutdelningkassaflode", ""}, // the file's names: exact case
        {"Flerarsoversikt", "MedelantaletAnstallda", ""},
        {"NotMedelantaletAnstallda", "MedelantaletAnstallda", "MedAnst"},
        {"NotAnnat", "KassaBank", "KB2"}, // the later line wins
        {"NotAnnat", "EndastNamn", ""},
        {"NotAvNedskrivningarMateriellaImmateriellaAnlaggningstillgangar",
         "GoodwillForandringNedskrivningarAterfordaNedskrivningar", "ÅNedskrGW"},
        {"NotAnnat", "Okand", ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(codes.GetRowCode(c.document, c.element), c.code) << c.document << " " << c.element;

    // A folder without the code file ends the run with status 1 and a message naming the path.
    std::string out, err;
    EXPECT_EQ(RunXbrlTool({"k3codes", "-d", "Flerarsoversikt", "/nonexistent", "A"}, out, err), 1);
    EXPECT_EQ(err, "Kan inte läsa '/nonexistent/Digital_AR_K3_Koncern.txt'.\n");
    // An element without a code still gets its line: name, tab, nothing.
    ASSERT_EQ(RunXbrlTool({"k3codes", "-d", "NotX", TAMRELL_TEST_DATA_DIR "/xbrl/k3", "KassaBank", "Okand"}, out, err), 0);
    EXPECT_EQ(out, "KassaBank\tKB2\nOkand\t\n");
}

} // namespace
