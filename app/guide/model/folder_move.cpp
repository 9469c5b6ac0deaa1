#include "app/guide/model/folder_move.h"

#include "app/guide/model/guide_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace {

std::string WithoutSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

bool RenameFolderWithRetry(const std::string& from, const std::string& to, const SFolderMoveHooks& hooks)
{
    // A folder just written may still be held for a moment by whoever read
    // it last: each attempt waits a second first.
    for (int attempt = 0;; ++attempt)
    {
        if (hooks.wait)
            hooks.wait(1);
        const int error = hooks.move(WithoutSlash(from), to);
        if (error == 0)
            return true;
        if (attempt == 0)
        {
            if (hooks.inform)
                hooks.inform(FormatArgs(LoadResString(guide_texts::kCreatingClosingIn).c_str(), to));
            if (hooks.wait)
                hooks.wait(10);
            continue;
        }
        const std::string question = FormatArgs(LoadResString(guide_texts::kCannotRenameRetry).c_str(), error);
        if (!hooks.ask || hooks.ask(question, LoadResString(guide_texts::kRetryCancelButtons), 1, 2) != 1)
            return false;
    }
}
