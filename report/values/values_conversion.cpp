/*
 * Runs the after-read steps on the closing that GetClosing returns, which must already hold the
 * read data; conversion succeeds unless a later hook fails.
 */
#include "report/values/values_conversion.h"

#include "closing/bokf_data.h"
#include "report/values/funk_settings.h"
#include "report/values/key_ratios.h"

namespace
{
constexpr int kRegimeK3 = 3;
}

bool CValuesConversion::ConvertAfterRead(int fileVersion)
{
    CRRFunkSettings settings;
    settings.AfterRead(fileVersion, GetClosing().m_framework == kRegimeK3);
    return !m_next || m_next->ConvertAfterRead(fileVersion);
}

void SeedKeyRatiosAfterRead()
{
    CNyckeltalsHandler values;
    values.ComputeKeyRatios(true);
}
