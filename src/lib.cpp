/*
 * Runs the derive behind a C interface: tokens come in, are parsed and expanded, and go out
 * through the caller's struct. Syntax errors return as compile-error tokens, while exceptions
 * caught at the boundary become a failure status and message.
 */
#include "src/lib.hpp"

#include <new>

#include "include/scrivet/abi.h"
#include "platform/base/utility.hpp"
#include "platform/syntax/derive.hpp"
#include "platform/tokens/abi_stream.hpp"
#include "platform/tokens/failure.hpp"
#include "src/expand.hpp"

namespace scrivet {

auto derive_error(const TokenStream& input) -> TokenStream {
  TokenStream out;
  auto parsed = parse_derive_input(input);
  if (!parsed.ok()) {
    parsed.error().to_compile_error(out);
    return out;
  }
  auto expanded = derive(parsed.value());
  if (!expanded.ok()) {
    expanded.error().to_compile_error(out);
    return out;
  }
  return move(expanded).value();
}

static void report_failure(AbiOutput& owner, scrivet_output& output, String message) {
  // The output only borrows these characters, so the owner must hold them before the pointer is
  // taken.
  owner.message = move(message);
  output.status = SCRIVET_STATUS_FAILURE;
  output.message = owner.message.data();
  output.message_len = static_cast<uint32_t>(owner.message.size());
}

}  // namespace scrivet

extern "C" void scrivet_derive(const scrivet_buffer* input, scrivet_output* output) {
  using namespace scrivet;
  *output = scrivet_output{};
  // This runs outside the try block, so a throwing `new` could let an exception cross the C
  // boundary.
  auto* owner = new (std::nothrow) AbiOutput();
  if (owner == nullptr) {
    static const char kOutOfMemory[] = "out of memory";
    output->status = SCRIVET_STATUS_FAILURE;
    // Static text needs no owner, which stays null here, and deleting null later does nothing.
    output->message = kOutOfMemory;
    output->message_len = sizeof(kOutOfMemory) - 1;
    return;
  }
  output->owner = owner;
  try {
    TokenStream tokens = token_stream_from_abi(*input);
    export_tokens(derive_error(tokens), *owner, *output);
  } catch (Failure& failure) {
    report_failure(*owner, *output, move(failure.message));
  } catch (const std::bad_alloc&) {
    report_failure(*owner, *output, "out of memory");
  } catch (...) {
    report_failure(*owner, *output, "internal error in the Display derive");
  }
}

extern "C" void scrivet_output_free(scrivet_output* output) {
  // The reset below nulls the owner, so a second call on the same struct deletes nothing.
  delete static_cast<scrivet::AbiOutput*>(output->owner);
  *output = scrivet_output{};
}
