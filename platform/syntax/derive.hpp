#pragma once

#include <cstdint>

#include "platform/syntax/attr.hpp"
#include "platform/syntax/data.hpp"
#include "platform/syntax/error.hpp"
#include "platform/syntax/generics.hpp"

namespace scrivet {

// The body of a struct, enum or union.
class Data {
 public:
  // A unit struct without its `;`, as before a body is parsed.
  Data() = default;
  explicit Data(DataStruct data);
  explicit Data(DataEnum data);
  explicit Data(DataUnion data);

  // The body when it is of that kind; null otherwise.
  auto as_struct() const -> const DataStruct* { return kind_ == Kind::Struct ? &struct_ : nullptr; }
  auto as_enum() const -> const DataEnum* { return kind_ == Kind::Enum ? &enum_ : nullptr; }
  auto as_union() const -> const DataUnion* { return kind_ == Kind::Union ? &union_ : nullptr; }

 private:
  enum class Kind : uint8_t { Struct, Enum, Union };
  Kind kind_ = Kind::Struct;
  // Only the member of `kind_` is set; the others stay empty.
  DataStruct struct_;
  DataEnum enum_;
  DataUnion union_;
};

// A parsed struct, enum or union definition.
struct DeriveInput {
  Attributes attrs;
  // The visibility as written; empty when private.
  TokenView vis;
  // `struct`, `enum` or `union`.
  Token keyword;
  Token ident;
  Generics generics;
  Data data;
};

// Parses the whole stream as one definition; tokens left over are an error.
auto parse_derive_input(const TokenStream& input) -> Result<DeriveInput>;

// The definition as the parser prints it back: attributes, visibility,
// keyword, name, generics, where clause and body in source order.
void to_tokens(TokenStream& out, const DeriveInput& input);

}  // namespace scrivet
