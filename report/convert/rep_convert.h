#pragma once

#include <functional>
#include <map>
#include <string>

#include "report/model/rep_visitor.h"

class CReportCtrl;
class CArFieldMan;

// The conversions of reports saved by older versions, applied on opening a
// closing by the version of its record file, and the year shift of a new
// closing made from the previous one.

// Gives headings the document ids of "ARKONVID.MAL" ("#ID docid ? name").
class CRepVisitorConvertDocId : public CRepVisitorAllData
{
public:
    explicit CRepVisitorConvertDocId(const std::string& path);
    void VisitRub(CReportRub& heading) override;
    const std::map<std::string, std::string>& GetMap() const { return m_map; }

private:
    void LoadDocIdTable();
    std::map<std::string, std::string> m_map;
    std::string m_path;
};

// Note headings without a document id get "E<n>" ids, numbered on.
class CRepVisitorConvertDocId2 : public CRepVisitorAllData
{
public:
    explicit CRepVisitorConvertDocId2(CReportCtrl* ctrl) : m_ctrl(ctrl) {}
    void VisitRub(CReportRub& heading) override;

private:
    CReportCtrl* m_ctrl;
};

// K2 note headings renamed to "Noter ..." once the fiscal year starts in
// 2016 or later while the previous one started in 2015 or earlier. Years are
// 0 when the date is empty or not valid.
class CRepVisitorConvertYear2UpdateNames : public CRepVisitorAllData
{
public:
    CRepVisitorConvertYear2UpdateNames(int closingStartYear, int previousStartYear)
        : m_closingStartYear(closingStartYear), m_previousStartYear(previousStartYear)
    {
    }
    void VisitRub(CReportRub& heading) override;
    bool m_changed = false;

private:
    int m_closingStartYear;
    int m_previousStartYear;
};

// Repairs K2 note headings whose Swedish text is the English one.
class CRepVisitorConvertYear2UpdateNamesVERSION148 : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override;
    bool m_changed = false;
};

// Signature alternatives named "... 2021-12-31->" lose the suffix; others
// are taken anew from the offered alternative of their name.
class CRepVisitorConvertUnderskrift20211231 : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override;
};

// The signature table gets four cells in its second row and the date cell
// its element name; the change marks the report modified.
class CRepVisitorConvertUnderskrift20240731 : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override;
    void VisitTabell(CRepTabell& table) override;

private:
    bool m_signatureTable = false;
};

// Moves every table's values one fiscal year back.
class CRepVisitorConvertYear2 : public CRepVisitorAllData
{
public:
    explicit CRepVisitorConvertYear2(CArFieldMan& fields) : m_fields(fields) {}
    void VisitRub(CReportRub& heading) override;
    void VisitTabell(CRepTabell& table) override;
    // Cells that refused their new text (a digital closing's number check).
    int GetRefusedCount() const { return m_refused; }

    static int FindPeriodColumn(const CRepTabell& table, int start, int yearOffset);
    static void TakeTextAfterDoubleSlash(CRepTabell& table);
    void ShiftYearColumns(CRepTabell& table);

private:
    void MoveColumnValues(CRepTabell& table, int source, int target);
    static void ClearPlainCurrentYearValues(CRepTabell& table);
    void SetText(CRepTabell& table, int i, int j, const std::string& text);

    CArFieldMan& m_fields;
    int m_refused = 0;
};

// The year shift of a new closing over the controller's data document;
// refused cells are reported in one message. The number of refused cells.
int ShiftReportYear(CReportCtrl& ctrl);

// The steps of the open road that other parts of the program own.
struct CReportConversionSteps
{
    std::function<void(CReportCtrl&)> updateAktAr2Ar;        // before 55
    std::function<void(CReportCtrl&)> updateAktAr2ArSpecial; // before 57
    std::function<void(CReportCtrl&)> updateVersion;         // up to 35
    std::function<void(CReportCtrl&)> translateTexts;        // up to 132
    std::function<void(CReportCtrl&)> updateColumnWidths;    // before 46
};

// The conversions of a report read from a record file of `fileVersion`,
// in their order; `opened` tells whether OpenReportData succeeded.
void ConvertReportAfterOpen(CReportCtrl& ctrl, int fileVersion, bool opened, int closingStartYear,
                            int previousStartYear, const CReportConversionSteps& steps = {});
