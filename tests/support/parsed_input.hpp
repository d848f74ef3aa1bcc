#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "platform/syntax/derive.hpp"
#include "platform/tokens/failure.hpp"
#include "tests/support/rust_lexer.hpp"
#include "tests/support/std_text.hpp"

// Helpers for the engine tests; they report through GoogleTest.

// The value of `result`; when it holds an error, a test failure naming `step`
// and a default value.
template <class T>
auto value_or_fail(scrivet::Result<T> result, std::string_view step) -> T {
  if (!result.ok()) {
    ADD_FAILURE() << step << " failed: " << result.error().message();
    return T();
  }
  return std::move(result).value();
}

// `*node`, a node of the kind the test expects. Null, a node of another kind,
// is a test failure that ends the test.
template <class T>
auto expect_kind(T* node) -> T& {
  if (node == nullptr) {
    ADD_FAILURE() << "node of an unexpected kind";
    throw std::logic_error("node of an unexpected kind");
  }
  return *node;
}

// The message of the scrivet::Failure that `run()` throws; nothing when it
// returns.
template <class Run>
auto failure_message(Run&& run) -> std::optional<std::string> {
  try {
    run();
  } catch (const scrivet::Failure& failure) {
    return scrivet::to_std(failure.message);
  }
  return std::nullopt;
}

// Rust source lexed and parsed as a derive's input, the parse kept whether or
// not it succeeded. The parse views the lexed tokens, so this stays in place.
struct ParseAttempt {
  explicit ParseAttempt(std::string_view text);
  ParseAttempt(const ParseAttempt&) = delete;
  auto operator=(const ParseAttempt&) -> ParseAttempt& = delete;

  LexedSource source;
  scrivet::Result<scrivet::DeriveInput> result;
};

// The same for a definition that must parse: a parse error is a test failure
// and leaves `input` empty.
struct ParsedInput {
  explicit ParsedInput(std::string_view text);
  ParsedInput(const ParsedInput&) = delete;
  auto operator=(const ParsedInput&) -> ParsedInput& = delete;

  LexedSource source;
  scrivet::DeriveInput input;
};
