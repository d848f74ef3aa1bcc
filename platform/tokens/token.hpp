#pragma once

#include <cstdint>

#include "platform/base/string_view.hpp"
#include "platform/tokens/span.hpp"

namespace scrivet {

enum class TokenKind : uint8_t { Ident, Punct, Literal, Group };

enum class Delimiter : uint8_t { Parenthesis, Brace, Bracket, None };

enum class Spacing : uint8_t { Alone, Joint };

// One token of a flat pre-order token sequence. A group token is followed by
// the `extent` tokens of its subtree. Text (identifiers and literals) is a view
// into the input's text, static storage, or the arena of the stream that holds
// the token. Plain and small: copied freely.
struct Token {
  TokenKind kind = TokenKind::Punct;
  Delimiter delimiter = Delimiter::None;
  Spacing spacing = Spacing::Alone;
  char punct = 0;
  SpanId span;
  // Groups: the number of tokens inside, nested ones included.
  uint32_t extent = 0;
  // Identifiers: the name, `r#` included when raw. Literals: the source form.
  StringView text;

  static auto ident(StringView text, SpanId span = SpanId::call_site()) -> Token {
    Token token;
    token.kind = TokenKind::Ident;
    token.span = span;
    token.text = text;
    return token;
  }
  static auto punctuation(char ch, Spacing spacing = Spacing::Alone,
                          SpanId span = SpanId::call_site()) -> Token {
    Token token;
    token.kind = TokenKind::Punct;
    token.punct = ch;
    token.spacing = spacing;
    token.span = span;
    return token;
  }
  static auto literal(StringView source, SpanId span = SpanId::call_site()) -> Token {
    Token token;
    token.kind = TokenKind::Literal;
    token.span = span;
    token.text = source;
    return token;
  }

  auto is_ident() const -> bool { return kind == TokenKind::Ident; }
  auto is_ident(StringView name) const -> bool { return kind == TokenKind::Ident && text == name; }
  auto is_punct(char ch) const -> bool { return kind == TokenKind::Punct && punct == ch; }
  auto is_literal() const -> bool { return kind == TokenKind::Literal; }
  auto is_group() const -> bool { return kind == TokenKind::Group; }
  auto is_group(Delimiter delim) const -> bool { return kind == TokenKind::Group && delimiter == delim; }
  auto is_joint() const -> bool { return kind == TokenKind::Punct && spacing == Spacing::Joint; }
};

static_assert(sizeof(Token) == 32, "Token should stay small; it is copied freely");

// Identifiers compare by their text, raw prefix included.
inline auto ident_eq(const Token& a, const Token& b) -> bool { return a.text == b.text; }
// Byte-wise ascending order of identifier texts.
inline auto ident_less(const Token& a, const Token& b) -> bool { return a.text < b.text; }

}  // namespace scrivet
