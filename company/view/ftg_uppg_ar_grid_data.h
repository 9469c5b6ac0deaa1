#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/grid/grid_data.h"

class CArFieldMan;
class CKHAppData;

// The extra report fields of the annual-report company data: name and value
// of each field the user added, and an empty last row that takes a new one.
// Edits change the report's field manager at once; the company record gets
// the fields when the page stores its data.
class CFtgUppgARGridData : public CPGridData
{
public:
    explicit CFtgUppgARGridData(CArFieldMan& fields);

    // Set by the page: edits then re-mark the report headings that print
    // the field.
    void SetNotifier(std::function<void(const std::string&)> refreshMarks) { m_refreshMarks = std::move(refreshMarks); }
    void Reload();
    void StoreToCompanyRecord(CKHAppData& record);
    const std::vector<std::pair<std::string, std::string>>& GetFields() const { return m_fields; }

    int GetRowCount() override { return static_cast<int>(m_fields.size()) + 1; }
    int GetColCount() override { return 2; }
    void GetCellText(std::string& out, int r, int c) override;
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = c == 0 ? "Fält" : c == 1 ? "Värde" : ""; }
    bool IsCellReadOnly(int r, int c) override { return r == static_cast<int>(m_fields.size()) && c == 1; }
    int GetColumnWidthMode() override { return 3; }
    int GetColumnPercent(int) override { return 50; }

private:
    void Refresh(const std::string& name);
    int FindExtraIndex(const std::string& name) const;

    CArFieldMan& m_fieldMan;
    std::vector<std::pair<std::string, std::string>> m_fields;
    std::function<void(const std::string&)> m_refreshMarks;
};
