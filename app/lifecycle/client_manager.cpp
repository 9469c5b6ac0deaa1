#include "app/lifecycle/client_manager.h"

#include "util/file/message_box.h"
#include "util/value/format.h"

namespace
{
constexpr int kTextNotInstalled = 23090;

class CMissingClientManager : public IClientManager
{
public:
    bool IsAvailable() const override { return false; }
    bool Call(int, const std::string&) override
    {
        PMessageBoxInfo(clientmanager::NotInstalledText(), std::string("OK"));
        return false;
    }
};

std::unique_ptr<IClientManager>& Current()
{
    static std::unique_ptr<IClientManager> manager = std::make_unique<CMissingClientManager>();
    return manager;
}
} // namespace

namespace clientmanager
{
IClientManager& Get()
{
    return *Current();
}

void Set(std::unique_ptr<IClientManager> manager)
{
    // A null argument brings the default link back, so Get() has an object to return. The former
    // link is destroyed here, so don't keep a reference from Get() across a Set().
    Current() = manager ? std::move(manager) : std::make_unique<CMissingClientManager>();
}

std::string NotInstalledText()
{
    return FormatResArgs(kTextNotInstalled, std::string(kProgramName));
}
} // namespace clientmanager
