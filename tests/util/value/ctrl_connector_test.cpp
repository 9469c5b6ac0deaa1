/*
 * Exercises the binding between values and the controls that show them, and between values and the
 * record fields they are stored in. A test control mirrors its connector's text and counts its
 * refreshes, so a test sees both what is on show and how often the value pushed it there. A record
 * backed by a map lets reads, writes and registration be followed without a database. The other
 * main theme is lifetime: value, control and record are destroyed in differing orders, and the one
 * that remains must have dropped its pointer to the other.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "util/value/ctrl_connector.h"
#include "util/value/date_bound.h"
#include "util/value/int_value.h"
#include "util/value/orgno.h"

namespace {

// A control that shows its connector's text and counts the refreshes.
class CTestCtrl : public CPCtrl
{
public:
    void UpdateCtrlFromValue() override
    {
        ++m_refreshes;
        m_shown = GetConnector() ? GetConnector()->GetText(true) : "<none>";
    }
    void UpdateValueFromCtrl() override
    {
        // SetText is also the program's own way to change the value, so a bound text refreshes
        // this control in turn. CTypingCtrl below replaces this with the path for typed input.
        if (GetConnector())
            GetConnector()->SetText(m_typed);
    }

    int m_refreshes = 0;
    std::string m_shown;
    std::string m_typed;
};

// A record connector over a map of texts.
class CTestRecord : public CPDBConnector
{
public:
    // Only "Namn" has a limit. -1 means no limit, the same answer a value gives when it belongs to
    // no record.
    int GetFieldMaxLength(const std::string& name) const override { return name == "Namn" ? 30 : -1; }
    bool ReadIntField(const std::string&, int&) override { return false; }
    bool WriteIntField(const std::string&, int) override { return false; }
    bool ReadNumField(const std::string&, CNum&) override { return false; }
    bool WriteNumField(const std::string&, const CNum&) override { return false; }
    bool ReadDateField(const std::string&, CPDate&) override { return false; }
    bool WriteDateField(const std::string&, const CPDate&) override { return false; }
    bool ReadTextField(const std::string& name, std::string& value) override
    {
        // An unknown name fails and leaves the caller's text untouched; AddField passes that
        // failure on for "Saknas".
        const auto it = m_texts.find(name);
        if (it == m_texts.end())
            return false;
        value = it->second;
        return true;
    }
    bool WriteTextField(const std::string& name, const std::string& value) override
    {
        m_texts[name] = value;
        return true;
    }

    std::map<std::string, std::string> m_texts;
};

} // namespace

TEST(CtrlConnector, BoundTextRefreshesItsControl)
{
    CDString value("Alfa");
    CTestCtrl ctrl;
    value.Connect(&ctrl);
    EXPECT_EQ(ctrl.GetConnector(), &value);
    EXPECT_EQ(ctrl.m_shown, "Alfa");

    value.SetText("Beta");
    EXPECT_EQ(ctrl.m_shown, "Beta");
    // Appending and assigning are operators of their own, so each has to notify the control just
    // as SetText does.
    value += " AB";
    EXPECT_EQ(ctrl.m_shown, "Beta AB");
    value = "Gamma";
    EXPECT_EQ(ctrl.m_shown, "Gamma");

    ctrl.m_typed = "Typed";
    ctrl.UpdateValueFromCtrl();
    EXPECT_EQ(value.Text(), "Typed");
}

// A control that hands its typed text on as the library's controls do.
class CTypingCtrl : public CTestCtrl
{
public:
    void UpdateValueFromCtrl() override { PassTextToValue(m_typed); }
};

TEST(CtrlConnector, NoBoundValueWritesTheControlsOwnInputBackIntoIt)
{
    CDString text;
    CDInt number;
    CDDate date;
    CDOrgNo orgNo;
    // Pointers to the common connector base let four value types run through the same steps. Some
    // of the texts are unfinished, such as "2025-03-0", since a value also receives input that is
    // not yet complete.
    const struct
    {
        const char* name;
        CPCtrlConnector* value;
        const char* typed;
    } cases[] = {
        {"text", &text, "https://x.e"},
        {"integer", &number, "12"},
        {"date", &date, "2025-03-0"},
        {"organisation number", &orgNo, "55667"},
    };
    for (const auto& c : cases)
    {
        CTypingCtrl ctrl;
        c.value->Connect(&ctrl);
        // Connect refreshes the control itself, so the baseline is taken after it.
        const int refreshes = ctrl.m_refreshes;
        ctrl.m_typed = c.typed;
        ctrl.UpdateValueFromCtrl();
        EXPECT_EQ(ctrl.m_refreshes, refreshes) << c.name << ": the value rewrote the control while it was typed into";
        // A change the program makes is shown.
        c.value->UpdateCtrl();
        EXPECT_EQ(ctrl.m_refreshes, refreshes + 1) << c.name;
        c.value->Disconnect();
    }
    CTypingCtrl ctrl;
    text.Connect(&ctrl);
    ctrl.m_typed = "Typed";
    ctrl.UpdateValueFromCtrl();
    EXPECT_EQ(text.Text(), "Typed");
    // Taking typed text without a refresh must not silence the binding: the next change from the
    // program is shown again.
    text = "Program";
    EXPECT_EQ(ctrl.m_shown, "Program");
}

TEST(CtrlConnector, EitherSideMayGoFirst)
{
    CDString value("x");
    {
        // The inner scope ends the control's life while the value still points to it.
        CTestCtrl ctrl;
        value.Connect(&ctrl);
    }
    EXPECT_EQ(value.GetCtrl(), nullptr);
    value.SetText("no control to refresh"); // must not touch the destroyed control

    CTestCtrl ctrl;
    {
        CDString shortLived("y");
        shortLived.Connect(&ctrl);
    }
    EXPECT_EQ(ctrl.GetConnector(), nullptr);

    value.Disconnect(); // nothing bound: harmless
    EXPECT_EQ(value.GetCtrl(), nullptr);
}

TEST(CtrlConnector, ConnectTakesTheControlFromItsPreviousConnector)
{
    CDString first("1");
    CDString second("2");
    CTestCtrl ctrl;
    first.Connect(&ctrl);
    // A control has one connector at a time. If the first value kept its pointer, its next change
    // would refresh a control that now shows another value.
    second.Connect(&ctrl);
    EXPECT_EQ(first.GetCtrl(), nullptr);
    EXPECT_EQ(second.GetCtrl(), &ctrl);
    EXPECT_EQ(ctrl.m_shown, "2");
    const int refreshes = ctrl.m_refreshes;
    first.SetText("changed");
    EXPECT_EQ(ctrl.m_refreshes, refreshes);

    // A copy is a new value, not bound to the original's control.
    CDString copy(second);
    EXPECT_EQ(copy.GetCtrl(), nullptr);
    EXPECT_EQ(copy, "2");
}

TEST(CtrlConnector, BoundTextConnectorAnswers)
{
    CDString value;
    // GetInt gives the first byte of the text as a signed char, and -1 when there is none. SetInt
    // goes the other way and makes a text of one character.
    EXPECT_EQ(value.GetInt(), -1);
    EXPECT_EQ(value.GetValueTypeId(), TYPEID_TEXT);
    EXPECT_EQ(value.GetTypeId(), TYPEID_TEXT);
    value.SetText("\xC3\xA5"); // first byte of a UTF-8 sequence
    // 0xC3 is 195 as an unsigned byte, so the expected number is 195 - 256 = -61.
    EXPECT_EQ(value.GetInt(), static_cast<signed char>('\xC3'));
    value.SetInt('A');
    EXPECT_EQ(value.Text(), "A");
    EXPECT_TRUE(value.IsValid());
    EXPECT_EQ(value.GetInvalidValueMessage(), "Ogiltigt värde.");
    EXPECT_EQ(value.AsDString(), &value);
    EXPECT_EQ(value.AsInt(), nullptr);
    EXPECT_EQ(value.AsOrgNo(), nullptr);
    EXPECT_EQ(value.GetMaxLength(), -1);
}

TEST(DBConnector, FieldsRegisterReadWriteAndUnregister)
{
    // Held by pointer so that the record can be destroyed in mid-test while its fields live on.
    auto record = std::make_unique<CTestRecord>();
    record->m_texts["Namn"] = "Från posten";
    CDString name;
    CDString missing;
    CTestCtrl ctrl;
    name.Connect(&ctrl);

    EXPECT_FALSE(record->AddField(nullptr, "Namn"));
    EXPECT_FALSE(record->AddField(&name, ""));
    // AddField reads the field at once, which is why both the value and its control show the
    // stored text straight afterwards.
    EXPECT_TRUE(record->AddField(&name, "Namn"));
    EXPECT_EQ(name.Text(), "Från posten");
    EXPECT_EQ(ctrl.m_shown, "Från posten");
    EXPECT_EQ(name.GetMaxLength(), 30);
    EXPECT_FALSE(record->AddField(&missing, "Saknas")); // the read fails
    // The field stays registered although its first read failed, so a false result from AddField
    // does not mean that it is detached.
    EXPECT_EQ(missing.GetRecord(), record.get());

    name.SetText("Ny");
    record->m_texts["Saknas"] = "";
    EXPECT_TRUE(record->WriteAll());
    EXPECT_EQ(record->m_texts["Namn"], "Ny");

    missing.Unregister();
    EXPECT_EQ(record->GetFieldName(&missing), "");
    EXPECT_FALSE(record->RemoveField(&missing));

    record.reset(); // the record goes first: the field forgets it
    EXPECT_EQ(name.GetRecord(), nullptr);
    EXPECT_EQ(name.GetMaxLength(), -1);
    EXPECT_FALSE(name.StoreToRecord("Namn"));
}

TEST(DBConnector, DestroyedFieldLeavesTheRecord)
{
    CTestRecord record;
    record.m_texts["A"] = "a";
    {
        CDString field;
        EXPECT_TRUE(record.AddField(&field, "A"));
    }
    // With its one field gone the record has nothing to read, and that counts as success.
    EXPECT_TRUE(record.ReadAll()); // no dangling field left to read
}
