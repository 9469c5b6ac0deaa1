/*
 * Keeps one factory for the whole process and makes components through it. The caller creates a
 * component first and then passes it to InitDataComponent before use.
 */
#include "exchange/data_component.h"

#include <exception>

#include "exchange/exchange_ui.h"

namespace {

constexpr const char* kProgramId = "QMZX";
constexpr const char* kNotInstalled = "Datakomponenten (QMZData.Komponent.2) är inte installerad.";
constexpr std::size_t kMaxErrorText = 255;

DataComponentFactory& Factory()
{
    static DataComponentFactory factory;
    return factory;
}

std::string ErrorText(const std::exception& error)
{
    // Cuts by bytes: a text of 300 keeps its first 255.
    std::string text = error.what();
    if (text.size() > kMaxErrorText)
        text.resize(kMaxErrorText);
    return text;
}

} // namespace

void SetDataComponentFactory(DataComponentFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<IDataComponent> CreateDataComponent(std::string& error)
{
    if (!Factory()) {
        error = kNotInstalled;
        return nullptr;
    }
    auto component = Factory()(error);
    // A factory may fail without a reason; its own text is kept when it gives one.
    if (!component && error.empty())
        error = kNotInstalled;
    return component;
}

// The program id goes first, and the folder is set only if it is accepted. A plain false is passed
// on silently; a thrown std::exception is shown as a warning and becomes false.
bool InitDataComponent(const CExchangeUi& ui, IDataComponent& component, const std::string& folder)
{
    try {
        if (!component.SetProgramId(kProgramId))
            return false;
        return component.SetDataPath(folder, true);
    } catch (const std::exception& error) {
        // A component that failed on the folder has not accepted it either.
        ui.Message(ErrorText(error), QMZ_ICON_WARNING);
        return false;
    }
}
