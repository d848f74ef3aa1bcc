#pragma once

#include <variant>

#include "platform/syntax/attr.hpp"
#include "platform/syntax/data.hpp"
#include "platform/syntax/error.hpp"
#include "platform/syntax/generics.hpp"

namespace scrivet {

// A parsed struct, enum or union definition.
struct DeriveInput {
  Attributes attrs;
  // The visibility as written; empty when private.
  TokenView vis;
  // `struct`, `enum` or `union`.
  Token keyword;
  Token ident;
  Generics generics;
  std::variant<DataStruct, DataEnum, DataUnion> data;
};

// Parses the whole stream as one definition; tokens left over are an error.
auto parse_derive_input(const TokenStream& input) -> Result<DeriveInput>;

// The definition as the parser prints it back: attributes, visibility,
// keyword, name, generics, where clause and body in source order.
void to_tokens(TokenStream& out, const DeriveInput& input);

}  // namespace scrivet
