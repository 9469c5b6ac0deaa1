// The embedded-object appendices without their programs: compound files
// read from their published layout, the items of "BlkOLE.bin" read and
// written, their contents taken out as files, and the file saved in one step.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "blocks/ole/blk_ole_file.h"
#include "blocks/ole/compound_file.h"
#include "blocks/ole/ole_content.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ole/cfb_builder.h"

namespace
{
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Copies the characters without a terminating zero. A literal passed in would end at its first
// zero byte, because it goes through std::string.
Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Makes data in which misplaced sectors show. i * 7 alone repeats every 256 bytes and would make
// all 512-byte sectors equal; i / 251 shifts them apart, so that byte 0 is 0 and byte 512 is 2.
Bytes Pattern(std::size_t size)
{
    Bytes out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
    return out;
}

// Appends the lowest byte first, whatever the byte order of the machine: 0x01020304 becomes 04 03
// 02 01.
void Le32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// The packaged-file stream of a file named `label` with `data`.
Bytes NativeStream(const std::string& label, const Bytes& data)
{
    Bytes body{0x02, 0x00};
    body.insert(body.end(), label.begin(), label.end());
    body.push_back(0);
    const std::string path = "C:\\Users\\anna\\" + label;
    body.insert(body.end(), path.begin(), path.end());
    body.push_back(0);
    body.insert(body.end(), {0x00, 0x00, 0x03, 0x00});
    const std::string temp = "C:\\Temp\\" + label;
    // This length counts the terminating zero: for "Kvitto.PDF" the path has 8 + 10 = 18
    // characters and the field holds 19. The label and the first path have no length and end at
    // their zero.
    Le32(body, static_cast<std::uint32_t>(temp.size() + 1));
    // Byte by byte: GCC 12 misreads the bounds of a range insert here.
    for (const char c : temp)
        body.push_back(static_cast<std::uint8_t>(c));
    body.push_back(0);
    Le32(body, static_cast<std::uint32_t>(data.size()));
    for (const auto byte : data)
        body.push_back(byte);
    Bytes stream;
    // The leading length counts the body only, not its own four bytes, so the body has to be
    // complete before it is written.
    Le32(stream, static_cast<std::uint32_t>(body.size()));
    for (const auto byte : body)
        stream.push_back(byte);
    return stream;
}

// A file that cannot be opened gives an empty result, the same as an empty file.
Bytes ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(CompoundFile, StreamsInTheMiniStreamAndInSectors)
{
    const Bytes small = Text("Kvitto nr 17");
    const Bytes big = Pattern(9000);
    // The 12 bytes of the first stream go into the mini stream, the 9000 of the second into
    // ordinary sectors. The name literal is split after \x01 because the C that follows is a hex
    // digit and would be read as part of the escape.
    const Bytes image = cfbtest::Build({{"\x01" "CompObj", small}, {"Workbook", big}, {"Tom", {}}});
    CCompoundFile file;
    ASSERT_TRUE(file.Open(image));
    const int compObj = file.Find("\x01" "compobj"); // names without regard to case
    const int workbook = file.Find("Workbook");
    // Entry 0 is the root and -1 means not found, so a real stream has to be above 0.
    ASSERT_GT(compObj, 0);
    ASSERT_GT(workbook, 0);
    EXPECT_EQ(file.Find("Saknas"), -1);
    Bytes out;
    ASSERT_TRUE(file.ReadStream(compObj, out));
    EXPECT_EQ(out, small);
    ASSERT_TRUE(file.ReadStream(workbook, out));
    EXPECT_EQ(out, big);
    // out still holds the 9000 bytes of the workbook, so this also shows that reading an empty
    // stream clears it.
    ASSERT_TRUE(file.ReadStream(file.Find("Tom"), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(file.ReadStream(0, out)) << "the root is no stream";
}

// Each case damages a copy of an image that is otherwise valid, so only that one change can cause
// the refusal.
TEST(CompoundFile, DamagedImagesAreRefused)
{
    const Bytes image = cfbtest::Build({{"Workbook", Pattern(5000)}});
    CCompoundFile file;
    Bytes bad = image;
    bad[0] = 0;
    EXPECT_FALSE(file.Open(bad)) << "signature";
    EXPECT_FALSE(file.Open(Bytes(image.begin(), image.begin() + 300))) << "shorter than a header";
    bad = image;
    bad[0x1E] = 10;
    EXPECT_FALSE(file.Open(bad)) << "sector size";

    // The stream's chain loops back on its own first sector: unreadable,
    // not endless. The allocation table is sector 0, the stream's first
    // sector follows the table and the directory (sectors 0 and 1).
    bad = image;
    // The table starts at byte 512, after the header, with 4 bytes per entry. Entry 2 belongs to
    // the stream's first sector, and the value 2 makes that sector its own successor. Open still
    // succeeds; the loop is met only when the stream is read.
    cfbtest::Put32(bad, 512 + 2 * 4, 2);
    ASSERT_TRUE(file.Open(bad));
    Bytes out;
    EXPECT_FALSE(file.ReadStream(file.Find("Workbook"), out));

    // Cut in the middle of the stream.
    ASSERT_TRUE(file.Open(Bytes(image.begin(), image.end() - 2048)));
    EXPECT_FALSE(file.ReadStream(file.Find("Workbook"), out));

    // A directory whose sibling points back at itself.
    bad = image;
    // The directory is sector 1 and starts at byte 1024; its entries are 128 bytes each, so this
    // is the sibling field of entry 1, set to 1. Here Open itself must refuse, unlike with the
    // looping stream above.
    cfbtest::Put32(bad, 2 * 512 + 128 + 0x48, 1);
    EXPECT_FALSE(file.Open(bad));
}

TEST(OleContent, WhatTheStorageHoldsBecomesAFile)
{
    COleContent content;
    const Bytes pdf = Text("%PDF-1.4\n1 0 obj <<>> endobj\ntrailer\n%%EOF\n");
    ASSERT_TRUE(ExtractOleContent(cfbtest::Build({{"\x01Ole10Native", NativeStream("Kvitto.PDF", pdf)}}), content));
    // The extension comes out in lower case while the label keeps its spelling.
    EXPECT_EQ(content.extension, "pdf");
    EXPECT_EQ(content.label, "Kvitto.PDF");
    EXPECT_EQ(content.data, pdf);

    // No real archive, just the signature and some part names, so docx has to be recognised from
    // these bytes without unpacking anything.
    Bytes zip = Text("PK\x03\x04");
    const Bytes rest = Text("....[Content_Types].xml....word/document.xml....");
    zip.insert(zip.end(), rest.begin(), rest.end());
    ASSERT_TRUE(ExtractOleContent(cfbtest::Build({{"Package", zip}}), content));
    EXPECT_EQ(content.extension, "docx");
    EXPECT_EQ(content.data, zip);

    const Bytes workbook = cfbtest::Build({{"Workbook", Pattern(4200)}, {"\x01" "CompObj", Text("x")}});
    ASSERT_TRUE(ExtractOleContent(workbook, content));
    EXPECT_EQ(content.extension, "xls");
    EXPECT_EQ(content.data, workbook) << "an older office document is the storage itself";

    // This stream carries no file name, so unlike in the first case the extension cannot come from
    // a label.
    ASSERT_TRUE(ExtractOleContent(cfbtest::Build({{"CONTENTS", pdf}}), content));
    EXPECT_EQ(content.extension, "pdf");

    // Nothing to take out, a damaged packaged file, no compound file.
    EXPECT_FALSE(ExtractOleContent(cfbtest::Build({{"Annat", Text("data")}}), content));
    Bytes cut = NativeStream("Kvitto.pdf", pdf);
    cut.erase(cut.end() - 10, cut.end());
    // The leading length now claims 2147483647 bytes where a few hundred at most follow. The value
    // is positive even as a signed number, so only a comparison with the real size can catch it.
    cfbtest::Put32(cut, 0, 0x7FFFFFFF);
    EXPECT_FALSE(ExtractOleContent(cfbtest::Build({{"\x01Ole10Native", cut}}), content));
    EXPECT_FALSE(ExtractOleContent(Text("not a storage"), content));
}

TEST(OleContent, FallbackText)
{
    EXPECT_EQ(OleFallbackText("Kassa"), "OLE-bilagan 'Kassa' kunde inte förhandsgranskas.");
    // Without a name the quotes and the extra space go too.
    EXPECT_EQ(OleFallbackText(""), "OLE-bilagan kunde inte förhandsgranskas.");
}

TEST(OleItems, TheFileLayout)
{
    // Even without items the count is written, as four zero bytes.
    EXPECT_EQ(WriteOleItems({}), (Bytes{0, 0, 0, 0}));

    COleItemImage first;
    first.itemNumber = 3;
    first.adviseAspect = 1;
    first.monikerFlag = 0;
    first.drawAspect = 1;
    first.storage = {0xAA, 0xBB};
    first.appendixId = 17;
    COleItemImage empty; // no object: neither counted nor written
    empty.appendixId = 18;
    COleItemImage second = first;
    second.itemNumber = 4;
    second.storage = {0xCC};
    second.appendixId = 19;
    const Bytes image = WriteOleItems({first, empty, second});
    // The count is 2 although three items are passed in, as the empty one is left out. The 14 is
    // the length of the class name that follows.
    Bytes expected{2, 0, 0, 0, 0xFF, 0xFF, 0, 0, 14, 0};
    const std::string name = "COLEExCntrItem";
    expected.insert(expected.end(), name.begin(), name.end());
    for (int v : {0, 1, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0xAA, 0xBB, 17, 0, 0, 0})
        expected.push_back(static_cast<std::uint8_t>(v));
    // The class name is written once. The second item has the two bytes 0x01 0x80 in its place,
    // and then the same fields in the same order as the first.
    for (int v : {0x01, 0x80, 0, 1, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0xCC, 19, 0, 0, 0})
        expected.push_back(static_cast<std::uint8_t>(v));
    EXPECT_EQ(image, expected);

    std::vector<COleItemImage> items;
    std::string error;
    ASSERT_TRUE(ReadOleItems(image, items, &error)) << error;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].appendixId, 17u);
    EXPECT_EQ(items[0].storage, (Bytes{0xAA, 0xBB}));
    EXPECT_EQ(items[1].itemNumber, 4u);
    EXPECT_EQ(items[1].appendixId, 19u);
}

TEST(OleItems, DamagedFilesAreRefusedWithTheItemsBefore)
{
    COleItemImage item;
    item.storage = {1, 2, 3};
    item.appendixId = 5;
    const Bytes good = WriteOleItems({item, item});
    std::vector<COleItemImage> items;
    std::string error;
    struct Case
    {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        std::size_t keptItems;
    };
    // Offset 24 is the first byte after the 10 leading bytes and the 14 of the class name. Offset
    // 3 is the high byte of the count, so 2 items become 0x10000002. The third case follows one
    // that kept an item and expects none, so ReadOleItems has to empty the list itself.
    const Case cases[] = {
        {"format tag other than 256", 24, 0x02, 0},
        {"second item names a new class", 54, 0xFF, 1},
        {"count beyond the file", 3, 0x10, 0},
    };
    for (const Case& c : cases)
    {
        Bytes bad = good;
        bad[c.at] = c.value;
        EXPECT_FALSE(ReadOleItems(bad, items, &error)) << c.what;
        EXPECT_EQ(items.size(), c.keptItems) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // The last five bytes are the second item's appendix number and one byte of its storage, so
    // only the first item is complete and kept.
    EXPECT_FALSE(ReadOleItems(Bytes(good.begin(), good.end() - 5), items, &error));
    EXPECT_EQ(items.size(), 1u);
    // A storage size larger than the rest of the file.
    Bytes huge = good;
    cfbtest::Put32(huge, 44, 0xFFFFFFF0);
    EXPECT_FALSE(ReadOleItems(huge, items, &error));
}

// Gives each test a folder of its own, named after the process id, with an old file in it and a
// handler holding one unsaved item. The presenter collects message boxes for the tests to read and
// is declared before scoped, which keeps a pointer to it.
class OleSaveTest : public ::testing::Test
{
protected:
    OleSaveTest() : folder(fs::temp_directory_path() / ("ole_save_" + std::to_string(getpid())))
    {
        fs::create_directories(folder);
        std::ofstream(folder / kOleFileName, std::ios::binary) << "old";
        COleItemImage item;
        item.storage = {9, 8, 7};
        item.appendixId = 33;
        handler.NewDocument();
        handler.AddItem(item);
    }
    ~OleSaveTest() override { fs::remove_all(folder); }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    fs::path folder;
    COleHandler handler;
};

TEST_F(OleSaveTest, TheNewFileReplacesTheOldInOneStep)
{
    EXPECT_TRUE(handler.IsModified());
    ASSERT_TRUE(handler.Save(folder.string()));
    EXPECT_FALSE(fs::exists(folder / kOleTempFileName));
    EXPECT_EQ(ReadAll(folder / kOleFileName), WriteOleItems(handler.Items()));
    EXPECT_FALSE(handler.IsModified());

    // A second handler reads the folder, so the item found can only have come through the file.
    COleHandler reread;
    reread.NewDocument();
    ASSERT_TRUE(reread.Load(folder.string()));
    ASSERT_NE(reread.FindItem(33), nullptr);
    EXPECT_EQ(reread.FindItem(33)->storage, (Bytes{9, 8, 7}));
    EXPECT_TRUE(reread.DeleteItem(33));
    EXPECT_FALSE(reread.HasItems());
    EXPECT_FALSE(reread.Load((folder / "saknas").string()));
}

TEST_F(OleSaveTest, AFailedWriteIsRetriedOrLeavesTheOldFile)
{
    // The temporary file leads to a device that is always full.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // The link can be opened, but writing through it fails for lack of space, so the failure comes
    // during the write and not when the file is created.
    fs::create_symlink("/dev/full", folder / kOleTempFileName);
    int asked = 0;
    // Returning true asks for another try. That try succeeds only if the link is gone by then;
    // otherwise it would lead to the full device again and asked would pass 1.
    ASSERT_TRUE(handler.Save(folder.string(), [&](const std::string& message) {
        ++asked;
        EXPECT_NE(message.find("Ett fel uppstod då OLE-bilagorna skulle sparas."), std::string::npos);
        return true;
    }));
    EXPECT_EQ(asked, 1) << "the second try writes a file of its own";
    EXPECT_EQ(ReadAll(folder / kOleFileName), WriteOleItems(handler.Items()));

    // Cancel: the closing's save goes on, the old file stays.
    std::ofstream(folder / kOleFileName, std::ios::binary) << "old";
    // The link has to be made anew, which works only because the save before left nothing under
    // the temporary name: create_symlink throws if the path exists.
    fs::create_symlink("/dev/full", folder / kOleTempFileName);
    // Returning false gives up on the file, yet Save reports true so that the caller carries on.
    EXPECT_TRUE(handler.Save(folder.string(), [](const std::string&) { return false; }));
    EXPECT_EQ(ReadAll(folder / kOleFileName), Text("old"));
    // symlink_status looks at the link itself, so a leftover link would be noticed whatever it
    // leads to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / kOleTempFileName)));

    // Without anybody to ask: reported, false, the old file stays.
    fs::create_symlink("/dev/full", folder / kOleTempFileName);
    EXPECT_FALSE(handler.Save(folder.string()));
    EXPECT_EQ(ReadAll(folder / kOleFileName), Text("old"));
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_NE(presenter.boxes.back().text.find("Kan ej spara OLE-fil"), std::string::npos) << presenter.boxes.back().text;
}

TEST_F(OleSaveTest, AFolderThatCannotTakeTheFileIsReported)
{
    const fs::path missing = folder / "finns inte";
    EXPECT_FALSE(handler.Save(missing.string()));
    ASSERT_FALSE(presenter.boxes.empty());
    // The message names the final file, not the temporary one.
    EXPECT_EQ(presenter.boxes.back().text, "Kan ej skapa '" + (missing / kOleFileName).string() + "' för att spara OLE-bilagor.");
}
} // namespace
