#pragma once

#include <string>

namespace scrivet {

// A failure that ends the call: misuse of the message attributes, or a
// platform operation that refuses its input. Thrown, never caught inside the
// engine; the entry hands its message to the compiler.
struct Failure {
  std::string message;
};

[[noreturn]] inline void fail(std::string message) { throw Failure{static_cast<std::string&&>(message)}; }

}  // namespace scrivet
