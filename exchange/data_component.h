#pragma once

#include <functional>
#include <memory>
#include <string>

class CExchangeUi;

// The outside data component that takes over the transfer files a received
// audit file brings. There is none on this system: creating it answers
// null with the reason, unless a maker is installed (tests, hosts that
// bring their own). Its calls may throw; the callers catch.
class IDataComponent
{
public:
    virtual ~IDataComponent() = default;
    virtual bool SetProgramId(const std::string& programId) = 0;
    virtual bool SetDataPath(const std::string& folder, bool flag) = 0;
    virtual bool ImportTransferredData() = 0;
};

using DataComponentFactory = std::function<std::unique_ptr<IDataComponent>(std::string& error)>;
void SetDataComponentFactory(DataComponentFactory factory);
std::unique_ptr<IDataComponent> CreateDataComponent(std::string& error);

// Introduces the caller and the folder; an error of either call is shown.
bool InitDataComponent(const CExchangeUi& ui, IDataComponent& component, const std::string& folder);
