#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Reads a service's JSON answer and refuses one in which an object names a
// member twice: which of the two counts is for the reader to guess (the
// JSON reader keeps the last), and an answer that says "code" twice says
// two things. A discarded value when the text is no JSON; `duplicate` then
// names the member given twice (empty otherwise).
nlohmann::json ParseAnswerJson(const std::string& text, std::string& duplicate);
