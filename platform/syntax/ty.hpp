#pragma once

#include "platform/base/optional.hpp"
#include "platform/syntax/path.hpp"

namespace scrivet {

// A type. Parsed types keep their tokens as written; a path type without a
// qualified-self part also has its path. A type built from a path has only
// the path.
struct Type {
  TokenView tokens;
  Optional<Path> path;

  // The identifier when the type is a path type written as exactly one bare
  // identifier; null for `(T)`, `<X as Tr>::T`, `::T`, `T<>`, `Vec<T>`, `&T`.
  auto bare_ident() const -> const Token*;
};

void to_tokens(TokenStream& out, const Type& ty);

}  // namespace scrivet
