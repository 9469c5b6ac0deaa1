#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// An answer of an online service read field by field. An answer that is no
// JSON object, or one naming a member twice, reads as invalid: text fields
// are then empty and the callers report the call as failed, so nothing of a
// damaged answer is taken.
class CJsonAnswer
{
public:
    explicit CJsonAnswer(const std::string& text);
    ~CJsonAnswer();
    CJsonAnswer(const CJsonAnswer&) = delete;
    CJsonAnswer& operator=(const CJsonAnswer&) = delete;

    bool IsValid() const;
    bool Has(const char* name) const;
    // Empty for a missing field, null or a value that is no text.
    std::string Text(const char* name) const;
    // Zero for a missing field or a value that is no integer.
    long long Int(const char* name) const;
    // Empty for a missing field or a value that is no boolean.
    std::optional<bool> Bool(const char* name) const;
    // YYYY-MM-DD of the field's first ten characters when they are a date.
    std::string Date(const char* name) const;
    const nlohmann::json& Json() const;

private:
    struct SImpl;
    SImpl* m_impl;
};
