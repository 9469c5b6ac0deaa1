#pragma once

// The toolkit's own windows (the file and folder choosers, their buttons and
// places) speak Swedish as the program does, whatever the desktop's language.
// The toolkit keeps the C locale for the program, whose messages then stay
// English: the messages take a locale that lets the language list choose,
// and the list names Swedish. Numbers and dates keep their locale.
void SpeakSwedishInToolkitWindows();
