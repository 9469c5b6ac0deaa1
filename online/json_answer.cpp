/*
 * Parses an answer once, in the constructor, and serves the typed getters from the result. The
 * stored value is an object in every case, so the getters need not ask whether the answer was
 * valid.
 */
#include "online/json_answer.h"

#include <nlohmann/json.hpp>

#include "online/login/json_strict.h"
#include "report/values/json_text.h"

struct CJsonAnswer::SImpl
{
    nlohmann::json json;
    bool valid = false;
};

CJsonAnswer::CJsonAnswer(const std::string& text) : m_impl(new SImpl)
{
    // An object naming a member twice is no answer to take either.
    std::string duplicate;
    m_impl->json = ParseAnswerJson(text, duplicate);
    m_impl->valid = !m_impl->json.is_discarded() && m_impl->json.is_object();
    // Whatever was parsed is dropped here, so each getter finds nothing and Json() still returns
    // an object.
    if (!m_impl->valid)
        m_impl->json = nlohmann::json::object();
}

CJsonAnswer::~CJsonAnswer()
{
    delete m_impl;
}

bool CJsonAnswer::IsValid() const
{
    return m_impl->valid;
}

bool CJsonAnswer::Has(const char* name) const
{
    // True for a field holding null too, where Text() is empty and Int() is zero.
    return m_impl->json.contains(name);
}

std::string CJsonAnswer::Text(const char* name) const
{
    const auto found = m_impl->json.find(name);
    return found != m_impl->json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

long long CJsonAnswer::Int(const char* name) const
{
    const auto found = m_impl->json.find(name);
    // A number in quotes or with a decimal part is not converted: "5" and 5.0 both read as 0.
    return found != m_impl->json.end() && found->is_number_integer() ? found->get<long long>() : 0;
}

std::optional<bool> CJsonAnswer::Bool(const char* name) const
{
    const auto found = m_impl->json.find(name);
    if (found == m_impl->json.end() || !found->is_boolean())
        return std::nullopt;
    return found->get<bool>();
}

std::string CJsonAnswer::Date(const char* name) const
{
    // Cutting before the test lets a date with a time pass: "2021-10-31T08:00:00" is tested as
    // "2021-10-31".
    const std::string text = Text(name).substr(0, 10);
    return IsDateText(text) ? text : std::string();
}

const nlohmann::json& CJsonAnswer::Json() const
{
    return m_impl->json;
}
