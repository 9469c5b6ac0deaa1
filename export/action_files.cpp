#include "export/action_files.h"

#include "export/xml_export.h"
#include "transactions/actions/atgard_hanterare.h"
#include "transactions/actions/atgard_post.h"
#include "util/value/utf8.h"

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";

void Element(std::string& out, const char* name, const std::string& text)
{
    out += std::string("<") + name + ">" + XmlExportEscape(text) + "</" + name + ">\r\n";
}

void ActionList(std::string& out, const char* name, const CAtgardListBase* list, const std::string& note)
{
    out += std::string("<") + name + ">\r\n";
    if (list)
        for (const auto& post : list->Posts())
        {
            if (!post)
                continue;
            out += "<Atgard>\r\n";
            Element(out, "Kontroll", post->text);
            Element(out, "Klar", post->ready == 1 ? "Ja" : "Nej");
            Element(out, "Datum", post->date.HasValue() ? post->date.ToText(2, '-') : std::string());
            Element(out, "Sign", post->signature);
            Element(out, "Hanvisning", post->comment);
            Element(out, "Anmarkning", post->reference);
            Element(out, "HanvisningFgAr", post->previousComment);
            Element(out, "AnmarkningFgAr", post->previousReference);
            out += "</Atgard>\r\n";
        }
    Element(out, "Kommentar", note);
    out += std::string("</") + name + ">\r\n";
}

} // namespace

std::string AsciiXmlText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size())
    {
        const std::size_t start = pos;
        char32_t cp = 0;
        if (!utf8::DecodeNext(text, pos, cp))
        {
            cp = static_cast<unsigned char>(text[start]);
            pos = start + 1;
        }
        if (cp < 128)
            out += static_cast<char>(cp);
        else
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
    }
    return out;
}

std::string BuildActionListsXml(const CAtgardListBase* general, const std::string& generalNote,
                                const CAtgardListBase* annualReport, const std::string& annualReportNote)
{
    std::string out = std::string(kDeclaration) + "<Atgarder>";
    ActionList(out, "GenerellaAtgarder", general, generalNote);
    ActionList(out, "AtgarderArsredovisning", annualReport, annualReportNote);
    out += "</Atgarder>";
    return out;
}

std::string BuildAppendixActionsXml(const std::vector<std::string>& appendixElements)
{
    std::string out = std::string(kDeclaration) + "<Bilagor>";
    for (const std::string& element : appendixElements)
        out += AsciiXmlText(element);
    out += "</Bilagor>";
    return out;
}
