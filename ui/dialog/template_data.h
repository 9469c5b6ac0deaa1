#pragma once

#include <cstddef>

// One dialog template file compiled into the program (resources/dialogs).
struct CEmbeddedTemplateFile
{
    const char* name;           // file name, e.g. "base_dialogs.xrc"; null ends the table
    const unsigned char* bytes; // the file as it is, with a zero byte after it
    std::size_t size;           // without the zero byte
};

// The table of embedded files, ended by an entry whose name is null.
const CEmbeddedTemplateFile* GetEmbeddedTemplateFiles();
