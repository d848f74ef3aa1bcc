#pragma once

#include <cstdint>

#include "platform/base/string.hpp"
#include "platform/base/string_view.hpp"
#include "platform/base/vector.hpp"
#include "platform/tokens/token.hpp"

namespace scrivet {

class TokenStream;

// A contiguous range of whole token trees of one stream: an index pair, never
// a copy. It stays valid while its stream lives, also across appends.
struct TokenView {
  const TokenStream* stream = nullptr;
  uint32_t begin = 0;
  uint32_t end = 0;

  auto empty() const -> bool { return begin == end; }
  auto size() const -> uint32_t { return end - begin; }
  auto operator[](uint32_t i) const -> const Token&;
  // The first token, or the span of the last top-level tree; call-site when
  // empty.
  auto first_span() const -> SpanId;
  auto last_span() const -> SpanId;
};

// An open group whose extent `close_group` fixes once its contents are in.
struct OpenGroup {
  uint32_t index;
};

// The one token-sequence type of the engine, for input and output: a flat
// pre-order array of tokens plus an arena that owns the text of tokens made at
// run time. Moves, never copies.
class TokenStream {
 public:
  TokenStream() = default;
  // Defined once in token_stream.cpp, not in every file that moves streams.
  TokenStream(TokenStream&& other) noexcept;
  auto operator=(TokenStream&& other) noexcept -> TokenStream&;
  ~TokenStream();
  TokenStream(const TokenStream&) = delete;
  auto operator=(const TokenStream&) -> TokenStream& = delete;

  auto size() const -> uint32_t { return static_cast<uint32_t>(tokens_.size()); }
  auto empty() const -> bool { return tokens_.empty(); }
  auto operator[](uint32_t i) const -> const Token& { return tokens_[i]; }
  auto view() const -> TokenView { return TokenView{this, 0, size()}; }

  // Appends one token as it is; its text must outlive this stream (input
  // text, static text, or this stream's arena). A group token appended this
  // way must be followed by exactly `extent` tokens.
  void push(const Token& token) { tokens_.push_back(token); }
  // Appends one token whose text is copied into the arena.
  void push_interned(Token token);
  // Appends a copy of the trees of `view`, which may belong to any stream;
  // their text is copied into the arena. A group that the view cuts short is
  // closed at the view's end. The copy's last token, when punctuation other
  // than a lifetime's apostrophe, stands alone, so nothing appended later is
  // joined onto it.
  void append(TokenView view);
  void append(const TokenStream& other) { append(other.view()); }

  auto open_group(Delimiter delimiter, SpanId span = SpanId::call_site()) -> OpenGroup;
  void close_group(OpenGroup group);

  // Copies `text` into the arena; the view stays valid while the stream lives.
  auto intern(StringView text) -> StringView;

  auto tokens() const -> const Vector<Token>& { return tokens_; }

 private:
  Vector<Token> tokens_;
  // Arena chunks: each is reserved once and never grows past its capacity, so
  // views into it stay valid.
  Vector<String> chunks_;
};

}  // namespace scrivet
