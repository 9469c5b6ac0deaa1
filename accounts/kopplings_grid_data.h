#pragma once

#include <functional>
#include <string>
#include <vector>

#include "accounts/row_name.h"
#include "util/value/date.h"

class CKontoHanterare;
class CKopplingsTabellData;
class IMappingService;

// One row of the mapping table: an account's mapping, or the credit mapping
// of an account that has one (that row follows the account's first row, and
// both rows carry all eight values).
struct CKontoplanKontoInfo
{
    int m_konto = -1;
    CRowName m_namn;
    int m_baskonto = -1;
    int m_faltkod1 = 0;
    int m_faltkod2 = 0;
    int m_baskontoKredit = -1;
    int m_faltkod1Kredit = 0;
    int m_faltkod2Kredit = 0;
    bool m_kreditRad = false;     // this row shows the credit mapping
    bool m_harKreditRad = false;  // this row is followed by its credit row
    bool m_harSaldo = false;
};

// The company and fiscal year a mapping-table document and its file name
// are made for: the open closing's, or the start guide's before a closing
// exists.
struct CIktCompany
{
    std::string orgNo;
    std::string companyName;
    CPDateEx yearStart;
    CPDateEx yearEnd;
    int chartType = 2;
    int companyType = 1;
    bool standAlone = true;
    bool startGuide = false; // the closing does not exist yet
};

// The save date of the mapping in this program run (empty until the first
// write-back) and the mark that the common mapping table was saved.
extern CPDateEx g_kopplingSaveDate;
extern bool g_commonTableSaved;

// The mapping table as rows: filled from the account store, edited, written
// back, and written as a mapping-table document.
class CKopplingsGridData
{
public:
    CKopplingsGridData(CKontoHanterare& store, CKopplingsTabellData* table) : m_store(store), m_table(table) {}

    void SetCompany(const CIktCompany& company) { m_company = company; }
    const CIktCompany& GetCompany() const { return m_company; }
    // Asked before every stored edit (the dialog's write access).
    void SetMayEdit(std::function<bool()> mayEdit) { m_mayEdit = std::move(mayEdit); }

    static void FillKontoplanKontoInfo(const CKontoHanterare& store, std::vector<CKontoplanKontoInfo>& rows,
                                       int number, int& rowIndex);
    // Fills the rows and the visible rows; the row of `number` or -1.
    int Load(int number, bool showAll);
    void BuildVisibleRows(bool showAll);
    int VisibleToRow(int visible) const;
    int RowToVisible(int row) const;
    int GetVisibleRowCount() const { return static_cast<int>(m_visible.size()); }
    std::vector<CKontoplanKontoInfo>& Rows() { return m_rows; }
    const std::vector<CKontoplanKontoInfo>& Rows() const { return m_rows; }

    // Cells: 0 "Konto", 1 "D/K", 2 "Baskonto", 3 "Fältkod 1", 4 "Fältkod 2".
    std::string GetCellText(int visibleRow, int column) const;
    bool StoreCellText(int visibleRow, int column, const std::string& text);
    bool IsModified() const { return m_modified; }

    // Proposes base accounts (and their field codes) from the mapping
    // service for the rows without one; the number of rows filled.
    int ProposeMapping();

    // Writes the rows into the store: on a copy of its accounts, put in
    // place only when the whole save succeeded. Appendix texts stay.
    bool SaveToKontoHanterare(bool keepNames);
    // Takes the mapping of a common mapping-table document; false when the
    // text is not such a document (the rows stay as they were).
    bool ApplyCommonTable(const std::string& document);

    // The mapping-table document of the rows (UTF-8 text; IktBytes gives
    // the ISO 8859-1 bytes of the file).
    std::string WriteIktXml(const CPDate* savedOn) const;
    static std::string IktBytes(const std::string& document);
    // "YYYYMMDD-YYYYMMDD" of the fiscal year.
    std::string GetIktPeriod() const;
    // Empty when the organisation number is not valid.
    std::string GetIktFileName() const;
    // Saves the rows as the common mapping-table file of the company and
    // year; the saved mark is set only when it was saved.
    bool SaveCommonTable(IMappingService* service, const std::string& mappingFolder);

private:
    std::string IktOrgNoText() const;

    CKontoHanterare& m_store;
    CKopplingsTabellData* m_table;
    CIktCompany m_company;
    std::function<bool()> m_mayEdit;
    std::vector<CKontoplanKontoInfo> m_rows;
    std::vector<int> m_visible;
    bool m_visibleBuilt = false;
    bool m_modified = false;
};

// The new-closing import's checks of the chart: an account 1000-1099 named
// "Kassa" or "Bank" marks the old chart (chartType 0-3 is updated).
bool CheckChartKind(const CKontoHanterare& store, int& chartType);
// The same check in two steps, for accounts not yet in a store: whether one
// account tells of the old chart, and the chart type once all were looked at.
bool TellsOfOldChart(int number, const std::string& name);
bool CheckChartKind(bool oldChart, int& chartType);
// Whether an account must have a base account: above 999 and outside class 9.
bool MustHaveBaseAccount(int number);
// Whether an account of the store that must have a base account has none.
bool AnyAccountLacksBaseAccount(const CKontoHanterare& store);
// Maps the store's unmapped accounts through the mapping service; false
// when an account that must have a base account stays unmapped.
bool MapNewKontonFromComponent(CKontoHanterare& store, CKopplingsTabellData& table, int chartType);
