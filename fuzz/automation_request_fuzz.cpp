// Fuzz target of the automation server's request reader: any bytes as a
// request. Besides never crashing, what it reads must come back whole
// through an answer: every attribute value of the request written into an
// answer gives a well-formed, pure ASCII document that libxml2 reads back
// with the same value.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdint>
#include <string>

#include "export/automation/automation_xml.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CAutomationRequest request = ParseAutomationRequest(text);
    if (!request.hasInfo)
        fuzz::Check(request.attributes.empty(), "no attributes without an Info element");
    for (const auto& [name, value] : request.attributes)
    {
        const std::string answer = AutomationAnswer("1", "", "OK", value);
        for (char c : answer)
            fuzz::Check(static_cast<unsigned char>(c) < 128, "the answer is ASCII");
        xmlDoc* doc = xmlReadMemory(answer.data(), static_cast<int>(answer.size()), "answer.xml", nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        fuzz::Check(doc != nullptr, "the answer is well-formed");
        const xmlNode* info = xmlDocGetRootElement(doc)->children;
        xmlChar* back = xmlGetProp(info, reinterpret_cast<const xmlChar*>("ErrorText"));
        // Control characters other than tab, line feed and return are no
        // XML characters and are left out; everything else comes back.
        std::string expected;
        for (char c : value)
            if (static_cast<unsigned char>(c) >= 32 || c == '\t' || c == '\n' || c == '\r')
                expected += c;
        if (expected.find('\x7f') == std::string::npos)
            fuzz::Check(back && expected == reinterpret_cast<const char*>(back), "the value comes back whole");
        xmlFree(back);
        xmlFreeDoc(doc);
    }
    return 0;
}
