#pragma once

#include <string>

#include "closing/closing_hooks.h"

// What was last sent to the e-signing service for one document (the annual
// report or the meeting minutes): the service's id of the sign document,
// when it was sent and by whom. The closing object keeps one per document
// in its record file: three strings, the sent-at time as
// "YYYY-MM-DD HH.MM.SS" or empty.
class CSigningSubmission : public IClosingRecord
{
public:
    void Clear() override;
    bool Save(CPCacheFile& file) override;
    // False for a short record: a damaged record fails the open of its
    // closing. A sent-at text that is no time is read as empty.
    bool Load(CPCacheFile& file) override;

    // Records a successful send; the service's "NoAccess" marker changes nothing.
    // `now` is "YYYY-MM-DD HH.MM.SS".
    bool SetSent(const std::string& documentId, const std::string& user, const std::string& now);

    bool HasBeenSent() const { return !m_documentId.empty(); }
    const std::string& GetDocumentId() const { return m_documentId; }
    const std::string& GetSentAt() const { return m_sentAt; }
    const std::string& GetSentBy() const { return m_sentBy; }

private:
    std::string m_documentId;
    std::string m_sentAt;
    std::string m_sentBy;
};

// "YYYY-MM-DD HH.MM.SS" that names a real day and time.
bool IsSigningTimeText(const std::string& text);
// The current local time in that form.
std::string CurrentSigningTimeText();
