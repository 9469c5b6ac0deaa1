#pragma once

#include <functional>
#include <string>

#include "transactions/trans_context.h"

class CBaseBokfData;

// The closing facts of the voucher stores, read from the open closing's
// fields; the user's signature comes from whoever knows the user, asked
// each time a voucher is signed (the user may give another meanwhile).
class CClosingTransContext : public ITransContext
{
public:
    explicit CClosingTransContext(const CBaseBokfData& closing) : m_closing(closing) {}

    void SetUserSignatureSource(std::function<std::string()> source) { m_signature = std::move(source); }

    std::string GetBookedSeries() const override;
    std::string GetNotBookedSeries() const override;
    CInt GetBookedStartNumber() const override;
    CInt GetNotBookedStartNumber() const override;
    CPDateEx GetYearStart() const override;
    CPDateEx GetYearEnd() const override;
    std::string GetUserSignature() const override { return m_signature ? m_signature() : std::string(); }
    CPDateEx GetToday() const override;

private:
    const CBaseBokfData& m_closing;
    std::function<std::string()> m_signature;
};
