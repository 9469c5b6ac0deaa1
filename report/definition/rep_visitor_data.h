#pragma once

#include <string>

#include "report/model/rep_visitor.h"

class CRepAbstractBuilder;

// The walk that hands a report tree, element by element in file order, to a
// builder: with the writer as builder it writes a data file.
class CRepVisitorData : public CRepVisitorBase
{
public:
    static constexpr int kNoWalkFlag = 2;
    static constexpr int kNotesAsNames = 4;
    static constexpr int kNotesAsIds = 8;

    explicit CRepVisitorData(CRepAbstractBuilder* builder, int options = 0);

    void VisitCtrl(CReportCtrlBase& controller) override;
    void VisitDoc(CReportDoc& document) override;
    void VisitRub(CReportRub& heading) override;
    void VisitAlt(CReportAlt& alternative) override;
    void VisitTabell(CRepTabell& table) override;
    void VisitText(CRepText& text) override;
    virtual std::string TransformCellValue(const std::string& text) { return text; }

    int m_walkFlag = 1;
    int m_noteMode = 1;

protected:
    CRepAbstractBuilder* m_builder;
};

// The walk of an export file for another closing: note references by name,
// numeric cell texts left out, and a note of whether a cell referred to a
// picture.
class CRepVisitorExportDataDoc : public CRepVisitorData
{
public:
    explicit CRepVisitorExportDataDoc(CRepAbstractBuilder* builder);
    std::string TransformCellValue(const std::string& text) override;
    bool HasPictures() const { return m_pictures != 0; }

private:
    int m_pictures = 0;
};

// True for a picture reference: longer than six characters, starting with
// "#Bild" (any case), its first comma-separated part holding exactly two
// "#", at its start and at its end.
bool IsPictureReference(const std::string& text);
