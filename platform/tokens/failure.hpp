#pragma once

#include "platform/base/string.hpp"

namespace scrivet {

// A failure that ends the call: misuse of the message attributes, or a
// platform operation that refuses its input. Thrown, never caught inside the
// engine; the entry hands its message to the compiler.
struct Failure {
  String message;
};

[[noreturn]] inline void fail(String message) { throw Failure{static_cast<String&&>(message)}; }

}  // namespace scrivet
