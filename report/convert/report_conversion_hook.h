#pragma once

#include "closing/closing_hooks.h"
#include "report/convert/rep_convert.h"

class CReportClosingLink;

// The report's steps of bringing a closing from an older record file up to
// date: runs after the closing's own steps (CClosingConverter::SetNext), when
// the report file has been opened with the closing.
class CReportConversionHook : public IClosingConversion
{
public:
    explicit CReportConversionHook(CReportClosingLink& link) : m_link(link) {}

    bool ConvertAfterRead(int fileVersion) override;
    // The steps that other parts of the program own.
    CReportConversionSteps& Steps() { return m_steps; }

private:
    CReportClosingLink& m_link;
    CReportConversionSteps m_steps;
};
