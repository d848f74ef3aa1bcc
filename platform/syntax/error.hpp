#pragma once

#include <cassert>
#include <new>

#include "platform/base/string.hpp"
#include "platform/base/utility.hpp"
#include "platform/tokens/token_stream.hpp"

namespace scrivet {

// The source range an error points at: the spans of its first and last token.
struct SpanRange {
  SpanId first;
  SpanId last;
};

// A message with the source range it points at.
class SyntaxError {
 public:
  SyntaxError(String message, SpanRange range) : message_(move(message)), range_(range) {}
  SyntaxError(String message, SpanId span) : SyntaxError(move(message), SpanRange{span, span}) {}
  // An error spanning all tokens of a node as printed: its first token to the
  // last top-level tree.
  static auto spanning(const TokenStream& printed, String message) -> SyntaxError;

  auto message() const -> const String& { return message_; }
  auto range() const -> SpanRange { return range_; }
  // `Error("message")`, the message escaped as a Rust debug string.
  auto describe() const -> String;
  // `::core::compile_error! { "message" }`: the path and `!` carry the first
  // span, the braces and the literal the last.
  void to_compile_error(TokenStream& out) const;

 private:
  String message_;
  SpanRange range_;
};

// The product of a fallible step, or the error that ended it. The first error
// ends the call; errors are never combined.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(move(value)), ok_(true) {}
  Result(SyntaxError error) : error_(move(error)), ok_(false) {}
  Result(Result&& other) : ok_(other.ok_) {
    if (ok_) {
      new (&value_) T(move(other.value_));
    } else {
      new (&error_) SyntaxError(move(other.error_));
    }
  }
  auto operator=(Result&&) -> Result& = delete;
  ~Result() {
    if (ok_) {
      value_.~T();
    } else {
      error_.~SyntaxError();
    }
  }

  auto ok() const -> bool { return ok_; }
  auto value() & -> T& {
    assert(ok_);
    return value_;
  }
  auto value() && -> T&& {
    assert(ok_);
    return move(value_);
  }
  auto error() const& -> const SyntaxError& {
    assert(!ok_);
    return error_;
  }
  auto error() && -> SyntaxError&& {
    assert(!ok_);
    return move(error_);
  }

 private:
  // The active member is `value_` when `ok_`, else `error_`.
  union {
    T value_;
    SyntaxError error_;
  };
  bool ok_;
};

#define SCRIVET_CONCAT_INNER(a, b) a##b
#define SCRIVET_CONCAT(a, b) SCRIVET_CONCAT_INNER(a, b)

// Returns the error of `expr` from the enclosing function, if it has one.
#define SCRIVET_TRY(expr)                                                             \
  do {                                                                                \
    auto scrivet_try_result = (expr);                                                 \
    if (!scrivet_try_result.ok()) return ::scrivet::move(scrivet_try_result).error(); \
  } while (false)

// Declares `lhs` from the value of `expr`, or returns its error.
#define SCRIVET_ASSIGN_OR_RETURN(lhs, expr) \
  SCRIVET_ASSIGN_OR_RETURN_IMPL(SCRIVET_CONCAT(scrivet_result_, __LINE__), lhs, expr)
#define SCRIVET_ASSIGN_OR_RETURN_IMPL(result, lhs, expr)    \
  auto result = (expr);                                     \
  if (!result.ok()) return ::scrivet::move(result).error(); \
  lhs = ::scrivet::move(result).value()

}  // namespace scrivet
