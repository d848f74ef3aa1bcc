#pragma once

#include "platform/base/optional.hpp"
#include "platform/base/string.hpp"
#include "platform/base/string_view.hpp"
#include "platform/syntax/attr.hpp"
#include "platform/syntax/error.hpp"
#include "platform/syntax/lit_str.hpp"

namespace scrivet {

// One message: the format string of a `write!` call and the argument tokens
// that follow it. Not the formatting trait of the same name.
struct Display {
  // The format-string literal (`template` in Rust terms; a C++ keyword).
  LitStr template_;
  // Pairs of `,` and an identifier, filled by expand_shorthand.
  TokenStream arguments;

  // Rewrites `{name}` and `{0}` placeholders into arguments; all or nothing.
  void expand_shorthand();
  // `write!(formatter, <template> <arguments>)`, with no `;`.
  void emit_tokens(TokenStream& out) const;
};

// The message of one enum variant, preceded under the prefix flag by the
// enum's own message.
struct VariantDisplay {
  Optional<Display> enum_display;
  Display variant_display;

  void emit_tokens(TokenStream& out) const;
};

// The two marker flags of the deriving type, read once per call.
struct AttrsHelper {
  bool ignore_extra_doc_attributes = false;
  bool prefix_enum_doc_attributes = false;

  explicit AttrsHelper(const Attributes& attrs);

  // The message of one attribute list: the first override attribute's string,
  // else the cleaned and joined doc attributes; nothing when there are
  // neither. Misuse of the attributes ends the call with a Failure.
  auto display(const Attributes& attrs) const -> Result<Optional<Display>>;
  // The message of one variant, under the prefix flag preceded by the enum's.
  auto display_with_input(const Attributes& enum_attrs, const Attributes& variant_attrs) const
      -> Result<Optional<VariantDisplay>>;
};

// Scanners of expand_shorthand: each takes a name off the front of `rest`.
// An identifier name: ASCII letters, digits and `_`.
auto take_ident(StringView& rest) -> String;
// `_` and the run of ASCII digits at the front.
auto take_int(StringView& rest) -> String;

}  // namespace scrivet
