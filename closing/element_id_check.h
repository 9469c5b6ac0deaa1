#pragma once

#include <map>
#include <string>

class CBokfData;

// Whether the element name (the id in the digital report) of an annual-
// report heading still fits its heading text, judged by the pairs found in
// the closing's current annual report.

// Walks the headings of a report's data document.
class IReportHeadingVisitor
{
public:
    virtual ~IReportHeadingVisitor() = default;
    // One heading; false keeps the walk from going below it.
    virtual bool VisitHeading(const std::string& elementName, const std::string& headingText) = 0;
};

// The pairs of one digital template, first seen first kept.
struct CElementIdCache
{
    int key = -1;
    std::map<std::string, std::string> elementToHeading;
    std::map<std::string, std::string> headingToElement;
};

// Collects the heading pairs of a report into the cache.
class CVisitorCollectElementNameAndRubrik : public IReportHeadingVisitor
{
public:
    CVisitorCollectElementNameAndRubrik(CElementIdCache& cache, CBokfData& closing)
        : m_cache(cache), m_closing(closing)
    {
    }
    bool VisitHeading(const std::string& elementName, const std::string& headingText) override;

private:
    CElementIdCache& m_cache;
    CBokfData& m_closing;
};

// The key the pairs are collected for: the template version of a digital
// report with a framework, else -1.
int DigitalTemplateKey(CBokfData& closing);
// Names that are never checked (comments, tables, tuples and the like).
bool IsExemptElementName(CBokfData& closing, const std::string& elementName);
// The ten depreciation-principle tuples of the digital report, among the
// names never checked.
constexpr int kDepreciationPrincipleTupleCount = 10;
extern const char* const kDepreciationPrincipleTuples[kDepreciationPrincipleTupleCount];

// True means no objection. The pairs are collected again whenever the
// closing's digital template key changed or none were found.
bool ElementIdMatchesHeading(CBokfData& closing, CElementIdCache& cache, const std::string& elementName,
                             const std::string& headingText);
// The same with the program's closing and its process-wide cache.
bool ElementIdMatchesHeading(const std::string& elementName, const std::string& headingText);
