#include <gtest/gtest.h>

#include "blocks/routines/proposal_text.h"

// The closing transaction's text made from an appendix heading: the words
// that only name the kind of document go where they stand as whole words.
TEST(ProposalText, DropsTheDocumentWordsThatStandAlone)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Kundfordringar specifikation", "Kundfordringar"},
        {"SPECIFIKATION", ""},
        {"Specifikation kassa", "Kassa"},
        {"Inventarier efter anskaffningsdatum", "Inventarier"},
        {"Varulager spec, brutet år", "Varulager"},
        {"Avstämning skattekonto", "Skattekonto"},
        // Each word is looked for again after it was taken out.
        {"Övriga fordringar spec spec", "Övriga fordringar"},
        // Part of a longer word: kept, and not looked for further on.
        {"Specifikationer lager", "Specifikationer lager"},
        {"Bankspec specifikation", "Bankspec"},
        {"Leverantörsskulder sammanställning", "Leverantörsskulder"},
        {"", ""},
    };
    for (const auto& [heading, text] : cases)
        EXPECT_EQ(MakeProposalText(heading), text) << heading;
}
