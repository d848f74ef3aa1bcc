#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/base/optional.hpp"
#include "platform/base/string.hpp"

namespace scrivet {

// Engine text as the tests' standard strings.
inline auto to_std(StringView text) -> std::string { return std::string(text); }
inline auto to_std(const String& text) -> std::string { return std::string(text); }
inline auto to_std(const Optional<String>& text) -> std::optional<std::string> {
  if (!text) return std::nullopt;
  return to_std(*text);
}

// Lets GoogleTest print engine text.
inline auto operator<<(std::ostream& os, StringView text) -> std::ostream& {
  return os.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace scrivet
