#include "app/guide/folder_scan.h"

#include "app/guide/model/guide_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

std::string DataFolderText(const std::string& folder)
{
    return LoadResString(guide_texts::kDataFolderLabel) + folder;
}

CProgramInfoTexts MakeProgramInfoTexts(const std::string& nameTemplateText, const std::string& version,
                                       const std::string& dataFolder)
{
    CProgramInfoTexts texts;
    texts.nameAndVersion = nameTemplateText + version;
    texts.notice = FormatArgs(LoadResString(guide_texts::kNoticeLine).c_str(), 1998, 2025);
    texts.dataFolder = DataFolderText(dataFolder);
    return texts;
}
