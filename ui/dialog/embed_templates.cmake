# Writes a C++ source holding every dialog template file byte for byte:
#   cmake -DOUTPUT=<file.cpp> -DINPUTS=<a.xrc;b.xrc> -P embed_templates.cmake
set(body "")
set(table "")
set(index 0)
foreach(input IN LISTS INPUTS)
    get_filename_component(name ${input} NAME)
    file(READ ${input} hex HEX)
    string(LENGTH "${hex}" hexLength)
    math(EXPR size "${hexLength} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND body "const unsigned char kTemplate${index}[] = {${bytes}0x00};\n")
    string(APPEND table "    {\"${name}\", kTemplate${index}, ${size}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from resources/dialogs by embed_templates.cmake; do not edit.
#include \"ui/dialog/template_data.h\"

namespace {
${body}
const CEmbeddedTemplateFile kFiles[] = {
${table}    {nullptr, nullptr, 0},
};
}

const CEmbeddedTemplateFile* GetEmbeddedTemplateFiles()
{
    return kFiles;
}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
