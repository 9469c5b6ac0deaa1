#pragma once

#include <memory>
#include <string>

#include "company/exchange_service.h"
#include "exchange/qmzexchange2.h"

// The program's exchange service over the component's library. Null when
// the library at `libraryPath` cannot be used (missing, lacking a function,
// another interface version); `why` then says what was wrong. The dialog
// table is the host's and must outlive the service.
std::unique_ptr<IExchangeService> LoadExchangeService(const std::string& libraryPath,
                                                      const QMZExchange2_Dialogs* dialogs, std::string* why = nullptr);
