/*
 * Checks how a selection model keeps a typed number, a typed name and the chosen line in step.
 * Typing either text looks for a line and fills in the other text, choosing a line fills in both,
 * and whether the choice may be confirmed is decided apart from whether a line is selected.
 * Model() supplies four lines, so a selection is an index from 0 to 3, or -1 when nothing matches.
 */
#include "accounts/konto_select.h"

#include <gtest/gtest.h>

namespace
{
CKontoSelectModel Model(bool readOnly = false)
{
    CKontoSelectModel model;
    model.SetLines({"1910 Kassa", "1930 Företagskonto", "19301 Bank två", "2440 Leverantörsskulder"});
    model.SetReadOnly(readOnly);
    return model;
}

TEST(KontoSelectTest, TypingANumber)
{
    // The digits 1930 also begin 19301, yet typing 1930 selects index 1 and typing 19301 moves on
    // to index 2.
    struct
    {
        const char* typed;
        int selected;
        const char* name;
        bool confirm;
    } cases[] = {
        {"193", 1, "Företagskonto", false}, // three characters: not yet
        {"1930", 1, "Företagskonto", true},
        {"19301", 2, "Bank två", false},     // five characters typed
        {"193011", -1, "", false},
        {"5", -1, "", false},
    };
    for (const auto& c : cases)
    {
        // A fresh model for each case, so that no selection carries over from the case before.
        CKontoSelectModel model = Model();
        model.TypeNumber(c.typed);
        EXPECT_EQ(model.GetSelected(), c.selected) << c.typed;
        EXPECT_EQ(model.GetNameText(), c.name) << c.typed;
        EXPECT_EQ(model.CanConfirm(), c.confirm) << c.typed;
    }
}

TEST(KontoSelectTest, TypingANameAndChoosingALine)
{
    CKontoSelectModel model = Model();
    model.TypeName("LEVERANTÖR");
    EXPECT_EQ(model.GetSelected(), 3);
    EXPECT_EQ(model.GetNumberText(), "2440");
    EXPECT_TRUE(model.CanConfirm());
    model.TypeName("finns inte");
    EXPECT_EQ(model.GetSelected(), -1);
    EXPECT_EQ(model.GetNumberText(), "");
    EXPECT_FALSE(model.CanConfirm());

    // A five-digit account chosen with the mouse may be confirmed.
    model.ChooseLine(2);
    EXPECT_EQ(model.GetNumberText(), "19301");
    EXPECT_EQ(model.GetNameText(), "Bank två");
    EXPECT_TRUE(model.CanConfirm());

    CKontoSelectModel locked = Model(true);
    locked.ChooseLine(1);
    EXPECT_FALSE(locked.CanConfirm());
    locked.TypeNumber("1930");
    EXPECT_FALSE(locked.CanConfirm());
}
}
