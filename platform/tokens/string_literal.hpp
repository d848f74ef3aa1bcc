#pragma once

#include "platform/base/optional.hpp"
#include "platform/base/string.hpp"
#include "platform/base/string_view.hpp"

namespace scrivet {

// The value of a string literal given by its source text: an ordinary literal
// (`"..."`, every escape resolved) or a raw one (`r"..."`, `r#"..."#`, any
// number of `#`, text unchanged), with or without a suffix. Nothing for any
// other literal: byte strings, C strings, characters, numbers.
auto string_literal_value(StringView source) -> Optional<String>;

// The source text of an ordinary string literal whose value is `value`,
// written with whatever escapes it needs, so that string_literal_value gives
// `value` back exactly.
auto string_literal_source(StringView value) -> String;

}  // namespace scrivet
