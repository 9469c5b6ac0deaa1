#pragma once

#include <map>
#include <string>

#include "xbrl/tools/brrr_template_generator.h"

// The resource labels of the submission service's template source: every
// visible text of the template is referred to as "TemplateK2.<label id>",
// and the Swedish and English label lists are kept beside it.
namespace xbrl::tools {

class CServerTemplateLabels
{
public:
    // `translations`: lower-case Swedish text (line breaks as "@NyRad") to
    // English. Registers "Diar_lbl_EmptyString" and "Diar_lbl_Year".
    explicit CServerTemplateLabels(CTranslations translations);

    // The English text of a Swedish one; a "#...#" placeholder unchanged.
    std::string TranslateText(const std::string& swedish) const;
    // "TemplateK2." + the label id of the text, registered when new.
    std::string GetLabelReference(const std::string& text);
    // The id used: the given one, or it with "X" added until it is free or
    // holds the same Swedish text.
    std::string RegisterLabel(const std::string& id, const std::string& swedish, const std::string& english);

    // "<id>\t<text>" lines, CR LF between them.
    const std::string& SwedishLabels() const { return m_swedishLabels; }
    const std::string& EnglishLabels() const { return m_englishLabels; }

private:
    CTranslations m_translations;
    std::map<std::string, std::string> m_swedishTexts;
    std::map<std::string, std::string> m_englishTexts;
    std::string m_swedishLabels;
    std::string m_englishLabels;
};

// The label word of a text: punctuation removed, å ä ö written a a o,
// "@NyRad" a blank.
std::string MakeLabelWord(const std::string& text);
// The first letter and every letter after white space in upper case, then
// the blanks removed.
std::string ToPascalCase(const std::string& text);

} // namespace xbrl::tools
