/*
 * Steps through a flat token sequence by index, using group extents to jump over subtrees. The
 * constructor moves past invisible group tokens, so the readers, which build their new cursors
 * through it, do not have to handle them.
 */
#include "platform/tokens/cursor.hpp"

namespace scrivet {

Cursor::Cursor(const TokenStream* stream, uint32_t pos, uint32_t end)
    : stream_(stream), pos_(skip_none(stream, pos, end)), end_(end) {}

auto Cursor::skip_none(const TokenStream* stream, uint32_t pos, uint32_t end) -> uint32_t {
  while (pos < end && (*stream)[pos].is_group(Delimiter::None)) ++pos;
  return pos;
}

auto Cursor::token_tree() const -> Optional<TokenStep> {
  if (eof()) return nullopt;
  const Token& token = (*stream_)[pos_];
  // A group at index 5 with an extent of 3 puts the next position at 9; other tokens advance by
  // one.
  uint32_t next = pos_ + 1 + (token.is_group() ? token.extent : 0);
  return TokenStep{token, pos_, Cursor(stream_, next, end_)};
}

auto Cursor::ident() const -> Optional<TokenStep> {
  const Token* token = peek();
  if (token == nullptr || !token->is_ident()) return nullopt;
  return token_tree();
}

auto Cursor::literal() const -> Optional<TokenStep> {
  const Token* token = peek();
  if (token == nullptr || !token->is_literal()) return nullopt;
  return token_tree();
}

auto Cursor::group(Delimiter delimiter) const -> Optional<GroupStep> {
  const Token* token = peek();
  if (token == nullptr || !token->is_group(delimiter)) return nullopt;
  return any_group();
}

auto Cursor::any_group() const -> Optional<GroupStep> {
  const Token* token = peek();
  if (token == nullptr || !token->is_group()) return nullopt;
  uint32_t inner_end = pos_ + 1 + token->extent;
  return GroupStep{*token, pos_, Cursor(stream_, pos_ + 1, inner_end), Cursor(stream_, inner_end, end_)};
}

auto Cursor::peek() const -> const Token* { return eof() ? nullptr : &(*stream_)[pos_]; }

auto Cursor::peek2() const -> const Token* {
  auto step = token_tree();
  return step ? step->rest.peek() : nullptr;
}

// `later` has already stepped over invisible group tokens, so the view can end with such a token
// while its contents lie outside; TokenStream::append trims the extent for this.
auto Cursor::until(Cursor later) const -> TokenView { return TokenView{stream_, pos_, later.pos_}; }

}  // namespace scrivet
