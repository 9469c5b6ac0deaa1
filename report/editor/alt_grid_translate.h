#pragma once

#include "report/editor/alt_grid_data.h"
#include "report/editor/change_text_interface.h"
#include "report/templates/translate_interface.h"

// One cell of the alternatives grid as a translatable item: its Swedish and
// English texts as the grid shows them, stored back through the grid's
// model (so the change goes into the heading's own alternative). The first
// column of K3 reports and of the newest digital templates is not changed
// here, nor is a cell the grid keeps read-only.
class CAltGridTranslateItem : public CTranslateInterface, public ArChangeTextInterface::CArChangeTextInterface
{
public:
    CAltGridTranslateItem(CAltGridData& data, int row, int column) : m_data(data), m_row(row), m_column(column) {}

    void GetTexts(std::string& swedish, std::string& english, int& kind) const override;
    bool SetSwedishText(const std::string& text) override;
    bool SetEnglishText(const std::string& text) override;
    void NotifyChanged(void*) override {}
    bool IsDigitalFiling() const override { return m_data.GetContext().digital; }
    bool IsAnnualReportText() const override { return true; }
    int MayChange() const override;
    // Column titles without digital filing; cells of the table's own rows
    // unless they are sums under digital filing or amounts without an
    // English text (both with a message).
    bool CanTranslate() const override;

    // ArChangeTextInterface::CArChangeTextInterface
    void GetText(std::string& text) const override;
    // The cell's element name; empty outside the table's own rows.
    void GetElementName(std::string& name) const override;
    void SetText(const std::string& text) override { SetSwedishText(text); }

private:
    bool Store(const std::string& text, bool english);

    CAltGridData& m_data;
    int m_row;
    int m_column;
};
