/*
 * Checks what the closing answers to the reports: whether a locked part may be changed, chart
 * names and declaration periods, template conditions, and the rules for digital and English
 * reports. The cases are mostly tables run in a loop over one object, so state left by one case
 * has to be reset before the next. CAnswers replaces the message boxes with scripted answers and
 * keeps the texts shown. The last test swaps in its own global closing and has to put the former
 * one back.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "closing/bokf_data.h"
#include "report/values/konto_buf.h"
#include "report/values/report_conditions.h"
#include "tests/closing/old_file_builder.h"
#include "tests/report/values/values_test_support.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"

namespace
{
// Plays the user: a message box takes the next answer from the front of the queue, and its text is
// kept so that a test can count the boxes and read the last one.
class CAnswers : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        // With no answer queued the box returns 1, which the cases below use for Ja, so an
        // unscripted box does not stop the run.
        if (answers.empty())
            return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
    std::deque<int> answers;
};

class LockQuestion : public ::testing::Test
{
protected:
    CAnswers m_boxes;
    // Takes the address of m_boxes and is therefore declared after it, which also means it is
    // destroyed first.
    CScopedMessagePresenter m_shown{&m_boxes};
    CBokfData m_closing;
};

TEST_F(LockQuestion, ReadOnlyAndLockedParts)
{
    struct CCase
    {
        const char* name;
        bool writeAccess;
        int closingLocked;
        int reportLocked;
        int part;
        int answer; // 1 Ja, 2 Nej
        bool expected;
        int questions;
        int closingAfter;
        int reportAfter;
    };
    // Part 0 is the closing and part 1 the report. Ja for the closing part opens both locks, from
    // 1 and 1 to 0 and 0, while Ja for the report part leaves the closing locked, from 1 and 1 to
    // 1 and 0. An unlocked report can be changed inside a locked closing without a question.
    const CCase cases[] = {
        // Read-only: refused at once with the message that says so, and no question.
        {"read-only", false, 1, 1, 1, 1, false, 1, 1, 1},
        {"read-only, nothing locked", false, 0, 0, 0, 1, false, 1, 0, 0},
        {"report part of a locked closing", true, 1, 0, 1, 1, true, 0, 1, 0},
        {"both locked, closing part, Ja", true, 1, 1, 0, 1, true, 1, 0, 0},
        {"locked report, Nej", true, 0, 1, 1, 2, false, 1, 0, 1},
        {"locked report, Ja", true, 1, 1, 1, 1, true, 1, 1, 0},
        {"nothing locked", true, 0, 0, 0, 1, true, 0, 0, 0},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_boxes.texts.clear();
        // Replaces the whole queue, because a case that asks nothing leaves its answer unused and
        // the next case would take it.
        m_boxes.answers = {c.answer};
        m_closing.m_writeAccess = c.writeAccess;
        m_closing.m_closingLocked = c.closingLocked;
        m_closing.m_reportLocked = c.reportLocked;
        // The closing is shared by the cases, so the flag is cleared before the call. Afterwards
        // it must equal the result: permission marks the closing as modified even when nothing was
        // locked, and a refusal leaves it unmodified.
        m_closing.SetModified(false);
        EXPECT_EQ(m_closing.ConfirmUnlockForChange(c.part), c.expected);
        EXPECT_EQ(static_cast<int>(m_boxes.texts.size()), c.questions);
        // The count check above does not end the test, so the list is tested for emptiness before
        // back() is used.
        if (!c.writeAccess && !m_boxes.texts.empty())
        {
            EXPECT_NE(m_boxes.texts.back().find("kan inte ändras"), std::string::npos) << m_boxes.texts.back();
        }
        EXPECT_EQ(m_closing.m_closingLocked.GetValue(), c.closingAfter);
        EXPECT_EQ(m_closing.m_reportLocked.GetValue(), c.reportAfter);
        EXPECT_EQ(m_closing.IsModified(), c.expected);
    }
    m_closing.m_writeAccess = true;
    m_closing.m_reportLocked = 1;
    m_boxes.answers = {1};
    ASSERT_TRUE(m_closing.ConfirmUnlockForChange(1));
    EXPECT_EQ(m_boxes.texts.back(), "Årsredovisningen är låst. Vill du låsa upp och börja ändra?");
}

TEST_F(LockQuestion, DamagedLockValueOpensTheClosingLocked)
{
    // The process id keeps test runs at the same time from writing to the same file.
    const std::string path = (std::filesystem::temp_directory_path() / ("tamrell_lock_flags_" + std::to_string(getpid()) + ".bin")).string();
    COldFileBuilder builder(150);
    // Field 60 holds the closing's lock and field 61 the report's. The 7 is neither 0 nor 1: it is
    // read as locked, and the message names the part and the value, while the valid 0 is taken as
    // it is.
    builder.Text(29, "A").Text(32, "BE").Number(60, 7).Number(61, 0);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is opened for reading.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << builder.Build();
    CPReadFile file;
    ASSERT_TRUE(file.Open(path, CPCacheFile::modeRead));
    ASSERT_EQ(m_closing.Open(file, false, true, false, nullptr, nullptr, false, "", "", false), kReadOk);
    EXPECT_EQ(m_closing.m_closingLocked.GetValue(), 1);
    EXPECT_EQ(m_closing.m_reportLocked.GetValue(), 0);
    ASSERT_FALSE(m_boxes.texts.empty());
    EXPECT_NE(m_boxes.texts.back().find("bokslut (7)"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(ClosingFacts, ChartNamesPeriodsAndPreviousYear)
{
    CBokfData closing;
    // Two names belong to a chart type, one for show and one for mapping, and they may differ:
    // type 1 is BAS96 but maps as BAS95. Type 4 has no name in either.
    const std::pair<int, std::pair<const char*, const char*>> charts[] = {
        {1, {"BAS96", "BAS95"}}, {2, {"EUBAS97", "EUBAS"}}, {3, {"NE2007", "NE2007"}}, {4, {"", ""}}};
    for (const auto& [type, names] : charts)
    {
        closing.m_baseChartOfAccounts = type;
        EXPECT_EQ(closing.GetChartTypeName(), names.first);
        EXPECT_EQ(closing.GetChartTypeNameForMapping(), names.second);
    }
    // The month in which the year ends decides the period: January to April give 1, May and June
    // 2, July and August 3, September to December 4. The pairs sit on the limits between them.
    const std::pair<int, int> periods[] = {{1, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 4}, {12, 4}};
    for (const auto& [month, period] : periods)
    {
        // Day 28 exists in all months, so the date is valid for any row of the table.
        closing.m_yearEnd[0].SetDate(2024, month, 28);
        EXPECT_EQ(closing.DeclarationPeriod(), period) << month;
    }
    closing.m_yearStart[1].SetEmpty();
    closing.m_yearEnd[1].SetEmpty();
    EXPECT_TRUE(closing.HasNoPreviousYear());
    // One date is enough to make a previous year: the start is still empty here.
    closing.m_yearEnd[1].SetDate(2023, 12, 31);
    EXPECT_FALSE(closing.HasNoPreviousYear());
    EXPECT_FALSE(closing.HasVoucherData());
    // The count comes from a callback. Until it is set the closing reports no voucher data.
    closing.m_voucherCount = [] { return 3; };
    EXPECT_TRUE(closing.HasVoucherData());
}

TEST(ConditionWords, TemplateConditions)
{
    CKontoHanterare store;
    FillStore(store, {{1510, 1510, 0, "", ""}, {1930, 1930, 0, "100.00", ""}});
    CKontoBuf accounts(&store);
    CScopedKeyRatioSources sources;
    CSaldoFromRadID values;
    struct CCase
    {
        int regime;
        bool larger;
        bool parent;
        const char* condition;
        bool withValues;
        bool expected;
    };
    // The words are split at single blanks and all of them must hold, so a doubled blank adds an
    // empty word that fails. An empty condition is met, but one of blanks alone is not. An account
    // or interval needs a balance that is not zero: 1900..1999 holds through the 100.00 on 1930,
    // and 1510 fails.
    const CCase cases[] = {
        {3, false, false, "KTRE STORT", true, false},
        {3, false, false, "KTRE LITET", true, true},
        {3, false, false, "STORT", true, false},
        {3, true, false, "KTRE STORT", true, true},
        {2, false, false, "KTVÅ", true, true},
        {3, false, false, "KTVÅ", true, false},
        {2, false, false, "ÅR KONCERNMODER", true, true},
        {2, false, false, "ÅB", true, false},
        {2, false, true, "KONCERNBOLAG", true, true},
        {2, false, false, "1510", true, false},   // zero balances with a values object
        {2, false, false, "1510", false, true},   // no values object
        {2, false, false, "1900..1999", true, true},
        {0, false, false, "STORT 1900..1999", true, false},
        {3, false, false, "KTRE 1900..1999", true, true},
        {3, false, false, "KTRE  1900..1999", true, false}, // two blanks: three words
        {2, false, false, "   ", true, false},
        {2, false, false, "", true, true},
        {2, false, false, "år", true, false},     // words are compared exactly
    };
    for (const CCase& c : cases)
    {
        CConditionFacts facts;
        facts.regime = c.regime;
        facts.larger = c.larger;
        facts.parent = c.parent;
        EXPECT_EQ(IsConditionMet(facts, c.withValues ? &values : nullptr, &accounts, c.condition), c.expected)
            << c.regime << " '" << c.condition << "'";
    }
    CConditionFacts unset;
    unset.settingsSet = false;
    EXPECT_TRUE(IsConditionMet(unset, nullptr, nullptr, "DELÅR"));

    // The K2 rule of a fiscal year beginning before 2016: the condition
    // holds for those years only, never for an unknown year, also before
    // the settings are made.
    const std::tuple<int, int, const char*, bool> years[] = {
        {2, 2008, "KTVÅ ÄLDREKTVÅ", true}, {2, 2015, "KTVÅ ÄLDREKTVÅ", true}, {2, 2016, "KTVÅ ÄLDREKTVÅ", false},
        {2, 0, "KTVÅ ÄLDREKTVÅ", false},   {3, 2008, "KTVÅ ÄLDREKTVÅ", false}, {2, 2016, "KTVÅ", true},
        {2, 2008, "ÄLDREKTVÅ", true},
    };
    for (const auto& [regime, year, condition, expected] : years)
    {
        CConditionFacts facts;
        facts.regime = regime;
        facts.fiscalYearStart = year;
        EXPECT_EQ(IsConditionMet(facts, nullptr, nullptr, condition), expected) << year << " " << condition;
        facts.settingsSet = false;
        // Before the settings are made the regime word no longer decides, but the year still does.
        // Regime 3 with 2008 fails KTVÅ when set and passes when unset, while 2016 and the unknown
        // year 0 fail both ways.
        EXPECT_EQ(IsConditionMet(facts, nullptr, nullptr, condition), expected || regime == 3) << year << " unset";
    }
}
} // namespace

namespace
{
// A report whose template version is chosen by the test; its other answers are fixed.
class CTemplateVersion : public IReportDocumentHook
{
public:
    explicit CTemplateVersion(int version) : m_version(version) {}
    void Reset() override {}
    bool HasReportData() const override { return true; }
    std::string GetAmountUnitText(int, bool) const override { return "kr"; }
    int GetTemplateVersion() const override { return m_version; }

private:
    int m_version;
};

TEST(ClosingFacts, DigitalTemplateAndEnglishRules)
{
    CBokfData closing;
    // The two functions tested take no arguments and read the global closing. The former one must
    // be restored before this local object goes out of scope, or the global pointer would refer to
    // a destroyed closing.
    CBokfData* previous = SetClosing(&closing);
    struct CCase
    {
        int regime;
        bool digital;
        int version;
        int english;
        bool latest;
        bool translation;
    };
    // Which version counts as the latest depends on the regime: 21 passes for regime 2 and 33 for
    // regime 3, in both cases just for a digital report. The translation needs the English
    // setting, and the digital report of regime 3 has none even then.
    const CCase cases[] = {
        {2, true, 21, 1, true, true},  {3, true, 33, 1, true, false}, {3, false, 33, 1, false, true},
        {2, true, 31, 1, false, true}, {2, false, 21, 0, false, false}, {0, true, 21, 1, false, true},
    };
    for (const CCase& c : cases)
    {
        CTemplateVersion version(c.version);
        closing.Hooks().report = &version;
        closing.m_framework = c.regime;
        closing.m_digitalReport = c.digital;
        closing.m_englishReport = c.english;
        EXPECT_EQ(IsLatestDigitalTemplate(), c.latest) << c.regime << " " << c.version;
        EXPECT_EQ(IsEnglishTranslationAvailable(), c.translation) << c.regime << " " << c.version;
        // The hook points to a local of this loop pass, so it is removed before that object is
        // destroyed.
        closing.Hooks().report = nullptr;
    }
    EXPECT_FALSE(closing.m_digitalReport); // the last case, without a regime, cleared it
    SetClosing(previous);
}
} // namespace
