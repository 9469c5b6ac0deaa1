/*
 * Writes the JSON body of a signing request by hand from small member builders, in a fixed order
 * with the PDF last. Texts pass through EscapeJsonText, while numbers, booleans and the Base64
 * content go in directly. The document kind picks the document's name, the file name and whether
 * an invitation order may be asked for.
 */
#include "online/signing_request_json.h"

#include "report/values/json_text.h"
#include "util/value/base64.h"
#include "util/value/utf8.h"

namespace
{
std::string TextMember(const char* name, const std::string& text)
{
    // The member name goes in unescaped, so it must be a plain literal.
    return std::string("\"") + name + "\" : \"" + EscapeJsonText(text) + "\"";
}

std::string BoolMember(const char* name, bool value)
{
    return std::string("\"") + name + "\" : " + (value ? "true" : "false");
}

std::string Invitations(const std::vector<SSigningInvitation>& invitations)
{
    std::string items;
    for (const SSigningInvitation& person : invitations)
    {
        // Testing the text built so far puts commas between items only; without invitations the
        // array stays empty.
        if (!items.empty())
            items += ",\r\n";
        items += "{\r\n   \"Email\" : \"" + EscapeJsonText(person.email) + "\",\r\n   \"Name\" : \"" +
                 EscapeJsonText(person.name) + "\"\r\n}";
    }
    return "\"Invitations\" : [\r\n" + items + "\r\n]";
}
} // namespace

std::string GetSigningDocumentName(ESigningDocument document, const std::string& companyName)
{
    return std::string(utf8::LeftChars(companyName, 50)) + " " +
           (document == ESigningDocument::AnnualReport ? "Årsredovisning" : "Årsstämmoprotokoll");
}

std::string GetSigningFileName(ESigningDocument document)
{
    return document == ESigningDocument::AnnualReport ? "Årsredovisning.pdf" : "Årsstämmoprotokoll.pdf";
}

std::string BuildSigningRequestJson(const SSigningRequest& r)
{
    // CSigningService::Send takes an empty request as nothing to send.
    if (r.pdf.empty())
        return std::string();
    const bool report = r.document == ESigningDocument::AnnualReport;
    const std::string members[] = {
        TextMember("DocumentName", GetSigningDocumentName(r.document, r.companyName)),
        "\"InvitationsValidDays\" : " + std::to_string(r.validDays),
        TextMember("InvitationMessage", r.message),
        BoolMember("RequireDocumentFullyReadBeforeSign", r.readBeforeSigning),
        BoolMember("SendSignedDocumentAfterFullySigned", r.sendSignedToAll),
        BoolMember("UseInvitationOrder", report && r.useInvitationOrder),
        Invitations(r.invitations),
        TextMember("Filename", GetSigningFileName(r.document)),
    };
    std::string out = "{\r\n";
    for (const std::string& member : members)
        out += member + ",\r\n";
    out += "\"Base64Content\" : \"" + Base64EncodeString(r.pdf) + "\"\r\n}";
    return out;
}
