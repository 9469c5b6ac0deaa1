#pragma once

#include <string>

class CReportCtrlBase;
class CReportDoc;
class CReportRub;
class CReportAlt;
class CRepTabell;
class CRepText;

// One operation per kind of report node; the base does nothing.
class CRepVisitorBase
{
public:
    virtual ~CRepVisitorBase() = default;
    virtual void VisitCtrl(CReportCtrlBase& /*controller*/) {}
    virtual void VisitDoc(CReportDoc& /*document*/) {}
    virtual void VisitRub(CReportRub& /*heading*/) {}
    virtual void VisitAlt(CReportAlt& /*alternative*/) {}
    virtual void VisitTabell(CRepTabell& /*table*/) {}
    virtual void VisitText(CRepText& /*text*/) {}
};

// The default walk over a data tree: headings in report order, each one's
// active alternative (parts in order) before its sub-headings.
class CRepVisitorAllData : public CRepVisitorBase
{
public:
    void VisitCtrl(CReportCtrlBase& controller) override;
    void VisitDoc(CReportDoc& document) override;
    void VisitRub(CReportRub& heading) override;
    void VisitAlt(CReportAlt& alternative) override;
};

// A walk of every element that knows whether it stands inside a heading the
// subclass picks (Enters), sub-headings of that heading included; Entered is
// told of each outermost such heading before its contents are visited.
class CRepVisitorWithin : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override
    {
        const bool outer = m_within;
        m_within = outer || Enters(heading);
        if (m_within && !outer)
            Entered(heading);
        CRepVisitorAllData::VisitRub(heading);
        m_within = outer;
    }

protected:
    virtual bool Enters(const CReportRub& heading) const = 0;
    virtual void Entered(CReportRub& /*heading*/) {}
    bool Within() const { return m_within; }

private:
    bool m_within = false;
};

// Finds the note number of the note heading with a document id.
class CRepVisitorGetNotSiffra : public CRepVisitorAllData
{
public:
    explicit CRepVisitorGetNotSiffra(const std::string& docId) : m_docId(docId) {}
    void VisitRub(CReportRub& heading) override;
    const std::string& GetResult() const { return m_result; }

private:
    std::string m_result;
    std::string m_docId;
};
