#pragma once
// JSON files that people write (scenes, templates, settings): parsing with a
// nesting limit, and short quotes of bad values for one-line errors.
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

/// Deeper nesting than this is refused: no file of ours comes near it, and
/// everything that walks a document recursively stays far from the stack's end.
constexpr int kMaxJsonDepth = 64;

/// Parses text; on a syntax error or nesting deeper than kMaxJsonDepth returns a
/// discarded value and sets error to the reason (without the file name).
nlohmann::json parse_json(const std::string& text, std::string& error);

/// A text quoted for an error line, cut short so that a huge value stays one readable line.
std::string excerpt(const std::string& text);
/// A JSON value as excerpt() quotes it.
std::string excerpt(const nlohmann::json& value);

}  // namespace platform
