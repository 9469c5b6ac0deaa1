/*
 * Answers the voucher stores by reading the closing's fields at each call, so a changed series,
 * start number or year takes effect at once. The closing is held by reference and must outlive
 * this object.
 */
#include "transactions/closing_trans_context.h"

#include "closing/base_bokf_data.h"

std::string CClosingTransContext::GetBookedSeries() const
{
    return m_closing.m_numberSeries.Text();
}

std::string CClosingTransContext::GetNotBookedSeries() const
{
    return m_closing.m_notPostedSeries.Text();
}

CInt CClosingTransContext::GetBookedStartNumber() const
{
    return CInt(m_closing.m_startNumber);
}

CInt CClosingTransContext::GetNotBookedStartNumber() const
{
    return CInt(m_closing.m_notPostedStartNumber);
}

CPDateEx CClosingTransContext::GetYearStart() const
{
    return CPDateEx(m_closing.m_yearStart[0].GetDate());
}

CPDateEx CClosingTransContext::GetYearEnd() const
{
    return CPDateEx(m_closing.m_yearEnd[0].GetDate());
}

CPDateEx CClosingTransContext::GetToday() const
{
    CPDateEx today;
    // The day comes from a default-constructed CPDate, made anew at each call.
    today.SetFromDate(CPDate());
    return today;
}
