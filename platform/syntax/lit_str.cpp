/*
 * Converts between string-literal tokens and LitStr, which stores only the source form and decodes
 * it again on each call to value.
 */
#include "platform/syntax/lit_str.hpp"

#include <cassert>

#include "platform/tokens/string_literal.hpp"

namespace scrivet {

auto LitStr::from_token(const Token& token) -> LitStr {
  assert(token.is_literal() && string_literal_value(token.text));
  return LitStr{String(token.text), token.span};
}

auto LitStr::from_value(StringView value, SpanId span) -> LitStr {
  return LitStr{string_literal_source(value), span};
}

// The dereference relies on source holding a string literal.
auto LitStr::value() const -> String { return *string_literal_value(source); }

auto LitStr::token() const -> Token { return Token::literal(source, span); }

void to_tokens(TokenStream& out, const LitStr& lit) { out.push_interned(lit.token()); }

}  // namespace scrivet
