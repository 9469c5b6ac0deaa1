/*
 * Gives the extended dialog its two control factories, static function slots on CPDialog2 filled
 * by captureless lambdas, so a repeated call stores the same functions again.
 */
#include "ui/ctrl/ctrl_bindings.h"

#include "ui/ctrl/check_button.h"
#include "ui/dialog/extended_dialog.h"

void InstallCtrlBindings()
{
    CPDialog2::s_checkButtonFactory = [](wxWindow* dialog, int id) -> CPCtrl* {
        return CPCheckButton::TakeOver(dialog, id);
    };
    CPDialog2::s_radioGroupFactory = [](wxWindow* dialog, const std::vector<int>& ids,
                                        const std::vector<int>& values) -> CPCtrl* {
        return CPRadio::CreateOwned(dialog, ids, values);
    };
}
