#include "ui/sys/toolkit_language.h"

#include <clocale>
#include <cstdlib>

void SpeakSwedishInToolkitWindows()
{
    // Under "C" the language list is not read; "C.UTF-8" is built into the
    // C library, so it is there on every machine.
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr)
        return;
    setenv("LANGUAGE", "sv", 1);
}
