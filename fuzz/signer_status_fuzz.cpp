// Feeds arbitrary text as status lines into the board list: no crash, only
// the documented statuses are ever set, and the minutes' lines never touch
// the annual report's statuses.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "company/styrelse_kontakt.h"
#include "fuzz/fuzz_support.h"
#include "online/signer_status.h"

// Applies the input line by line to a board of two people whose statuses both start at 0. Lines
// with at least two tabs are cut into three fields and applied in turn to the annual report and
// the minutes. The board is kept between lines, so later ones meet the statuses earlier ones left.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CStyrelseKontaktLista board;
    const char* emails[] = {"anna@ab.se", "per@rev.se"};
    for (int i = 0; i < 2; ++i)
    {
        auto person = std::make_unique<CStyrelseKontakt>();
        person->SetEmail(emails[i]);
        person->SetArRoll(i == 0 ? 2 : 5);
        person->SetSignsAnnualReport(1);
        person->SetReportSignStatus(0);
        person->SetMinutesSignStatus(0);
        person->SetId(board.NextId());
        board.Add(std::move(person), false);
    }
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    std::string auditDate;
    int document = 0;
    while (std::getline(lines, line))
    {
        const size_t a = line.find('\t');
        // Without a first tab b is npos too, so one test drops both short forms. With tabs at 1, 3
        // and 5 the last field starts at 4 and keeps the third tab.
        const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos)
            continue;
        const int reportBefore = board.GetAt(0)->GetReportSignStatus();
        const ESigningDocument kind = document % 2 ? ESigningDocument::MeetingMinutes : ESigningDocument::AnnualReport;
        ApplySignerStatus(board, line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1), kind, false,
                          auditDate);
        if (kind == ESigningDocument::MeetingMinutes)
            fuzz::Check(board.GetAt(0)->GetReportSignStatus() == reportBefore, "the minutes changed the report");
        // Skipped lines do not count, so the alternation starts with the annual report at the
        // first usable line.
        ++document;
    }
    // 0 stays valid here as the starting value of a person whom no line changed.
    for (int i = 0; i < board.GetCount(); ++i)
        for (const int status : {board.GetAt(i)->GetReportSignStatus(), board.GetAt(i)->GetMinutesSignStatus()})
            fuzz::Check(status == 0 || status == 2 || status == 3 || status == 4, "a status outside 0, 2, 3, 4");
    return 0;
}
