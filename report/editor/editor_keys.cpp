/*
 * Turns a key press into one of two editor commands; capital and small letters have their own
 * cases, since their code points differ.
 */
#include "report/editor/editor_keys.h"

namespace editor_keys
{
int CommandForKey(int unicodeKey, bool ctrl, bool alt, bool shift)
{
    if (!ctrl || alt || shift)
        return 0;
    switch (unicodeKey)
    {
    case 0x00D6: // Ö
    case 0x00F6: // ö
        return kCmdTranslate;
    case 0x00C4: // Ä
    case 0x00E4: // ä
        return kCmdModifyDocument;
    default:
        return 0;
    }
}
} // namespace editor_keys
