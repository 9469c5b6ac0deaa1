#pragma once

#include <memory>
#include <string>

// The link to the client-manager program. None exists on this system: the
// default link answers every call with "Funktionen kräver att <program> är
// installerad." and a failure.
class IClientManager
{
public:
    virtual ~IClientManager() = default;
    virtual bool IsAvailable() const = 0;
    // Calls of kinds 1-5 (status, watch activity, accounting data, ...); false
    // when the program could not do it (the user has been told).
    virtual bool Call(int kind, const std::string& argument) = 0;
};

namespace clientmanager
{
constexpr char kProgramName[] = "Larnex Gelvik";
// The link the program uses; the default one until another is set.
IClientManager& Get();
void Set(std::unique_ptr<IClientManager> manager);
// The message of a call that needs the program.
std::string NotInstalledText();
} // namespace clientmanager
