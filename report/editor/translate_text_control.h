#pragma once

#include <functional>
#include <string>

#include "report/editor/change_text_interface.h"
#include "report/templates/translate_interface.h"

// What the translating text controls of the annual-report editor share: the
// Swedish text is the control's own content, the English twin is kept beside
// it (the editor loads it from the element before a translation starts and
// stores it back afterwards), changes are told to a window as a change and
// then a finished input of the control's id, and the owner's may-input
// query guards every change. The control itself supplies how its content is
// read and written, its owner, and how a window is told.
class CTranslateTextControl : public CTranslateInterface, public ArChangeTextInterface::CArChangeTextInterface
{
public:
    // `kind` 1 plain text, 2 report markup; `mayChangeWithoutOwner` is the
    // answer of MayChange while there is no owner.
    CTranslateTextControl(int ctrlId, int kind, int mayChangeWithoutOwner)
        : m_ctrlId(ctrlId), m_kind(kind), m_mayChangeWithoutOwner(mayChangeWithoutOwner)
    {
    }

    int GetTranslateCtrlId() const { return m_ctrlId; }
    // The closing's digital-filing choice (off until a rule is given).
    void SetDigitalFilingRule(std::function<bool()> rule) { m_digitalFiling = std::move(rule); }
    const std::string& GetEnglish() const { return m_english; }

    // CTranslateInterface
    void GetTexts(std::string& swedish, std::string& english, int& kind) const override;
    bool SetSwedishText(const std::string& text) override;
    bool SetEnglishText(const std::string& text) override;
    // Tells the window of a change, then of a finished input, both with the
    // control's id; nothing without a window.
    void NotifyChanged(void* window) override;
    bool IsDigitalFiling() const override { return m_digitalFiling && m_digitalFiling(); }
    bool IsAnnualReportText() const override { return true; }
    // The owner's may-input answer for id 0; without an owner the fixed answer.
    int MayChange() const override;
    bool CanTranslate() const override { return true; }

    // ArChangeTextInterface::CArChangeTextInterface
    void GetText(std::string& text) const override;
    void SetText(const std::string& text) override { SetSwedishText(text); }

protected:
    virtual std::string ReadSwedishText() const = 0;
    virtual void WriteSwedishText(const std::string& text) = 0;
    virtual bool HasOwner() const = 0;
    // The owner's may-input query for id 0.
    virtual bool OwnerMayInput() const = 0;
    // Tells `window` of a change of the control (`committed`: the input is
    // finished).
    virtual void TellWindow(void* window, bool committed) = 0;

private:
    int m_ctrlId;
    int m_kind;
    int m_mayChangeWithoutOwner;
    std::string m_english;
    std::function<bool()> m_digitalFiling;
};

// The control ids the translating controls report to their owner.
inline constexpr int kTranslateHeadingEditId = 9725;
inline constexpr int kTranslateFirstTextBoxId = 9828;
inline constexpr int kTranslateSecondTextBoxId = 9830;
// The element name the text boxes report (they have none of their own).
inline constexpr const char* kTextBoxElementName = "XXXYYY";
