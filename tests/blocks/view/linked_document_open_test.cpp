// Opening a linked document from the appendix tree: a file that is gone is
// named with its whole path, an unsafe name is refused as before.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/view/blocks_work.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

TEST(LinkedDocumentOpen, AMissingFileIsNamedWithItsPath)
{
    const fs::path root = fs::temp_directory_path() / ("linked_open_test_" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path bin = root / "closing" / "bin";
    fs::create_directories(bin / "LinkedDoc");
    SetLinkedDocBinFolder([bin] { return bin.string(); });
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};

    CBlkLinkBilaga missing;
    missing.SetFileName("Avtal.pdf");
    const std::string path = missing.GetDocumentPath();
    ASSERT_FALSE(path.empty());
    EXPECT_FALSE(OpenLinkedDocument(missing));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Misslyckades med att öppna filen " + path);

    // A name that leads out of the folder is refused without naming a path.
    presenter.boxes.clear();
    CBlkLinkBilaga outside;
    outside.SetFileName("../Avtal.pdf");
    EXPECT_FALSE(OpenLinkedDocument(outside));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text.rfind("Dokumentet kan inte öppnas", 0), 0u) << presenter.boxes[0].text;

    SetLinkedDocBinFolder(nullptr);
    fs::remove_all(root);
}
