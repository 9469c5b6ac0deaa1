#pragma once

#include <string>
#include <string_view>

#include "util/value/ctrl_connector.h"
#include "util/value/date.h"

// The date field of dialogs: a date that a control shows and edits, and
// that a record connector can load and store. Every change of the date
// refreshes the bound control, except while the field is parsing the
// control's own text (which would overwrite what the user typed).
class CDDate : public CPDateEx, public CPCtrlConnector, public CPDBFieldConnector
{
public:
    CDDate() = default; // empty, unbound, full-year display
    explicit CDDate(const CPDateEx& date);
    CDDate(const CDDate& other) = default;
    CDDate& operator=(const CDDate& other);
    ~CDDate() override = default;

    // CPDate: refreshes the bound control unless its own text is being read.
    void OnChanged() override;

    // The date the field takes when the control's text is cleared.
    void SetFallbackDate(const CPDate& date);
    // The FormatText style of the control's text (2: full year).
    void SetDisplayStyle(int style) { m_displayStyle = style; }
    int GetDisplayStyle() const { return m_displayStyle; }
    CPDateEx& GetDate() { return *this; }
    const CPDateEx& GetDate() const { return *this; }
    CPDBFieldConnector* GetDBFieldConnector() { return this; }

    // Takes the date with its state (an empty date empties the field).
    using CPDateEx::SetDate;
    void SetDate(const CPDateEx& date);

    // CPCtrlConnector
    int GetValueTypeId() const override { return TYPEID_DATE; }
    std::string GetText(bool forDisplay) const override;
    int GetInt() const override { return -1; }
    // Empty text takes the fallback date; else the text is parsed.
    bool SetText(std::string_view text) override;
    bool SetInt(int /*value*/) override { return false; }
    bool IsValid() const override { return CPDateEx::IsValid(); }
    std::string GetInvalidValueMessage() const override;
    int GetMaxLength() const override { return CPDBFieldConnector::GetMaxLength(); }
    CPDate* AsDate() override { return this; }

    // CPDBFieldConnector
    bool LoadFromRecord(const std::string& fieldName) override;
    bool StoreToRecord(const std::string& fieldName) override;
    CPCtrlConnector* GetCtrlConnector() override { return this; }

private:
    bool m_updatingFromCtrl = false;
    int m_displayStyle = 2;
    CPDateEx m_fallback;
};
