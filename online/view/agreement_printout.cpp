/*
 * Lays out the user agreement as a print job: a print-data object draws the heading, the rule and
 * the text, and the job that owns it is prepared before the caller gets it.
 */
#include "online/view/agreement_printout.h"

#include "print/print_data.h"
#include "print/print_handler.h"

namespace
{
constexpr int kBodySizePt = 10;
// Whole-number arithmetic: 10 * 120 is 1200, and / 100 gives 12. Dividing first would cut 120 /
// 100 to 1.
constexpr int kHeadingSizePt = kBodySizePt * 120 / 100;

class CAgreementPrint : public CPrintData
{
public:
    CAgreementPrint(std::string text, std::string date) : m_text(std::move(text)), m_date(std::move(date)) {}

    int PrintContents(unsigned) override
    {
        SetFont("Arial", 0, kHeadingSizePt);
        PrintCentered(0, 100, "Avtalstext Bolagsverket " + m_date, 1);
        DrawHorizontalLine(0, 100, 1);
        NewLine(50);
        // The service's line breaks come as CR LF.
        std::string body;
        body.reserve(m_text.size());
        for (char c : m_text)
            if (c != '\r')
                body += c;
        PrintWrappedText(body, "Arial", kBodySizePt, 0, 100);
        return 1;
    }

private:
    std::string m_text;
    std::string m_date;
};
} // namespace

std::unique_ptr<CPrintHandler> MakeAgreementPrintJob(const std::string& text, const std::string& date)
{
    auto job = std::make_unique<CPrintHandler>();
    job->AddOwnedPrintData(std::make_unique<CAgreementPrint>(text, date), 0);
    job->SetPreview(1);
    // A job that cannot be prepared is destroyed here, so callers must test for null.
    if (!job->PreparePrinterPages(1, 10000))
        return nullptr;
    return job;
}
