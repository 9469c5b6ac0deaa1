#pragma once

#include <string>

#include "report/editor/ardok_trans_file.h"
#include "report/model/rep_visitor.h"

class CReportCtrl;
class CReportDoc;

// Fills the English twins of a report tree from the English text file.
// A text that the file cannot translate in full keeps the English text it
// already has; only an empty English text takes the partial translation.
class CRepVisitorTranslateAllAr : public CRepVisitorAllData
{
public:
    CRepVisitorTranslateAllAr(bool allAlternatives, CTranslationMap translations)
        : m_allAlternatives(allAlternatives), m_translations(std::move(translations))
    {
    }

    void VisitRub(CReportRub& heading) override;
    void VisitAlt(CReportAlt& alternative) override;
    void VisitTabell(CRepTabell& table) override;
    void VisitText(CRepText& text) override;

    // The English text; `complete` tells whether every non-empty line was found.
    std::string TranslateText(const std::string& swedish, bool wholeText, bool* complete = nullptr) const;
    bool LookupFirstLetterVariant(const std::string& key, std::string& english) const;

private:
    // The English text to store over `current`.
    std::string Translated(const std::string& swedish, const std::string& current, bool wholeText) const;

    bool m_allAlternatives;
    CTranslationMap m_translations;
};

// Translates one document from the file at `path` (false: it could not be
// read, a warning was shown and nothing changed).
bool TranslateReportDoc(CReportDoc& document, bool allAlternatives, const std::string& path);
// False for a digital K3 report, which is never translated.
bool IsReportTranslatable();
// The template document (every alternative) or the data document (active
// alternatives). A digital K3 report is left alone without reading the file.
void TranslateAllAr(CReportCtrl& controller, bool templateDoc, const std::string& path);
