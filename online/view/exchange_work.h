#pragma once

#include <string>

#include "online/rates_download.h"

class CBokfData;

// The setting that names the accounting program Larnex Fendral (an
// absolute path) for the hand-over of booking orders.
inline constexpr char kFendralProgramKey[] = "FendralProgram";
// The address of the rates download; downloads are off while it is empty.
inline constexpr char kRatesDownloadAddressKey[] = "LarnexRatesAddress";

// The export record of booking orders handed to the accounting program:
// the user and today ("YYYY-MM-DD") in the closing's stamps beside the
// lock page's accounting-program button; the closing changes.
void RecordBookingOrderExport(CBokfData& closing, const std::string& user, const std::string& today);

// The rates download of the main frame: fetches "procent.mal" through
// `fetch` into `targetPath` when it reads as a whole rates file, then has
// the rates read again (`reload`). The user sees the warnings and, on
// success, "Importen av procentsatser är klar". True when installed.
bool RunRatesDownload(const std::string& address, const std::string& targetPath,
                      const templatedownload::Fetch& fetch, const std::function<void()>& reload);

// Registers 33041 (booking orders to the linked accounting program) and
// 33066 (the rates download), and the closing group's export status.
void RegisterExchangeCommands();
