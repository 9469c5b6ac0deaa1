/*
 * Saves closings to a record file and reads them back, and feeds the reader files of older
 * versions and broken ones. Two sources of bytes meet here: WriteClosing runs the program's own
 * writer, while COldFileBuilder builds older layouts by hand. Both end in ReadBytes, which puts
 * the bytes in a temporary file and opens it. The results are judged by the return code, the
 * closing's fields, the recorded messages and the two version globals. CFilledClosing gives the
 * round trips values that differ from a reset closing, and ExpectSameFields compares them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "closing/bokf_data.h"
#include "closing/record_io.h"
#include "tests/closing/closing_test_support.h"
#include "tests/closing/old_file_builder.h"
#include "util/file/path.h"
#include "util/value/clock.h"

namespace
{
class RecordFileTest : public ::testing::Test
{
protected:
    RecordFileTest()
    {
        m_folder = m_tmp.Create();
        m_path = m_folder + "BlkData.bin";
    }

    // Reads `bytes` into `closing` as an opened record file.
    int ReadBytes(const std::string& bytes, CBokfData& closing, bool allowOtherMode = true, bool silent = false,
                  bool headerOnly = false)
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the file is opened for reading.
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
        CPReadFile file;
        EXPECT_TRUE(file.Open(m_path, CPCacheFile::modeRead));
        // Values from an earlier read, or from CFilledClosing, must not pass for values that came
        // from the file.
        closing.Clear();
        // The first flag is false, so no question is asked about converting an older closing. The
        // test that expects the question calls Open itself.
        return closing.Open(file, false, allowOtherMode, silent, nullptr, nullptr, headerOnly, "", "", false);
    }

    std::string WriteClosing(CBokfData& closing)
    {
        CPWriteFile file;
        EXPECT_TRUE(file.Open(m_path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        // This requires an open closing, since WriteBlkData returns false for any other. The call
        // may also change the closing: with no framework it turns the digital report off.
        EXPECT_TRUE(closing.WriteBlkData(file));
        // Closed before the bytes are read back, so that nothing is left in the writer's buffer.
        EXPECT_TRUE(file.Close());
        return FileBytes(m_path);
    }

    static std::string Date(const CPDate& date) { return date.HasValue() ? date.ToText() : std::string(); }

    CRecordingPresenter m_presenter;
    // Comes after the presenter in the class, so it is taken down first and does not outlive the
    // object it points to.
    CScopedMessagePresenter m_scopedPresenter{&m_presenter};
    // Holds the clock at 14 March 2025, 09:30, so that nothing taken from it differs between runs.
    CScopedFixedClock m_clock{CClockReading{2025, 3, 14, 9, 30, 0, 0}};
    CTmpDirectory m_tmp;
    std::string m_folder;
    std::string m_path;
};

// A closing with every field away from its reset value, and its sections.
struct CFilledClosing
{
    CFilledClosing()
    {
        // The hooks point at members of this same struct. The closing is declared last, so the
        // sections exist before it and outlast it.
        closing.Hooks().accounts = &accounts;
        closing.Hooks().actions = &actions;
        closing.Hooks().appendixTree = &tree;
        closing.Hooks().blocks = &blocks;
        closing.Hooks().startData = &startData;
        closing.Hooks().checkList = &checkList;
        // The reset comes before the filling, or it would wipe the values just set.
        closing.Clear();
        Fill(closing);
        accounts.items = {"1910 Kassa", "2440 Leverantörsskulder"};
        actions.items = {"åtgärd"};
        tree.items = {"000", "001"};
        blocks.items = {"block 1"};
        startData.fields = {{0, "Storgatan 1"}, {1, "Umeå"}};
        checkList.items = {"klar"};
    }

    static void Fill(CBokfData& c)
    {
        // Without this the writer would refuse the closing and leave an empty file.
        c.SetOpen(true);
        c.m_closingName = "Bokslut 2024";
        c.m_meetingDate.Parse("2025-05-20");
        c.m_auditReportDate.Parse("2025-04-30");
        c.m_deviationText = "Avvikelse";
        const char* starts[] = {"2024-01-01", "2023-01-01", "2022-01-01", "2021-01-01"};
        const char* ends[] = {"2024-12-31", "2023-12-31", "2022-12-31", "2021-12-31"};
        const char* periods[] = {"2024-10-31", "2023-10-31", "2022-10-31", "2021-10-31"};
        // Index 0 is the newest year and 3 the oldest. The periods end in October and the years in
        // December, so a mix-up of the two, or of two years, shows.
        for (int i = 0; i < 4; ++i)
        {
            c.m_yearStart[i].Parse(starts[i]);
            c.m_yearEnd[i].Parse(ends[i]);
            c.m_periodEnd[i].Parse(periods[i]);
        }
        c.m_eFiling = 1;
        c.m_startGuideA = 2;
        c.m_columnAddition[0] = "Koncern";
        c.m_columnAddition[1] = "Moder";
        c.m_framework = 3;
        c.m_startGuideB = 3;
        c.m_englishReport = 1;
        c.m_reportFlag = 4;
        c.m_closingType = 2;
        c.m_templateGeneration = 2;
        c.m_baseChartOfAccounts = 3;
        c.m_sieFileRead = "/hem/sie/bokslut.se";
        c.m_numberSeries = "B";
        c.m_startNumber = 17;
        c.m_notPostedSeries = "C";
        c.m_notPostedStartNumber = 9;
        c.m_costCentres = 1;
        c.m_projects = 1;
        c.m_transactionOption = 5;
        c.m_subAccounts = 1;
        c.m_mainAppendicesNumbered = 0;
        // The rows get 10 to 15, all different, so two rows stored in the wrong order are noticed.
        for (int i = 0; i < 6; ++i)
            c.m_roundingRows[i] = 10 + i;
        c.m_storedInt1 = 41;
        c.m_storedInt2 = 42;
        c.m_units[0] = 1;
        c.m_units[1] = 2;
        c.m_units[2] = 5;
        c.m_overviewPlacement = 0;
        c.m_functionTemplateVersion = 3;
        // The table gets a positive amount, a negative one in the last row, an invalid one, a flag
        // and an interval, spread over different rows so that a shifted row shows.
        c.m_functionStatement.Row(0).current = CNum2(1234.5);
        c.m_functionStatement.Row(23).previous = CNum2(-7.25);
        c.m_functionStatement.Row(5).current.SetInvalid();
        c.m_functionStatement.Row(3).flag = true;
        c.m_functionStatement.Row(19).intervals = "3000-3799";
        c.m_referenceMappingFile = "koncern.map";
        c.m_referenceMappingFlag = true;
        c.m_classification = {1, 1, 1, 0};
        c.m_reportKind = 1;
        c.m_auditorChoice = 1;
        c.m_hasAuditor = 1;
        c.m_auditFirm = "Revisorerna AB";
        c.m_closingLocked = 1;
        c.m_reportLocked = 1;
        c.m_oldLockUser = "gammal";
        c.m_oldLockTime = "1999";
        c.m_actionNotes[0] = "Not 1";
        c.m_actionNotes[1] = "Not 2";
        c.m_abbreviatedRows[0].swedish = "Bruttoresultat";
        c.m_abbreviatedRows[0].english = "Gross result";
        c.m_appendixListFlags[0] = true;
        c.m_appendixListFlags[1] = true;
        c.m_appendixListFlags[3] = false;
        // A leap day, which a conversion working with the wrong year would turn into an impossible
        // date.
        c.m_mappingSaveDate.Parse("2024-02-29");
        c.m_incomeStatementForm = 1;
        c.m_integrationChoice = 1;
        c.m_balanceSheetForm = 1;
        c.m_declarationCheckOption = 6;
        // The index in the text tells the stamps apart, and the letter ä sends each of them
        // through the conversion to the stored character set.
        for (int i = 0; i < CBokfData::kStampCount; ++i)
            c.m_stamps[i] = "stämpel " + std::to_string(i);
        c.m_mainAppendixFlag = true;
        c.m_programLinkCompany = "Företag 7";
        c.m_shareText = "1000 aktier";
        c.m_kFrameworkReport = false;
        // This survives the save only because the framework above is 3. With framework 0 the
        // writer turns the flag off.
        c.m_digitalReport = true;
        c.m_digitalIds[0] = "id-1";
        c.m_digitalIds[1] = "id-2";
        c.m_digitalIds[2] = "ref-3";
        c.m_signingSubmissions[0].SetSent("sign-1", "ABC", "2025-03-01 14.05.09");
        // The time is left empty here, so a record with an id but no time is covered as well.
        c.m_signingSubmissions[1].SetSent("sign-2", "XY", "");
        c.m_digitalText = "kvar i dialogen";
        c.m_signingSettings[0] = {30, CDInt(0), CDInt(1), CDString("Signera årsredovisningen")};
        c.m_signingSettings[1] = {7, CDInt(1), CDInt(0), CDString("Signera protokollet")};
        // New entries go to the front: after these two calls entry 0 is (3, 1) and entry 1 is (7,
        // 0).
        c.AddToActivationHistory(7, 0);
        c.AddToActivationHistory(3, 1);
    }

    CTextListSection accounts;
    CTextListSection actions;
    CTextListSection tree;
    CTextListSection blocks;
    CTestStartData startData;
    CTextListSection checkList;
    CBokfData closing;
};

// Compares what a file is expected to bring back. The closing's name is left out because reading
// leaves it empty. A new stored field must be added both here and in Fill, or a loss of it goes
// unnoticed.
void ExpectSameFields(const CBokfData& a, const CBokfData& b)
{
    // Three outcomes: a valid date gives its text, an empty one gives "" and an invalid one gives
    // "#". An invalid date therefore does not compare equal to an empty one.
    auto date = [](const CPDate& d) { return d.HasValue() ? d.ToText() : std::string(d.IsEmpty() ? "" : "#"); };
    EXPECT_EQ(date(a.m_meetingDate), date(b.m_meetingDate));
    EXPECT_EQ(date(a.m_auditReportDate), date(b.m_auditReportDate));
    EXPECT_EQ(a.m_deviationText, b.m_deviationText);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(date(a.m_yearStart[i]), date(b.m_yearStart[i])) << i;
        EXPECT_EQ(date(a.m_periodEnd[i]), date(b.m_periodEnd[i])) << i;
        EXPECT_EQ(date(a.m_yearEnd[i]), date(b.m_yearEnd[i])) << i;
    }
    // Pairs of pointers let one loop compare many members. The number in a failure message is the
    // position in this list: "value field 3" is m_englishReport.
    const std::pair<const CInt*, const CInt*> values[] = {
        {&a.m_eFiling, &b.m_eFiling}, {&a.m_startGuideA, &b.m_startGuideA}, {&a.m_startGuideB, &b.m_startGuideB},
        {&a.m_englishReport, &b.m_englishReport}, {&a.m_reportFlag, &b.m_reportFlag},
        {&a.m_startNumber, &b.m_startNumber}, {&a.m_notPostedStartNumber, &b.m_notPostedStartNumber},
        {&a.m_costCentres, &b.m_costCentres}, {&a.m_projects, &b.m_projects},
        {&a.m_transactionOption, &b.m_transactionOption}, {&a.m_subAccounts, &b.m_subAccounts},
        {&a.m_mainAppendicesNumbered, &b.m_mainAppendicesNumbered}, {&a.m_auditorChoice, &b.m_auditorChoice},
        {&a.m_hasAuditor, &b.m_hasAuditor}, {&a.m_closingLocked, &b.m_closingLocked},
        {&a.m_reportLocked, &b.m_reportLocked}, {&a.m_incomeStatementForm, &b.m_incomeStatementForm},
        {&a.m_integrationChoice, &b.m_integrationChoice}, {&a.m_balanceSheetForm, &b.m_balanceSheetForm}};
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(values[i].first->GetValue(), values[i].second->GetValue()) << "value field " << i;
    const std::pair<const std::string*, const std::string*> texts[] = {
        {&a.m_columnAddition[0].Text(), &b.m_columnAddition[0].Text()},
        {&a.m_columnAddition[1].Text(), &b.m_columnAddition[1].Text()},
        {&a.m_sieFileRead, &b.m_sieFileRead}, {&a.m_numberSeries.Text(), &b.m_numberSeries.Text()},
        {&a.m_notPostedSeries.Text(), &b.m_notPostedSeries.Text()}, {&a.m_auditFirm.Text(), &b.m_auditFirm.Text()},
        {&a.m_oldLockUser.Text(), &b.m_oldLockUser.Text()}, {&a.m_oldLockTime.Text(), &b.m_oldLockTime.Text()},
        {&a.m_actionNotes[0].Text(), &b.m_actionNotes[0].Text()},
        {&a.m_actionNotes[1].Text(), &b.m_actionNotes[1].Text()},
        {&a.m_abbreviatedRows[0].swedish, &b.m_abbreviatedRows[0].swedish},
        {&a.m_abbreviatedRows[0].english, &b.m_abbreviatedRows[0].english},
        {&a.m_referenceMappingFile, &b.m_referenceMappingFile}, {&a.m_programLinkCompany, &b.m_programLinkCompany},
        {&a.m_shareText, &b.m_shareText}, {&a.m_digitalText.Text(), &b.m_digitalText.Text()},
        {&a.m_digitalIds[0], &b.m_digitalIds[0]}, {&a.m_digitalIds[1], &b.m_digitalIds[1]},
        {&a.m_digitalIds[2], &b.m_digitalIds[2]}};
    for (int d = 0; d < 2; ++d)
    {
        EXPECT_EQ(a.m_signingSubmissions[d].GetDocumentId(), b.m_signingSubmissions[d].GetDocumentId()) << d;
        EXPECT_EQ(a.m_signingSubmissions[d].GetSentAt(), b.m_signingSubmissions[d].GetSentAt()) << d;
        EXPECT_EQ(a.m_signingSubmissions[d].GetSentBy(), b.m_signingSubmissions[d].GetSentBy()) << d;
    }
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(*texts[i].first, *texts[i].second) << "text " << i;
    for (int i = 0; i < CBokfData::kStampCount; ++i)
        EXPECT_EQ(a.m_stamps[i].Text(), b.m_stamps[i].Text()) << "stamp " << i;
    const std::pair<int, int> ints[] = {
        {a.m_framework, b.m_framework}, {a.m_closingType, b.m_closingType},
        {a.m_templateGeneration, b.m_templateGeneration}, {a.m_baseChartOfAccounts, b.m_baseChartOfAccounts},
        {a.m_storedInt1, b.m_storedInt1}, {a.m_storedInt2, b.m_storedInt2}, {a.m_units[0], b.m_units[0]},
        {a.m_units[1], b.m_units[1]}, {a.m_units[2], b.m_units[2]}, {a.m_overviewPlacement, b.m_overviewPlacement},
        {a.m_functionTemplateVersion, b.m_functionTemplateVersion}, {a.m_reportKind, b.m_reportKind},
        {a.m_declarationCheckOption, b.m_declarationCheckOption},
        {a.m_classification.size, b.m_classification.size}, {a.m_classification.parent, b.m_classification.parent},
        {a.m_classification.subsidiary, b.m_classification.subsidiary},
        {a.m_signingSettings[0].daysValid, b.m_signingSettings[0].daysValid},
        {a.m_signingSettings[1].option1.GetValue(), b.m_signingSettings[1].option1.GetValue()},
        {a.m_signingSettings[0].option2.GetValue(), b.m_signingSettings[0].option2.GetValue()}};
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(ints[i].first, ints[i].second) << "int " << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a.m_roundingRows[i], b.m_roundingRows[i]) << "rounding row " << i;
    EXPECT_EQ(a.m_signingSettings[1].text.Text(), b.m_signingSettings[1].text.Text());
    EXPECT_EQ(a.m_referenceMappingFlag, b.m_referenceMappingFlag);
    EXPECT_EQ(a.m_mainAppendixFlag, b.m_mainAppendixFlag);
    EXPECT_EQ(a.m_kFrameworkReport, b.m_kFrameworkReport);
    EXPECT_EQ(a.m_digitalReport, b.m_digitalReport);
    // Index 2 is passed over because Fill does not set it.
    for (int i : {0, 1, 3})
        EXPECT_EQ(a.m_appendixListFlags[i], b.m_appendixListFlags[i]) << i;
    EXPECT_EQ(date(a.m_mappingSaveDate), date(b.m_mappingSaveDate));
    EXPECT_TRUE(a.m_functionStatement == b.m_functionStatement);
    // An assertion rather than an expectation, since the loop below would otherwise ask the
    // shorter history for entries it does not have. It leaves only this function; the calling test
    // goes on.
    ASSERT_EQ(a.GetActivationHistoryLength(), b.GetActivationHistoryLength());
    for (int i = 0; i < a.GetActivationHistoryLength(); ++i)
    {
        int ta = 0, ia = 0, tb = 0, ib = 0;
        a.GetActivationHistoryEntry(i, ta, ia);
        b.GetActivationHistoryEntry(i, tb, ib);
        EXPECT_EQ(ta, tb);
        EXPECT_EQ(ia, ib);
    }
}

TEST_F(RecordFileTest, HeaderBytes)
{
    CBokfData closing;
    closing.SetOpen(true);
    const std::string bytes = WriteClosing(closing);
    // The length is given because the text contains NUL bytes, where a plain literal would end.
    // Six bytes hold the signature with its length and NUL, four hold version 281 (hex 119, low
    // byte first) and four the stand-alone flag: 14 in all.
    const std::string header("\x03\x00SBD\x00\x19\x01\x00\x00\x01\x00\x00\x00", 14);
    ASSERT_GE(bytes.size(), header.size());
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    closing.Environment().standAlone = false;
    // The flag starts at byte 10, after six bytes of signature and four of version. A closing
    // saved under the client manager has 0 there.
    EXPECT_EQ(WriteClosing(closing).substr(10, 4), std::string(4, '\0'));
}

TEST_F(RecordFileTest, NothingIsWrittenWhileNoClosingIsOpen)
{
    CBokfData closing;
    CPWriteFile file;
    ASSERT_TRUE(file.Open(m_path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
    // The refusal comes before the first byte, as the empty file below shows.
    EXPECT_FALSE(closing.WriteBlkData(file));
    file.Close();
    EXPECT_EQ(FileBytes(m_path), "");
}

TEST_F(RecordFileTest, EveryFieldAndSectionComesBack)
{
    CFilledClosing saved;
    const std::string bytes = WriteClosing(saved.closing);
    // A second filled closing supplies the hooks that the reader needs for the sections. ReadBytes
    // clears it before the read.
    CFilledClosing read;
    ASSERT_EQ(ReadBytes(bytes, read.closing), kReadOk);
    EXPECT_TRUE(read.closing.IsOpen());
    ExpectSameFields(saved.closing, read.closing);
    EXPECT_EQ(read.closing.m_closingName.Text(), ""); // the name is the folder's
    // Fill does not touch this value. It is 1 after a read even where the file holds 0, as the
    // version 59 case further down shows.
    EXPECT_EQ(read.closing.m_separateSeries.GetValue(), 1);
    EXPECT_EQ(read.accounts.items, saved.accounts.items);
    EXPECT_EQ(read.actions.items, saved.actions.items);
    EXPECT_EQ(read.tree.items, saved.tree.items);
    EXPECT_EQ(read.blocks.items, saved.blocks.items);
    EXPECT_EQ(read.startData.fields, saved.startData.fields);
    EXPECT_EQ(read.checkList.items, saved.checkList.items);
    // This global is set only while a read is running and must be back at -1 afterwards.
    // OpenedFileVersion keeps the version of the file that was read.
    EXPECT_EQ(ReadingFileVersion, -1);
    EXPECT_EQ(OpenedFileVersion, 281);
    EXPECT_TRUE(m_presenter.texts.empty());
}

TEST_F(RecordFileTest, GoldenBytesOfTheFields)
{
    CFilledClosing saved;
    const std::string bytes = WriteClosing(saved.closing);
    const std::string golden = std::string(TAMRELL_TEST_DATA_DIR) + "/closing/blkdata_v281.bin";
    // With this variable set the expected file is rewritten first, so the comparison below passes
    // whatever the bytes are. Set it only for an intended change of the layout, and look at what
    // changed in the file.
    if (std::getenv("TAMRELL_UPDATE_GOLDEN"))
        WriteFileAtomically(golden, bytes);
    EXPECT_EQ(bytes, FileBytes(golden));
}

TEST_F(RecordFileTest, OldLayoutSeedsOfTheFuzzCorpus)
{
    // Record files of older layouts, as seeds for the reader's fuzzing.
    for (int version : {4, 39, 100, 142, 190})
    {
        // The versions sit at edges of the layout: 4 is the oldest, 39 the last with three extra
        // texts after F1, 100 the first with real table rows, 142 the last with one row fewer and
        // 190 the last without a row count.
        const std::string bytes = COldFileBuilder(version).Text(5, "2024-01-01").Text(29, "A").Text(32, "BE").Build();
        const std::string seed =
            std::string(TAMRELL_TEST_DATA_DIR) + "/closing/corpus/v" + std::to_string(version) + ".bin";
        if (std::getenv("TAMRELL_UPDATE_GOLDEN"))
            WriteFileAtomically(seed, bytes);
        // Holds the builder to the stored seeds, so a change in its field list shows up here.
        EXPECT_EQ(FileBytes(seed), bytes) << version;
        CBokfData closing;
        EXPECT_EQ(ReadBytes(bytes, closing), kReadOk) << version;
    }
}

TEST_F(RecordFileTest, DatesAndTextsInTheirStoredForm)
{
    CBokfData closing;
    closing.SetOpen(true);
    closing.m_yearStart[0].Parse("2024-01-31");
    closing.m_closingName = "Räkenskapsår"; // stored in Windows-1252
    const std::string bytes = WriteClosing(closing);
    // F1 follows the header: length 12, the 1252 bytes, NUL; F2-F4 empty; F5.
    EXPECT_EQ(bytes.substr(14, 15), std::string("\x0c\x00R\xe4kenskaps\xe5r\x00", 15));
    // An empty text takes three bytes, two for the length 0 and one for the NUL, so three of them
    // fill bytes 29 to 37 and F5 starts at 38.
    EXPECT_EQ(bytes.substr(29, 9), std::string("\x00\x00\x00\x00\x00\x00\x00\x00\x00", 9));
    // The literal is split because the digits of the year would otherwise be read as part of the
    // hex escape before them.
    EXPECT_EQ(bytes.substr(38, 13), std::string("\x0a\x00" "2024-01-31\x00", 13));
    CBokfData read;
    ASSERT_EQ(ReadBytes(bytes, read), kReadOk);
    EXPECT_EQ(read.m_yearStart[0].ToText(), "2024-01-31");
    EXPECT_TRUE(read.m_periodEnd[0].IsEmpty());
}

TEST_F(RecordFileTest, HistoryKeepsItsFirstFive)
{
    CBokfData closing;
    closing.SetOpen(true);
    // Adding 7 first and 1 last puts 1 at the front. Entries 0 to 4 come back as types 1 to 5 with
    // indexes 10 to 50, and the two oldest, 6 and 7, are gone.
    for (int i = 7; i >= 1; --i)
        closing.AddToActivationHistory(i, 10 * i);
    CBokfData read;
    ASSERT_EQ(ReadBytes(WriteClosing(closing), read), kReadOk);
    ASSERT_EQ(read.GetActivationHistoryLength(), 5);
    for (int i = 0; i < 5; ++i)
    {
        int type = 0;
        int index = 0;
        read.GetActivationHistoryEntry(i, type, index);
        EXPECT_EQ(type, i + 1);
        EXPECT_EQ(index, 10 * (i + 1));
    }
    // Two entries: three empty pairs for positions 4-2, then positions 1 and 0.
    CBokfData two;
    two.SetOpen(true);
    two.AddToActivationHistory(9, 1);
    two.AddToActivationHistory(8, 2);
    const std::string bytes = WriteClosing(two);
    // Five pairs of two four-byte numbers make 40 bytes. They are the end of the file only because
    // this closing has no sections hooked up to follow them.
    const std::string tail = bytes.substr(bytes.size() - 40);
    const std::string expected("\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
                               "\xff\xff\xff\xff\x09\x00\x00\x00\x01\x00\x00\x00\x08\x00\x00\x00\x02\x00\x00\x00",
                               40);
    EXPECT_EQ(tail, expected);
}

TEST_F(RecordFileTest, NoDigitalReportWithoutAFramework)
{
    CBokfData closing;
    closing.SetOpen(true);
    // The digital report is asked for without a framework, a combination that must not reach the
    // file.
    closing.m_framework = 0;
    closing.m_digitalReport = true;
    CBokfData read;
    ASSERT_EQ(ReadBytes(WriteClosing(closing), read), kReadOk);
    // The writer corrects the closing in memory too, not just the stored value, so the two agree
    // after a save.
    EXPECT_FALSE(closing.m_digitalReport);
    EXPECT_FALSE(read.m_digitalReport);
}

// ---- Older layouts -------------------------------------------------------------

struct COldLayoutCase
{
    const char* name;
    int version;
    // The key is the field number, as in COldFileBuilder::Text; the numbers below work the same
    // way, with 550 to 552 for the classification flags.
    std::map<int, std::string> texts;
    std::map<int, int> numbers;
    std::function<void(const CBokfData&)> check;
};

TEST_F(RecordFileTest, OlderLayoutsGetTheirDefaults)
{
    auto date = [](const CPDate& d) { return d.HasValue() ? d.ToText() : std::string(); };
    // F5 and F6 are the start and period end of this year, F7 and F8 those of the year before.
    const std::map<int, std::string> years = {
        {5, "2024-01-01"}, {6, "2024-12-31"}, {7, "2023-01-01"}, {8, "2023-12-31"}};
    // Most of the versions lie just before the one that brought a field, so that the reader has to
    // supply the value itself. Versions 129 and 130 stand on either side of a limit: the same
    // stored framework 1 becomes 2 in the first and stays 1 in the second.
    const std::vector<COldLayoutCase> cases = {
        {"v19 year ends from the period ends", 19, years, {},
         [&](const CBokfData& c) {
             // Version 19 ends before F21 and F22, which came with 20, so both year ends are taken
             // from the period ends.
             EXPECT_EQ(date(c.m_yearEnd[0]), "2024-12-31");
             EXPECT_EQ(date(c.m_yearEnd[1]), "2023-12-31");
         }},
        {"v6 previous year one year back", 6, {{5, "2024-03-01"}, {6, "2025-02-28"}}, {},
         [&](const CBokfData& c) {
             // F7 and F8 came with version 7, so the previous year is worked out from this one.
             // The day stays as it is: 2025-02-28 becomes 2024-02-28 although 2024 has a 29
             // February.
             EXPECT_EQ(date(c.m_yearStart[1]), "2023-03-01");
             EXPECT_EQ(date(c.m_periodEnd[1]), "2024-02-28");
             // A rounding row that the file is too old to hold reads as -1, not as 0.
             EXPECT_EQ(c.m_roundingRows[2], -1);
         }},
        {"v160 older years from the previous one", 160, years, {},
         [&](const CBokfData& c) {
             // The fields of the two oldest years came with version 161. They are counted back
             // from the previous year, 2023: one year gives 2022 and two give 2021.
             EXPECT_EQ(date(c.m_yearStart[2]), "2022-01-01");
             EXPECT_EQ(date(c.m_periodEnd[3]), "2021-12-31");
             EXPECT_EQ(date(c.m_yearEnd[2]), "2022-12-31");
             EXPECT_EQ(date(c.m_yearEnd[3]), "2021-12-31");
         }},
        {"v34 previous-year rounding rows copied", 34, years, {{39, 12}, {41, 7}},
         [](const CBokfData& c) {
             // The previous year's rows came with version 35, so here they take over this year's
             // 12 and 7 from F39 and F41. The rows that came with version 50 have nothing to copy
             // and become -1. The next case stores the previous row as -1, which also falls back
             // on the 7 of F41.
             EXPECT_EQ(c.m_roundingRows[3], 12);
             EXPECT_EQ(c.m_roundingRows[4], 7);
             EXPECT_EQ(c.m_roundingRows[1], -1);
             EXPECT_EQ(c.m_roundingRows[5], -1);
         }},
        {"v35 a missing previous income row", 35, years, {{41, 7}, {43, -1}},
         [](const CBokfData& c) { EXPECT_EQ(c.m_roundingRows[4], 7); }},
        {"v129 K1 becomes K2", 129, years, {{17, 1}}, [](const CBokfData& c) { EXPECT_EQ(c.m_framework, 2); }},
        {"v130 K1 stays", 130, years, {{17, 1}}, [](const CBokfData& c) { EXPECT_EQ(c.m_framework, 1); }},
        {"v58 default not-posted series", 58, years, {},
         [](const CBokfData& c) {
             // The series fields came with version 59. The "BE" that the loop below sets for F32
             // is therefore not written, and the series and start number seen here are the
             // reader's defaults.
             EXPECT_EQ(c.m_separateSeries.GetValue(), 1);
             EXPECT_EQ(c.m_notPostedSeries.Text(), "BE");
             EXPECT_EQ(c.m_notPostedStartNumber.GetValue(), 1);
         }},
        {"v59 stored separate-series flag ignored", 59, {{29, "A"}, {32, "X"}}, {{31, 0}, {33, 4}},
         [](const CBokfData& c) {
             // The file holds 0 in F31, yet the value is 1. The series and the start number next
             // to it are taken as stored.
             EXPECT_EQ(c.m_separateSeries.GetValue(), 1);
             EXPECT_EQ(c.m_notPostedSeries.Text(), "X");
             EXPECT_EQ(c.m_notPostedStartNumber.GetValue(), 4);
         }},
        {"v85 lock stamps from the old stamp", 85, {{29, "A"}, {62, "anna"}, {63, "10:00"}}, {{60, 1}},
         [](const CBokfData& c) {
             // Stamps have fields of their own from version 86 on. Before that the old lock user
             // in F62 and time in F63 fill the first two stamps, and the others stay empty.
             EXPECT_EQ(c.m_stamps[0].Text(), "anna");
             EXPECT_EQ(c.m_stamps[1].Text(), "10:00");
             EXPECT_EQ(c.m_stamps[2].Text(), "");
         }},
        {"v75 income-statement form to be derived", 75, years, {},
         [](const CBokfData& c) {
             // F72 came with version 76. The reader cannot tell the form from this file, so it
             // only marks that it has to be derived.
             EXPECT_TRUE(c.m_deriveIncomeStatementForm);
             EXPECT_EQ(c.m_integrationChoice.GetValue(), 1);
         }},
        {"v163 digital flag from the K-framework flag", 163, years, {{98, 1}, {72, 2}},
         [](const CBokfData& c) {
             // F99 came with version 164, so the digital flag takes its value from F98. The 2
             // stored in F72 reads as 0.
             EXPECT_TRUE(c.m_kFrameworkReport);
             EXPECT_TRUE(c.m_digitalReport);
             EXPECT_EQ(c.m_incomeStatementForm.GetValue(), 0);
         }},
        {"v190 function table of 23 rows with flags", 190, years, {},
         [](const CBokfData& c) {
             // The file holds 23 rows without a count, which fill indexes 0 to 22. Row 23 stays
             // empty, and the template version is 0 because F51 came with 192.
             EXPECT_TRUE(c.m_functionStatement.Row(22).flag);
             EXPECT_EQ(c.m_functionStatement.Row(22).intervals, "3000-3999");
             EXPECT_EQ(c.m_functionStatement.Row(23).intervals, "");
             EXPECT_EQ(c.m_functionTemplateVersion, 0);
         }},
        {"v142 function table without row 19", 142, years, {},
         [](const CBokfData& c) {
             // The file has 22 rows. The first 19 fill rows 0 to 18, row 19 is passed over, and
             // the rest go on from row 20. Flags came with version 174, so they are false here.
             EXPECT_EQ(c.m_functionStatement.Row(19).intervals, "");
             EXPECT_EQ(c.m_functionStatement.Row(20).intervals, "3000-3999");
             EXPECT_FALSE(c.m_functionStatement.Row(0).flag);
         }},
        {"bad classification flags and a bracketed SIE file", 280, {{28, "(ingen)"}}, {{550, 5}, {551, 1}},
         [](const CBokfData& c) {
             // A flag out of range becomes 0 without failing the read: the size 5 is dropped while
             // the 1 beside it is kept. A file name in brackets counts as no file.
             EXPECT_EQ(c.m_classification.size, 0);
             EXPECT_EQ(c.m_classification.parent, 1);
             EXPECT_EQ(c.m_sieFileRead, "");
         }},
        {"invalid dates are emptied", 280,
         {{5, "2024-02-30"}, {6, "2024-12-31"}, {11, "2021-04-31"}, {21, "2023-02-29"}, {22, "2023-12-31"},
          {23, "2022-06-31"}, {24, "2021-11-31"}},
         {},
         [&](const CBokfData& c) {
             // Days that the calendar does not have, such as 30 February or 29 February 2023, give
             // an empty date rather than a failed read. The one valid year end among them,
             // 2023-12-31, is left alone.
             EXPECT_TRUE(c.m_yearStart[0].IsEmpty());
             EXPECT_TRUE(c.m_yearStart[3].IsEmpty());
             EXPECT_TRUE(c.m_yearEnd[0].IsEmpty());
             EXPECT_EQ(date(c.m_yearEnd[1]), "2023-12-31");
             EXPECT_TRUE(c.m_yearEnd[2].IsEmpty());
             EXPECT_TRUE(c.m_yearEnd[3].IsEmpty());
         }},
    };
    for (const COldLayoutCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        COldFileBuilder builder(test.version);
        // Two different series keep the reader from replacing one of them. They are set before the
        // case's own texts, so a case can override them, as version 59 does with "X".
        builder.Text(29, "A").Text(32, "BE");
        for (const auto& [field, text] : test.texts)
            builder.Text(field, text);
        for (const auto& [field, value] : test.numbers)
            builder.Number(field, value);
        CBokfData closing;
        ASSERT_EQ(ReadBytes(builder.Build(), closing), kReadOk);
        test.check(closing);
        EXPECT_EQ(ReadingFileVersion, -1);
        EXPECT_EQ(OpenedFileVersion, test.version);
    }
}

TEST_F(RecordFileTest, SigningRecordsByVersion)
{
    // 218-279 and 281 on hold both records after F103; 280 as written here
    // held the sign documents' ids in F100 and F101 instead.
    struct CCase
    {
        int version;
        const char* f100;
        const char* f101;
        bool records;
        const char* reportId;
        const char* reportSentAt;
        const char* minutesId;
        const char* f100After;
    };
    // The cases lie on both sides of each change of layout: 217 and 218, 279 and 280, 280 and 281.
    // The second 280 case has no ids at all and must give empty records.
    const CCase cases[] = {
        {217, "sub-1", "", false, "", "", "", "sub-1"},
        {218, "sub-1", "", true, "a-218", "2023-05-04 10.11.12", "m-218", "sub-1"},
        {279, "sub-1", "x", true, "a-279", "2024-12-31 23.59.59", "m-279", "sub-1"},
        {280, "a-280", "m-280", false, "a-280", "", "m-280", ""},
        {280, "", "", false, "", "", "", ""},
        {281, "sub-1", "", true, "a-281", "2025-01-02 08.00.00", "m-281", "sub-1"},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.version);
        COldFileBuilder builder(c.version);
        builder.Text(29, "A").Text(32, "BE").Text(100, c.f100).Text(101, c.f101);
        // Without records the expected sender is empty, even for version 280, where the id comes
        // from F100 and no sender is stored.
        if (c.records)
        {
            builder.Signing(0, c.reportId, c.reportSentAt, "ABC");
            builder.Signing(1, c.minutesId, "", "XY");
        }
        CBokfData closing;
        ASSERT_EQ(ReadBytes(builder.Build(), closing), kReadOk);
        EXPECT_EQ(closing.m_signingSubmissions[0].GetDocumentId(), c.reportId);
        EXPECT_EQ(closing.m_signingSubmissions[0].GetSentAt(), c.reportSentAt);
        EXPECT_EQ(closing.m_signingSubmissions[0].GetSentBy(), c.records ? "ABC" : "");
        EXPECT_EQ(closing.m_signingSubmissions[1].GetDocumentId(), c.minutesId);
        EXPECT_EQ(closing.m_signingSubmissions[1].GetSentBy(), c.records ? "XY" : "");
        // In version 280 the id moves to the signing record and its old place is emptied, so it is
        // not taken for a submission as well. In the other versions the text stays where it was.
        EXPECT_EQ(closing.m_digitalIds[0], c.f100After);
        if (c.version == 280)
        {
            EXPECT_EQ(closing.m_digitalIds[1], "");
        }
    }
}

TEST_F(RecordFileTest, DamagedSigningRecordFailsTheOpen)
{
    // A length that runs past the end of the file, inside the second record.
    std::string bytes = COldFileBuilder(279).Text(29, "A").Text(32, "BE").Signing(1, "m-1", "", "XY").Build();
    // The stored form of the id: length 3 in two bytes, the text and its NUL.
    const std::string record = std::string("\x03\x00m-1\x00", 6);
    const size_t at = bytes.find(record);
    ASSERT_NE(at, std::string::npos);
    // The two length bytes now read as hex 7fff, or 32767, far more than what is left of the file.
    bytes[at] = '\xff';
    bytes[at + 1] = '\x7f';
    CBokfData closing;
    EXPECT_EQ(ReadBytes(bytes, closing), kReadFailed);
    EXPECT_FALSE(closing.IsOpen());
}

TEST_F(RecordFileTest, EveryOldVersionReadsToItsEnd)
{
    // Versions 111-113 need the board list reader of the company data.
    for (int version = 4; version <= kRecordFileVersion; ++version)
    {
        if (version >= 111 && version <= 113)
            continue;
        COldFileBuilder builder(version);
        builder.Text(29, "A").Text(32, "BE");
        CBokfData closing;
        EXPECT_EQ(ReadBytes(builder.Build(), closing), kReadOk) << version;
    }
    // With no reader for the board list the position in the file would be lost, so the read has to
    // fail with a message instead of going on with shifted fields.
    COldFileBuilder board(112);
    CBokfData closing;
    EXPECT_EQ(ReadBytes(board.Build(), closing), kReadFailed);
    EXPECT_TRUE(m_presenter.Saw("skadad"));
}

// ---- Refusals --------------------------------------------------------------------

TEST_F(RecordFileTest, HeaderChecks)
{
    struct CCase
    {
        const char* name;
        std::string signature;
        int version;
        bool headerOnly;
        int result;
        // Null means that no message may appear.
        const char* message;
    };
    // The accepted versions run from 4 to 281, so 3 and 282 are the nearest ones outside. A read
    // of the header alone accepts even 282.
    const CCase cases[] = {
        {"not a record file", "SBX", 280, false, kReadFailed, "Felaktig datafil."},
        {"version 3", "SBD", 3, false, kReadFailed, "Felaktig datafil."},
        {"newer version", "SBD", 282, false, kReadTooNew, "senare version"},
        {"newer version, header only", "SBD", 282, true, kReadOk, nullptr},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The cases share one presenter, and a message left over from an earlier case would
        // satisfy the check or break the one for silence.
        m_presenter.texts.clear();
        COldFileBuilder builder(test.version);
        builder.m_signature = test.signature;
        CBokfData closing;
        EXPECT_EQ(ReadBytes(builder.Build(), closing, true, false, test.headerOnly), test.result);
        EXPECT_EQ(closing.IsOpen(), test.result == kReadOk);
        if (test.message)
            EXPECT_TRUE(m_presenter.Saw(test.message));
        else
            EXPECT_TRUE(m_presenter.texts.empty());
        // The file that is not a record file is named.
        if (test.result == kReadFailed)
        {
            EXPECT_TRUE(m_presenter.Saw(std::string(test.message) + "\n" + m_path));
        }
    }
}

TEST_F(RecordFileTest, StandAloneRefusesClosingsOfTheClientManager)
{
    CBokfData closing;
    bool refused = false;
    std::string error;
    // Built with the stand-alone flag at 0, which marks a closing saved under the client manager.
    WriteFileAtomically(m_path, COldFileBuilder(200).Build(false));
    CPReadFile file;
    ASSERT_TRUE(file.Open(m_path, CPCacheFile::modeRead));
    // The third argument forbids closings of the other mode. The refusal is reported in three
    // ways: the flag, the error text and the message.
    EXPECT_EQ(closing.Open(file, false, false, false, &refused, &error, false, "", "", false), kReadFailed);
    EXPECT_TRUE(refused);
    // A search from position 0 that finds its text at 0 is a test of how the error begins; what
    // follows is left open.
    EXPECT_EQ(error.rfind("Kan ej exportera från tamrell som är sparade under", 0), 0u);
    EXPECT_TRUE(m_presenter.Saw("fristående version"));
    // Version 50 has no flag and counts as saved under the client manager.
    EXPECT_EQ(ReadBytes(COldFileBuilder(50).Build(), closing, false, true), kReadFailed);
    EXPECT_EQ(ReadBytes(COldFileBuilder(50).Build(), closing, true, true), kReadOk);
}

TEST_F(RecordFileTest, BadClosingTypeAndOldElectronicFiling)
{
    CBokfData closing;
    // F25 holds the closing type, and 3 is not an accepted value. The read fails and the closing
    // stays closed.
    EXPECT_EQ(ReadBytes(COldFileBuilder(280).Number(25, 3).Build(), closing), kReadFailed);
    EXPECT_TRUE(m_presenter.Saw("Felaktig datafil.\n" + m_path));
    EXPECT_FALSE(closing.IsOpen());
    m_presenter.texts.clear();
    // Old electronic filing stops a version 108 file, with its own result code and message. The
    // same field in version 100 below is read and only sets a flag on the closing.
    EXPECT_EQ(ReadBytes(COldFileBuilder(108).Number(13, 1).Build(), closing), kReadStopped);
    EXPECT_TRUE(m_presenter.Saw("e-räkenskap"));
    EXPECT_EQ(ReadingFileVersion, -1);
    EXPECT_EQ(ReadBytes(COldFileBuilder(100).Number(13, 1).Text(29, "A").Text(32, "BE").Build(), closing), kReadOk);
    EXPECT_TRUE(closing.m_usesOldElectronicFiling);
}

TEST_F(RecordFileTest, NumberSeriesAreMadeDistinct)
{
    struct Case
    {
        const char* posted;
        const char* notPosted;
        const char* expected;
    };
    // Letter case does not tell two series apart.
    const Case cases[] = {{"BE", "BE", "BEJ"}, {"X", "X", "BE"}, {"a", "A", "BE"},
                          {"Be", "bE", "BEJ"}, {"BE", "be", "BEJ"}, {"A", "B", "B"}};
    // The posted series is kept and the other one gives way, normally to "BE". Where the posted
    // series is itself "BE" in any letter case, that would clash again, so "BEJ" is used.
    for (const Case& c : cases)
    {
        CBokfData closing;
        ASSERT_EQ(ReadBytes(COldFileBuilder(280).Text(29, c.posted).Text(32, c.notPosted).Build(), closing),
                  kReadOk);
        EXPECT_EQ(closing.m_notPostedSeries.Text(), c.expected) << c.posted << " / " << c.notPosted;
    }
    EXPECT_TRUE(m_presenter.Saw("måste ha olika nummerserier"));
    CBokfData closing;
    // Both series are empty in this file and get the defaults, which already differ.
    ASSERT_EQ(ReadBytes(COldFileBuilder(280).Build(), closing), kReadOk);
    EXPECT_EQ(closing.m_numberSeries.Text(), "A");
    EXPECT_EQ(closing.m_notPostedSeries.Text(), "BE");
}

TEST_F(RecordFileTest, OlderClosingsAskBeforeTheyAreConverted)
{
    WriteFileAtomically(m_path, COldFileBuilder(245).Text(29, "A").Text(32, "BE").Build());
    // Answer 2 stops the read and answer 1 lets the conversion go on. The question appears both
    // times.
    for (int answer : {2, 1})
    {
        m_presenter.texts.clear();
        m_presenter.answers = {answer};
        CBokfData closing;
        CPReadFile file;
        ASSERT_TRUE(file.Open(m_path, CPCacheFile::modeRead));
        // The second argument is true here, unlike in ReadBytes, and that is what brings up the
        // question.
        const int result = closing.Open(file, true, true, false, nullptr, nullptr, false, "", "", false);
        EXPECT_EQ(result, answer == 2 ? kReadStopped : kReadOk);
        EXPECT_TRUE(m_presenter.Saw("Tamrellet är sparat med version 2024 av Larnex Tamrell."));
    }
    // From 250 on an older closing is converted without a question.
    WriteFileAtomically(m_path, COldFileBuilder(250).Text(29, "A").Text(32, "BE").Build());
    m_presenter.texts.clear();
    CBokfData closing;
    CPReadFile file;
    ASSERT_TRUE(file.Open(m_path, CPCacheFile::modeRead));
    EXPECT_EQ(closing.Open(file, true, true, false, nullptr, nullptr, false, "", "", false), kReadOk);
    EXPECT_TRUE(m_presenter.texts.empty());
}

TEST_F(RecordFileTest, PeekGivesTheVersionWithoutChecks)
{
    CBokfData closing;
    // A version newer than the reader accepts, so this also shows that peeking does not refuse it.
    WriteFileAtomically(m_path, COldFileBuilder(282).Build());
    CPReadFile file;
    ASSERT_TRUE(file.Open(m_path, CPCacheFile::modeRead));
    int version = 0;
    EXPECT_EQ(closing.PeekVersion(file, version), kReadOk);
    EXPECT_EQ(version, 282);
    // Peeking goes back to the start, so that Open can read the same file from its header
    // afterwards.
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_TRUE(m_presenter.texts.empty());
}

// ---- Damaged files ---------------------------------------------------------------

TEST_F(RecordFileTest, ACutFileNeverOpens)
{
    CFilledClosing saved;
    const std::string bytes = WriteClosing(saved.closing);
    // Tries every shorter length, from the empty file to one byte short. Each round uses a new
    // closing, so nothing is carried over from the round before.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        CFilledClosing read;
        const int result = ReadBytes(bytes.substr(0, length), read.closing, true, true);
        // Stops at the first cut that fails, since the rounds after it would likely repeat the
        // same message.
        ASSERT_EQ(result, kReadFailed) << "cut at " << length;
        ASSERT_FALSE(read.closing.IsOpen()) << "cut at " << length;
        ASSERT_EQ(ReadingFileVersion, -1);
    }
    // Not silent: the message names the file.
    CFilledClosing read;
    EXPECT_EQ(ReadBytes(bytes.substr(0, bytes.size() - 1), read.closing), kReadFailed);
    EXPECT_TRUE(m_presenter.Saw("Datafilen '" + m_path + "' är skadad"));
}

TEST_F(RecordFileTest, SectionsTheReaderDoesNotKnowNeverOpen)
{
    // Sections have no lengths: a reader without the check list's section
    // would take everything before it for a whole closing and lose the marks
    // at its next save. Bytes after the last section are the same case.
    CFilledClosing saved;
    const std::string bytes = WriteClosing(saved.closing);
    CFilledClosing fewer;
    // Takes away one reader only. The bytes themselves are whole, so the failure comes from what
    // is left over at the end of the file.
    fewer.closing.Hooks().checkList = nullptr;
    EXPECT_EQ(ReadBytes(bytes, fewer.closing), kReadFailed);
    EXPECT_FALSE(fewer.closing.IsOpen());
    EXPECT_TRUE(m_presenter.Saw("Datafilen '" + m_path + "' innehåller mer än den här versionen kan läsa"));

    CFilledClosing read;
    EXPECT_EQ(ReadBytes(bytes + std::string(1, '\0'), read.closing, true, true), kReadFailed);
    EXPECT_FALSE(read.closing.IsOpen());
    // The closing that was just refused reads the whole file without trouble, so a failed read
    // leaves nothing behind that hinders the next.
    EXPECT_EQ(ReadBytes(bytes, read.closing, true, true), kReadOk);
}

TEST_F(RecordFileTest, AnImpossibleFunctionTableIsRefused)
{
    CBokfData plain;
    plain.SetOpen(true);
    const std::string plainBytes = WriteClosing(plain);
    // The row count follows F51: find it as the first 24 after the units.
    const size_t at = plainBytes.find(std::string("\x18\x00\x00\x00", 4), 100);
    ASSERT_NE(at, std::string::npos);
    std::string damaged = plainBytes;
    // Only the low byte changes, which makes the count 25, one more than the table has rows.
    damaged[at] = 25;
    CBokfData read;
    EXPECT_EQ(ReadBytes(damaged, read), kReadFailed);
    EXPECT_TRUE(m_presenter.Saw("skadad"));
}

TEST_F(RecordFileTest, DamagedBytesNeverOpenAHalfReadClosing)
{
    // The fuzz corpus, each byte of each file inverted in turn.
    const std::filesystem::path corpus = std::filesystem::path(TAMRELL_TEST_DATA_DIR) / "closing" / "corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
    {
        const std::string original = FileBytes(entry.path().string());
        ++files;
        for (size_t at = 0; at < original.size(); ++at)
        {
            std::string bytes = original;
            // Inverting all eight bits means that the byte differs from the original whatever its
            // value was.
            bytes[at] = static_cast<char>(~bytes[at]);
            CFilledClosing read;
            const int result = ReadBytes(bytes, read.closing, true, true);
            // Not every changed byte makes a file unreadable; another letter in a text is still a
            // text. The rule is therefore that the closing is open exactly when the result is
            // kReadOk.
            ASSERT_EQ(result == kReadOk, read.closing.IsOpen()) << entry.path() << " at " << at;
            ASSERT_EQ(ReadingFileVersion, -1);
        }
    }
    // An empty corpus folder would let the loop pass without a single read.
    EXPECT_GT(files, 0);
}
}
