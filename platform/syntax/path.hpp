#pragma once

#include "platform/base/optional.hpp"
#include "platform/base/string_view.hpp"
#include "platform/syntax/punctuated.hpp"
#include "platform/tokens/token_stream.hpp"

namespace scrivet {

// `::`: two colons, each with its own span. Prints as `:` joined to the next
// token, then `:` alone.
struct Colon2 {
  Token first;
  Token second;
};

struct PathSegment {
  Token ident;
  // The generic arguments as written (`<...>`, `::<...>`, or `(...) -> T`);
  // empty when the segment has none.
  TokenView arguments;
};

struct Path {
  Optional<Colon2> leading_colon;
  Punctuated<PathSegment, Colon2> segments;

  // The identifier when the path is exactly one: no leading `::`, one
  // segment, no generic arguments. Null otherwise.
  auto get_ident() const -> const Token*;
  auto is_ident(StringView name) const -> bool;
};

void to_tokens(TokenStream& out, const Colon2& colon2);
void to_tokens(TokenStream& out, const Path& path);

}  // namespace scrivet

// Instantiated once, in path.cpp.
extern template class scrivet::Punctuated<scrivet::PathSegment, scrivet::Colon2>;
