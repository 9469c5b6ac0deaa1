#pragma once

#include <memory>
#include <string>

#include "company/client_manager.h"

// The client-manager program's automation object as this system reaches
// it: over the program's local conversation service (platform/
// dde_transport.h), one conversation for the object's life. The object's id
// names the service; without an id the program's default service is used.
//
// Each method is one request on the topic "Klient". The item is the
// method's number followed by its text arguments, each after a tab:
//   2 database customer fiscalYear programCode           (read the status)
//   3 database customer fiscalYear programCode status user
//   4 database customer fiscalYear programCode user      (activity list)
//   8 database customer fiscalYear programCode           (status as text)
//   9 database customer programCode dataFolder user      (start-parameter file)
//  10 database customer programCode program user        (accounting data)
// The answer is the result code as a decimal number, then the method's out
// values, each after a tab (8: the status text, which holds tabs itself,
// is the rest of the answer).
namespace clientmanager
{
constexpr char kConversationTopic[] = "Klient";
constexpr char kDefaultService[] = "Gelvik.Klient";

// Null when no service of that name answers (the program is not running).
std::unique_ptr<IClientManagerObject> ConnectConversationObject(const std::string& progId);
} // namespace clientmanager
