#pragma once

// Positions in CBokfData::m_stamps: a user and, after it, a date. The lock
// page writes them, the record file keeps them, the start page shows them.
namespace lockstamps
{
constexpr int kStampClosing = 0;
constexpr int kStampReport = 2;
constexpr int kStampOtherPrograms = 4;
constexpr int kStampSieFile = 6;
constexpr int kStampAccountingProgram = 8;
constexpr int kStampAuditFile = 10;
constexpr int kStampSent = 12;
constexpr int kStampDigital = 15;
} // namespace lockstamps
