/*
 * Checks how taxonomy prefixes are stripped from element names and how a row name is turned into
 * the id of its note document.
 */
#include "xbrl/element_names.h"

#include <gtest/gtest.h>

namespace {

TEST(ElementNames, PrefixesAndNoteDocuments)
{
    const std::pair<const char*, const char*> prefixes[] = {
        {"se-gen-base:Nettoomsattning", "Nettoomsattning"},
        {"Nettoomsattning", "Nettoomsattning"},
        {"x se-cd-base:Foo se-comp-base:Bar", "x Foo Bar"}, // anywhere in the text
        {"SE-GEN-BASE:Nettoomsattning", "SE-GEN-BASE:Nettoomsattning"}, // exact case only
        {"se-misc-base:se-bol-base:se-ar-base:A", "A"},
        {"se-gaap-ext:A", "se-gaap-ext:A"},
    };
    for (const auto& [name, stripped] : prefixes)
        EXPECT_EQ(xbrl::WithoutTaxonomyPrefix(name), stripped) << name;

    // The word "abstract" is removed in either case and also from the middle of a name, and "Not"
    // goes in front: "Aabstractb" gives "NotAb".
    EXPECT_EQ(xbrl::NoteDocumentIdOfRow("VarulagerAbstract"), "NotVarulager");
    EXPECT_EQ(xbrl::NoteDocumentIdOfRow("Kassa"), "NotKassa");
    EXPECT_EQ(xbrl::NoteDocumentIdOfRow("Aabstractb"), "NotAb");
}

} // namespace
