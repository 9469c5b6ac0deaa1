#pragma once

#include <string>

namespace ArChangeTextInterface
{
// A text of a digitally filed report that is changed through the
// change-text dialog instead of in place. The translating controls of the
// editor answer it with the same object that answers CTranslateInterface,
// so the operations of the same name behave alike.
class CArChangeTextInterface
{
public:
    virtual ~CArChangeTextInterface() = default;
    // The Swedish text.
    virtual void GetText(std::string& text) const = 0;
    // The element name of the text; empty when there is none (the caller
    // then uses the document id).
    virtual void GetElementName(std::string& name) const = 0;
    virtual void NotifyChanged(void* window) = 0;
    // Sets the Swedish text.
    virtual void SetText(const std::string& text) = 0;
    virtual bool IsDigitalFiling() const = 0;
    virtual int MayChange() const = 0;
};
} // namespace ArChangeTextInterface
