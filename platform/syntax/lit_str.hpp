#pragma once

#include "platform/base/string.hpp"
#include "platform/base/string_view.hpp"
#include "platform/tokens/token_stream.hpp"

namespace scrivet {

// A string-literal token that owns its source text: a copy of a parsed
// literal as written, or an ordinary literal made from a value.
struct LitStr {
  // The source form, quotes (and any raw prefix and hashes) included.
  String source;
  SpanId span;

  // A parsed token, which must be a string literal.
  static auto from_token(const Token& token) -> LitStr;
  // An ordinary string literal whose value is `value`.
  static auto from_value(StringView value, SpanId span) -> LitStr;

  // The value: escapes resolved, a raw literal's text unchanged.
  auto value() const -> String;
  // A token viewing `source`; valid while this literal lives unchanged.
  auto token() const -> Token;
};

void to_tokens(TokenStream& out, const LitStr& lit);

}  // namespace scrivet
