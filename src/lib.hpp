#pragma once

#include "platform/tokens/token_stream.hpp"

namespace scrivet {

// The registered derive: one type definition in, its Display implementation
// (or compile-error tokens) out. A Failure raised while reading messages
// passes through.
auto derive_error(const TokenStream& input) -> TokenStream;

}  // namespace scrivet
