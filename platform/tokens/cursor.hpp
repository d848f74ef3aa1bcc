#pragma once

#include <cstdint>

#include "platform/base/optional.hpp"
#include "platform/tokens/token_stream.hpp"

namespace scrivet {

struct TokenStep;
struct GroupStep;

// A position in a token stream with an end bound: trivially copyable. Readers
// return the token together with an advanced cursor and never move the
// cursor they are called on, so a failed attempt costs nothing to undo.
// Invisible (`Delimiter::None`) groups are looked through: their group token
// is skipped and their contents read in place.
class Cursor {
 public:
  Cursor() = default;
  Cursor(const TokenStream* stream, uint32_t pos, uint32_t end);
  explicit Cursor(const TokenStream& stream) : Cursor(&stream, 0, stream.size()) {}

  auto eof() const -> bool { return pos_ == end_; }
  auto stream() const -> const TokenStream* { return stream_; }
  auto pos() const -> uint32_t { return pos_; }
  auto end() const -> uint32_t { return end_; }

  // The next token tree (a group comes with its subtree), or nothing at eof.
  auto token_tree() const -> Optional<TokenStep>;
  auto ident() const -> Optional<TokenStep>;
  auto literal() const -> Optional<TokenStep>;
  // A group with a visible delimiter.
  auto group(Delimiter delimiter) const -> Optional<GroupStep>;
  auto any_group() const -> Optional<GroupStep>;
  // The next token, without moving, or null at eof.
  auto peek() const -> const Token*;
  // The token after the next token tree, without moving.
  auto peek2() const -> const Token*;

  // The tokens from this cursor up to `later`, which must lie on the same
  // level further on.
  auto until(Cursor later) const -> TokenView;

 private:
  // Moves past invisible group tokens.
  static auto skip_none(const TokenStream* stream, uint32_t pos, uint32_t end) -> uint32_t;

  const TokenStream* stream_ = nullptr;
  uint32_t pos_ = 0;
  uint32_t end_ = 0;
};

// A token read off a cursor, with its index and the cursor after it.
struct TokenStep {
  const Token& token;
  uint32_t index;
  Cursor rest;
};

// A delimited group read off a cursor: the cursor over its contents and the
// cursor after it.
struct GroupStep {
  const Token& token;
  uint32_t index;
  Cursor inside;
  Cursor rest;
};

}  // namespace scrivet
