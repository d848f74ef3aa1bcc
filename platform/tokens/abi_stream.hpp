#pragma once

#include "include/scrivet/abi.h"
#include "platform/base/string.hpp"
#include "platform/base/vector.hpp"
#include "platform/tokens/token_stream.hpp"

namespace scrivet {

// The tokens of an ABI buffer; their text is borrowed from the buffer, which
// must outlive the stream.
auto token_stream_from_abi(const scrivet_buffer& buffer) -> TokenStream;

// The engine-owned memory behind a scrivet_output.
struct AbiOutput {
  Vector<scrivet_token> tokens;
  String text;
  String message;
};

// Flattens `stream` into `owner` and points `output` at it.
void export_tokens(const TokenStream& stream, AbiOutput& owner, scrivet_output& output);

}  // namespace scrivet
