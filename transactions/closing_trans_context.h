#pragma once

#include <string>

#include "transactions/trans_context.h"

class CBaseBokfData;

// The closing facts of the voucher stores, read from the open closing's
// fields; the user's signature is set by whoever knows the user.
class CClosingTransContext : public ITransContext
{
public:
    explicit CClosingTransContext(const CBaseBokfData& closing) : m_closing(closing) {}

    void SetUserSignature(const std::string& signature) { m_signature = signature; }

    std::string GetBookedSeries() const override;
    std::string GetNotBookedSeries() const override;
    CInt GetBookedStartNumber() const override;
    CInt GetNotBookedStartNumber() const override;
    CPDateEx GetYearStart() const override;
    CPDateEx GetYearEnd() const override;
    std::string GetUserSignature() const override { return m_signature; }
    CPDateEx GetToday() const override;

private:
    const CBaseBokfData& m_closing;
    std::string m_signature;
};
