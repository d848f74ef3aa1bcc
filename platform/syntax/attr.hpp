#pragma once

#include <cstdint>

#include "platform/base/optional.hpp"
#include "platform/base/vector.hpp"
#include "platform/syntax/error.hpp"
#include "platform/syntax/path.hpp"

namespace scrivet {

enum class AttrForm : uint8_t {
  // `#[name]`
  Path,
  // `#[name(...)]`, `#[name[...]]`, `#[name{...}]`
  List,
  // `#[name = value]`
  NameValue,
};

// One outer attribute.
struct Attribute {
  // `#` and the bracket group, as written.
  TokenView tokens;
  Path path;
  AttrForm form = AttrForm::Path;
  // List: the delimited group, as a tree (its token and its contents).
  TokenView list;
  // NameValue: the value expression as written, after the `=`.
  TokenView value;
  // NameValue: the value's string literal, when the value is a literal
  // expression holding one.
  Optional<Token> value_str;
};

using Attributes = Vector<Attribute>;

// Parses the arguments of a delimited-list attribute, whatever the delimiter,
// as exactly one string literal. Fails for the bare-path and name-equals-value
// forms too.
auto parse_string_literal_args(const Attribute& attr) -> Result<Token>;

void to_tokens(TokenStream& out, const Attribute& attr);

}  // namespace scrivet
