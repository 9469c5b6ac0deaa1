/*
 * Checks that without the client manager the calls of kinds 1 to 5 all return false and give five
 * message boxes, the first naming the program needed.
 */
#include <gtest/gtest.h>

#include "app/lifecycle/client_manager.h"
#include "tests/util/file/scripted_presenter.h"

TEST(ClientManager, WithoutTheProgramEveryCallSaysSo)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    IClientManager& manager = clientmanager::Get();
    EXPECT_FALSE(manager.IsAvailable());
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_FALSE(manager.Call(kind, "TR"));
    ASSERT_EQ(presenter.boxes.size(), 5u);
    EXPECT_EQ(presenter.boxes[0].text, "Funktionen kräver att Larnex Gelvik är installerad.");
}
