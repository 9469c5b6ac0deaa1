#include <gtest/gtest.h>

#include "report/view/modal_preview_dlg.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
TEST(ModalPreviewDlg, AsksBeforePrintingMoreThanAHundredPages)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    auto job = std::make_unique<CPrintHandler>();
    CModalPreviewDlg dialog(nullptr, std::move(job));
    EXPECT_TRUE(dialog.ConfirmPrint(100));
    EXPECT_TRUE(presenter.boxes.empty());
    presenter.answers = {2};
    EXPECT_FALSE(dialog.ConfirmPrint(101));
    presenter.answers = {1};
    EXPECT_TRUE(dialog.ConfirmPrint(250));
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "Utskriften inneh\xC3\xA5ller 101 sidor. Vill du forts\xC3\xA4tta?");
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"OK", "Avbryt"}));
    EXPECT_EQ(presenter.boxes[0].defaultButton, 2);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "F\xC3\xB6rhandsgranskning");
}

TEST(ModalPreviewDlg, WidthFollowsTheScreen)
{
    const std::pair<int, int> cases[] = {{800, 800}, {1024, 800}, {1025, 900}, {1152, 900}, {1153, 1200}, {1600, 1200}};
    for (const auto& [screen, width] : cases)
        EXPECT_EQ(CModalPreviewDlg::WidthForScreen(screen), width) << screen;
}
} // namespace
