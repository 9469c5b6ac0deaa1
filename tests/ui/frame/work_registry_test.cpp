/*
 * Registers pages and commands under numeric ids and checks lookup, replacement, the order of the
 * id lists and the enabled state.
 */
#include "ui/frame/work_registry.h"

#include <gtest/gtest.h>

namespace
{
// The registry is one shared instance, so it is emptied before and after each test; otherwise
// registrations would leak between tests.
class WorkRegistryTest : public testing::Test
{
protected:
    void SetUp() override { CWorkRegistry::Get().Clear(); }
    void TearDown() override { CWorkRegistry::Get().Clear(); }
};
} // namespace

TEST_F(WorkRegistryTest, PagesAndCommandsAreFoundByIdAndALaterRegistrationReplaces)
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    int made = 0;
    // Each factory leaves its own number in made, which tells which one was run: 2 means the later
    // registration for 12001 won.
    registry.RegisterPage(12001, [&](const SWorkContext&) { made = 1; return nullptr; });
    registry.RegisterPage(12001, [&](const SWorkContext&) { made = 2; return nullptr; });
    registry.RegisterPage(11002, [&](const SWorkContext&) { made = 3; return nullptr; });
    ASSERT_NE(registry.FindPage(12001), nullptr);
    (*registry.FindPage(12001))(SWorkContext{});
    EXPECT_EQ(made, 2);
    EXPECT_EQ(registry.FindPage(99999), nullptr);
    // The ids come back in ascending order, not in the order of registration.
    EXPECT_EQ(registry.GetPageIds(), (std::vector<int>{11002, 12001}));

    int ran = 0;
    registry.RegisterCommand(33061, [&](const SWorkContext&) { ++ran; });
    registry.RegisterCommand(33040, [&](const SWorkContext&) { ++ran; },
                             [](const SWorkContext& context) { return context.closing != nullptr; });
    ASSERT_NE(registry.FindCommand(33061), nullptr);
    (*registry.FindCommand(33061))(SWorkContext{});
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(registry.IsCommandEnabled(33061, SWorkContext{}));
    // This command has a condition that needs context.closing, which is null in an empty context;
    // 33061 has no condition and counts as enabled.
    EXPECT_FALSE(registry.IsCommandEnabled(33040, SWorkContext{}));
    EXPECT_FALSE(registry.IsCommandEnabled(40000, SWorkContext{})) << "an unregistered command is not enabled";
    EXPECT_EQ(registry.GetCommandIds(), (std::vector<int>{33040, 33061}));
}
