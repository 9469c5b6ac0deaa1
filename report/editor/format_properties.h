#pragma once

#include <string>

#include "report/editor/ar_font_settings.h"

// The report-wide font form as the user typed it.
struct CGlobalFontForm
{
    std::string headingFace;
    std::string bodyFace;
    std::string tableFace;
    std::string sizes[5]; // heading 1-3, body, table
    int bold[5] = {};
    int italic[5] = {};
    std::string tableLineSpacing;
    int tableHeadingRowBold = 0, tableHeadingRowItalic = 0;
    int tableSubSumBold = 0, tableSubSumItalic = 0;
    int tableSumBold = 0, tableSumItalic = 0;
};

CGlobalFontForm MakeGlobalFontForm(const ArFontSettings& settings);
// Copies the form into the settings when every size is a whole number
// 1-100 and the line spacing one of 50-300; otherwise nothing changes and
// `error` names the first bad field.
bool ApplyGlobalFontForm(const CGlobalFontForm& form, ArFontSettings& settings, std::string& error);


