/*
 * Builds flat token sequences and owns the text that appended tokens refer to. Appending copies a
 * view's tokens and interns their text in chunks held by the stream, so the result does not depend
 * on the source's text. Groups are written by opening, pushing the contents, then closing.
 */
#include "platform/tokens/token_stream.hpp"

#include <cstring>

namespace scrivet {

TokenStream::TokenStream(TokenStream&& other) noexcept = default;
auto TokenStream::operator=(TokenStream&& other) noexcept -> TokenStream& = default;
TokenStream::~TokenStream() = default;

auto TokenView::operator[](uint32_t i) const -> const Token& { return (*stream)[begin + i]; }

auto TokenView::first_span() const -> SpanId {
  return empty() ? SpanId::call_site() : (*stream)[begin].span;
}

auto TokenView::last_span() const -> SpanId {
  if (empty()) return SpanId::call_site();
  uint32_t last = begin;
  // Steps over whole subtrees, so a view that ends in a group gives the span of the group token,
  // not of a token inside.
  for (uint32_t i = begin; i < end; i += 1 + ((*stream)[i].is_group() ? (*stream)[i].extent : 0)) {
    last = i;
  }
  return (*stream)[last].span;
}

void TokenStream::push_interned(Token token) {
  token.text = intern(token.text);
  tokens_.push_back(token);
}

void TokenStream::append(TokenView view) {
  if (view.empty()) return;
  tokens_.reserve(tokens_.size() + view.size());
  for (uint32_t i = view.begin; i < view.end; ++i) {
    Token token = (*view.stream)[i];
    // Cuts a group that reaches past the view: at index 1 with an extent of 2 in a view ending at
    // 2, it becomes 0.
    if (token.is_group() && i + token.extent >= view.end) token.extent = view.end - i - 1;
    push_interned(token);
  }
  Token& last = tokens_.back();
  if (last.kind == TokenKind::Punct && last.punct != '\'') last.spacing = Spacing::Alone;
}

auto TokenStream::open_group(Delimiter delimiter, SpanId span) -> OpenGroup {
  Token token;
  token.kind = TokenKind::Group;
  token.delimiter = delimiter;
  token.span = span;
  tokens_.push_back(token);
  return OpenGroup{size() - 1};
}

void TokenStream::close_group(OpenGroup group) {
  // A group at index 4 closed when the size is 8 has an extent of 3.
  tokens_[group.index].extent = size() - group.index - 1;
}

auto TokenStream::intern(StringView text) -> StringView {
  if (text.empty()) return {};
  // A chunk is never filled past its reserved capacity, since a reallocation would leave earlier
  // views dangling.
  if (chunks_.empty() || chunks_.back().capacity() - chunks_.back().size() < text.size()) {
    // Chunks grow geometrically from a small first one: most streams intern
    // a few short names, a few intern a whole output.
    size_t capacity = chunks_.empty() ? 64 : 2 * chunks_.back().capacity();
    chunks_.push_back(String());
    chunks_.back().reserve(text.size() > capacity ? text.size() : capacity);
  }
  String& chunk = chunks_.back();
  size_t start = chunk.size();
  chunk.append(text);
  return StringView(chunk.data() + start, text.size());
}

}  // namespace scrivet
