#include "online/login/json_strict.h"

#include <set>
#include <vector>

nlohmann::json ParseAnswerJson(const std::string& text, std::string& duplicate)
{
    duplicate.clear();
    // The names met so far in each object being read, innermost last.
    std::vector<std::set<std::string>> open;
    const nlohmann::json::parser_callback_t note = [&](int, nlohmann::json::parse_event_t event,
                                                       nlohmann::json& parsed) {
        switch (event)
        {
        case nlohmann::json::parse_event_t::object_start:
            open.emplace_back();
            break;
        case nlohmann::json::parse_event_t::object_end:
            if (!open.empty())
                open.pop_back();
            break;
        case nlohmann::json::parse_event_t::key:
            if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && duplicate.empty())
                duplicate = parsed.get<std::string>();
            break;
        default:
            break;
        }
        return true;
    };
    nlohmann::json json = nlohmann::json::parse(text, note, false);
    if (!duplicate.empty())
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return json;
}
