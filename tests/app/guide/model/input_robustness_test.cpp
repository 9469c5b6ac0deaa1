// Damaged input for the readers of the guide: the seed files and a fixed
// series of mutations of them (byte flips, cuts, inserted separators) must
// read without a crash and keep their promises: a failed read of the
// standard texts keeps the table, a month text reads back unchanged once
// written, and an accepted received closing stays inside the data folder.

#include "company/exchange_service.h"
#include "blocks/routines/fora_grid_data.h"
#include "report/editor/mall_texts.h"
#include "company/received_closing.h"
#include "util/value/date.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

std::vector<std::string> Seeds(const std::string& folder)
{
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TAMRELL_TEST_DATA_DIR) + "/" + folder))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

// The seeds and `count` mutations of them, the same on every run.
std::vector<std::string> Inputs(const std::string& folder, int count)
{
    std::vector<std::string> inputs = Seeds(folder);
    const size_t seedCount = inputs.size();
    std::mt19937 random(12345);
    const char specials[] = {'\t', '\n', '\r', '\0', ' ', '#', '-', '/', '.', '\\', '\xff', '\xc3'};
    for (int i = 0; i < count && seedCount; ++i)
    {
        std::string text = inputs[random() % seedCount];
        switch (random() % 4)
        {
        case 0:
            if (!text.empty())
                text[random() % text.size()] = static_cast<char>(random() % 256);
            break;
        case 1:
            text.resize(text.empty() ? 0 : random() % text.size());
            break;
        case 2:
            text.insert(text.empty() ? 0 : random() % text.size(), 1, specials[random() % sizeof specials]);
            break;
        default:
            text += text.substr(0, random() % (text.size() + 1));
            break;
        }
        inputs.push_back(text);
    }
    return inputs;
}

} // namespace

TEST(GuideInputRobustness, StandardTextFile)
{
    for (const std::string& bytes : Inputs("app/guide/mall_corpus", 3000))
    {
        CMallTexts texts;
        ASSERT_TRUE(texts.LoadText("A\tB\tC\tD\n", "seed"));
        std::string error, text, meaning;
        if (!texts.LoadText(bytes, "k3malltexts.mal", &error))
        {
            EXPECT_NE(error.find("k3malltexts.mal"), std::string::npos);
            EXPECT_TRUE(texts.Lookup("A", "B", text, meaning));
            EXPECT_EQ(text, "C");
        }
    }
}

TEST(GuideInputRobustness, MonthText)
{
    for (const std::string& text : Inputs("app/guide/month_corpus", 3000))
    {
        CForaGridData grid;
        grid.Parse(text, CPDate(2024, 7, 1), CPDate(2025, 12, 31));
        ASSERT_EQ(grid.GetMonthCount(), 16);
        const std::string written = grid.Format();
        CForaGridData again;
        again.Parse(written, CPDate(2024, 7, 1), CPDate(2025, 12, 31));
        EXPECT_EQ(again.Format(), written);
    }
}

TEST(GuideInputRobustness, ReceivedClosing)
{
    for (const std::string& bytes : Inputs("app/guide/received_corpus", 5000))
    {
        SReceivedClosing received;
        std::string* fields[] = {&received.orgNo, &received.closing, &received.companyType};
        size_t start = 0;
        for (std::string* field : fields)
        {
            const size_t end = bytes.find('\n', start);
            *field = start < bytes.size() ? bytes.substr(start, end == std::string::npos ? std::string::npos : end - start)
                                          : std::string();
            start = end == std::string::npos ? bytes.size() : end + 1;
        }
        if (!CheckReceivedClosing(received).empty())
            continue;
        const std::filesystem::path folder =
            (std::filesystem::path("/data") / received.orgNo / received.closing).lexically_normal();
        EXPECT_EQ(folder.parent_path().parent_path(), "/data") << received.orgNo << " " << received.closing;
    }
}
