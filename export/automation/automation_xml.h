#pragma once

#include <map>
#include <string>

// The XML dialect of the automation server: requests and answers are
// documents with the root element "TRVXTamrellCOM" and a child "Info" whose
// attributes carry the parameters and the result.

// What a request said: whether it had "TRVXTamrellCOM/Info", and the
// attributes of that element (a missing one reads as empty).
struct CAutomationRequest
{
    bool hasInfo = false;
    std::map<std::string, std::string> attributes;
    std::string Get(const std::string& name) const
    {
        const auto it = attributes.find(name);
        return it == attributes.end() ? std::string() : it->second;
    }
};

// Reads a request. Anything that is no well-formed document, or has no
// "TRVXTamrellCOM/Info", gives hasInfo false. No external entity or DTD is
// loaded.
CAutomationRequest ParseAutomationRequest(const std::string& text);

// An attribute in the answer's form: a blank, name='value', the value
// escaped and every character above 127 a character reference, so the
// answer is ASCII whatever the text.
std::string AutomationAttribute(const std::string& name, const std::string& value);

// The whole answer: declaration, root with the program's version, the
// method's own elements, the Info element with Status and ErrorText.
std::string AutomationAnswer(const std::string& version, const std::string& body, const std::string& status,
                             const std::string& errorText);
// The answer of an export: Info carries the written file's Path first.
std::string AutomationExportAnswer(const std::string& version, const std::string& path, const std::string& status,
                                   const std::string& errorText);
