#pragma once

#include <cstdint>

#include "platform/base/optional.hpp"
#include "platform/base/vector.hpp"
#include "platform/syntax/attr.hpp"
#include "platform/syntax/punctuated.hpp"

namespace scrivet {

enum class FieldsKind : uint8_t { Named, Unnamed, Unit };

// The fields of a struct, union or variant. Field attributes, visibility and
// types are parsed and kept only as the group's tokens.
struct Fields {
  FieldsKind kind = FieldsKind::Unit;
  // The brace or parenthesis group as written; empty for unit fields.
  TokenView tokens;
  // Named: the field identifiers in declaration order.
  Vector<Token> named;
  // Unnamed: how many fields there are.
  uint32_t unnamed_count = 0;
};

struct Variant {
  Attributes attrs;
  Token ident;
  Fields fields;
  // `=` and the discriminant expression as written; empty when absent.
  TokenView discriminant;
};

struct DataStruct {
  Fields fields;
  // The `;` after tuple or unit fields.
  Optional<Token> semi;
};

struct DataEnum {
  // The brace group of the variants, as written.
  TokenView brace;
  Punctuated<Variant, Token> variants;
};

struct DataUnion {
  Fields fields;
};

void to_tokens(TokenStream& out, const Variant& variant);

}  // namespace scrivet

// Instantiated once, in data.cpp.
extern template class scrivet::Punctuated<scrivet::Variant, scrivet::Token>;
