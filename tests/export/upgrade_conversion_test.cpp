// The upgrade steps the exports' routines add when an older closing is
// opened: the field codes of a partnership or a non-profit association
// renewed from the mapping table when the user agrees.
#include "export/upgrade/upgrade_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "accounts/konto_environment.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "closing/bokf_data.h"
#include "closing/closing_hooks.h"
#include "util/file/message_box.h"

namespace {

// Start data that only knows its company form.
class CFormStartData : public IStartDataSection
{
public:
    void Clear() override {}
    bool Save(CPCacheFile&) override { return true; }
    bool Load(CPCacheFile&) override { return true; }
    std::string GetFieldText(int, bool) const override { return {}; }
    void SetFieldText(int, const std::string&) override {}
    bool GetOtherField(int, bool, std::string&, std::string&) const override { return false; }
    std::string GetCustomerNumber() const override { return {}; }
    std::string GetOrganisationNumber() const override { return {}; }
    std::string GetCompanyName() const override { return {}; }
    std::string GetReportCompanyName(bool) const override { return {}; }
    int GetCompanyForm() const override { return form; }
    void SetCompanyForm(int value) override { form = value; }
    std::string GetClientManagerName() const override { return {}; }
    void ResetFromParameterRecord() override {}
    void SetOldHeaderTexts(const std::string&, const std::string&, const std::string&) override {}
    int form = 1;
};

// Records the questions and gives one answer (a button's position).
class CAnswering : public IMessagePresenter
{
public:
    void Beep() override {}
    // Each box in a case gets the same reply, so a conversion that asked twice would show up as
    // two entries in texts.
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
    int answer = 1;
};

// Lends out a table it does not own; the test must keep the table alive as long as accounts use
// this environment.
class CTableEnvironment : public IKontoEnvironment
{
public:
    CKopplingsTabellData* GetMappingTable() const override { return table; }
    CKopplingsTabellData* table = nullptr;
};

// Only the opening words of the message: the test checks that the box text starts with them, so
// what follows may vary.
constexpr const char* kPartnershipQuestion = "Fältkoderna (srukoder) för handelsbolaget behöver uppdateras";
constexpr const char* kFoundationQuestion = "Fältkoderna (srukoder) för ideell förening/stiftelse behöver uppdateras";

TEST(ExportUpgradeConversion, FieldCodesOfPartnershipsAndFoundationsRenewedWhenTheUserAgrees)
{
    struct CCase
    {
        // Handed to ConvertAfterRead as the version the closing was read with; 118 brings the
        // question for forms 2 and 3, 119 no longer does.
        int version;
        int form;
        bool automation;
        int answer; // 1 "Ja", 2 "Nej"
        // Null means that no box at all may appear.
        const char* question;
        bool renewed;
    };
    const CCase cases[] = {
        {118, 3, false, 1, kPartnershipQuestion, true},
        {118, 2, false, 2, kFoundationQuestion, false},
        // Nobody to ask: renewed.
        {118, 2, true, 2, nullptr, true},
        {118, 1, false, 1, nullptr, false},
        {119, 3, false, 1, nullptr, false},
        // Before 97 the codes are renewed anyway; no second question.
        {96, 3, false, 2, nullptr, true},
    };
    CKopplingsTabellData table(true);
    // The table's single base account, 2514, carries 7368, the code that marks an account as
    // renewed.
    ASSERT_TRUE(table.ParseBaseAccounts("<?xml version=\"1.0\"?><Accounting><Accounts><Account><BaseId>2514</BaseId>"
                                        "<Name>Skuld</Name><SRU corporation='7368'/></Account></Accounts>"
                                        "</Accounting>"));
    CTableEnvironment environment;
    environment.table = &table;
    for (const CCase& c : cases)
    {
        // Version 118 with form 3 is traced as 1183; both cases of form 2 read 1182.
        SCOPED_TRACE(c.version * 10 + c.form);
        CBokfData closing;
        CFormStartData start;
        start.form = c.form;
        CKontoHanterare accounts;
        accounts.SetEnvironment(&environment);
        // Account 2515 is not in the table itself; its link to the table is the base account 2514
        // set below.
        CKonto* konto = accounts.GetOrCreateKonto(2515);
        konto->m_baskonto = 2514;
        // Both codes start at 1, so a 7368 found afterwards must come from the conversion.
        konto->m_faltkod1 = konto->m_faltkod2 = 1;
        closing.Hooks().startData = &start;
        closing.Hooks().accounts = &accounts;
        closing.Environment().automationServer = c.automation;
        CAnswering boxes;
        boxes.answer = c.answer;
        // Declared after boxes and therefore destroyed before it, so the presenter it points at
        // outlives it.
        CScopedMessagePresenter shown(&boxes);
        CExportUpgradeConversion conversion(closing);
        // True is expected after a "Nej" as well: declining the renewal does not make the
        // conversion fail.
        EXPECT_TRUE(conversion.ConvertAfterRead(c.version));
        if (c.question)
        {
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0].rfind(c.question, 0), 0u) << boxes.texts[0];
        }
        else
            EXPECT_TRUE(boxes.texts.empty());
        // A 7368 in either field counts as renewed; where no renewal is expected, neither may hold
        // it.
        EXPECT_EQ(konto->m_faltkod1 == 7368 || konto->m_faltkod2 == 7368, c.renewed);
        // The hooks hold plain pointers to locals declared after closing, which die before it
        // does; clearing them keeps closing from being destroyed with dangling pointers.
        closing.Hooks().startData = nullptr;
        closing.Hooks().accounts = nullptr;
    }
}

TEST(ExportUpgradeConversion, EveryReadClosingHasItsReportChecked)
{
    CBokfData closing;
    CExportUpgradeConversion conversion(closing);
    const auto& slots = closing.Hooks().afterRead;
    // ConvertAfterRead is not called here: the check must be in a slot as soon as the conversion
    // object exists, and which slot does not matter.
    EXPECT_NE(std::find(std::begin(slots), std::end(slots), &CheckDigitalReportAfterRead), std::end(slots));
}

} // namespace
