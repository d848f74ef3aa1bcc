#pragma once

#include <cstdint>

#include "platform/base/string.hpp"
#include "platform/base/string_view.hpp"
#include "platform/syntax/error.hpp"
#include "platform/tokens/cursor.hpp"

namespace scrivet {

// The product of a step that only moves the stream.
struct Parsed {};
using Status = Result<Parsed>;

// How many nested constructs (types, bounds, generic arguments, expression
// groups) a definition may hold; deeper input is a syntax error, so the
// recursive parser never runs out of stack.
inline constexpr uint32_t kMaxDepth = 1100;

// The parser's position: a cursor within one delimited scope, the span that
// the scope's end reports (its group's span, the call site at top level) and
// the nesting depth shared by the whole parse. Advances as it reads; copy it
// to look ahead.
class ParseStream {
 public:
  ParseStream(Cursor cursor, SpanId scope, uint32_t* depth) : cursor_(cursor), scope_(scope), depth_(depth) {}

  auto cursor() const -> Cursor { return cursor_; }
  void seek(Cursor cursor) { cursor_ = cursor; }
  auto eof() const -> bool { return cursor_.eof(); }
  auto peek() const -> const Token* { return cursor_.peek(); }
  auto peek2() const -> const Token* { return cursor_.peek2(); }
  auto depth() const -> uint32_t* { return depth_; }

  auto peek_punct(char ch) const -> bool;
  // `ch` standing alone or joined to something other than `next_not`, so `:`
  // is not taken for the start of `::`.
  auto peek_punct_not_followed(char ch, char next_not) const -> bool;
  // Two punctuation characters joined: `::`, `->`.
  auto peek_punct2(char first, char second) const -> bool;
  auto peek_ident(StringView name) const -> bool;
  auto peek_lifetime() const -> bool;
  auto peek_group(Delimiter delimiter) const -> bool;

  // Takes the next token tree.
  auto next() -> const Token&;
  // Takes `ch` or fails with "expected `ch`".
  auto expect_punct(char ch) -> Result<Token>;
  // Takes the keyword `name` or fails with "expected `name`".
  auto expect_ident(StringView name) -> Result<Token>;
  // Takes any identifier or fails with "expected identifier".
  auto ident() -> Result<Token>;
  // Takes `'` and its identifier, or fails with "expected lifetime".
  auto lifetime() -> Status;
  // Takes a group and gives a stream over its contents.
  auto enter(Delimiter delimiter) -> ParseStream;

  // An error at the next token; at the end of the scope, "unexpected end of
  // input, <message>" at the scope's span.
  auto error(StringView message) const -> SyntaxError;
  // Fails with "unexpected token" unless the scope is used up.
  auto finish() const -> Status;

 private:
  Cursor cursor_;
  SpanId scope_;
  uint32_t* depth_;
};

// Counts one level of nesting for as long as it lives.
class DepthGuard {
 public:
  explicit DepthGuard(const ParseStream& input) : depth_(input.depth()) { ++*depth_; }
  ~DepthGuard() { --*depth_; }
  DepthGuard(const DepthGuard&) = delete;
  auto operator=(const DepthGuard&) -> DepthGuard& = delete;

  auto too_deep() const -> bool { return *depth_ > kMaxDepth; }

 private:
  uint32_t* depth_;
};

inline constexpr StringView kTooDeep = "nesting too deep";

// Keeps a helper out of the frame of the recursive function that calls it, so
// that each level of nesting costs only the frames it needs.
#define SCRIVET_NOINLINE __attribute__((noinline))

// The alternatives tried at one position, turned into an "expected ..."
// message when none matched.
class Lookahead {
 public:
  explicit Lookahead(const ParseStream& input) : input_(input) {}

  // Records `name`, static text written as the message shows it, as tried.
  void tried(StringView name);
  auto error() const -> SyntaxError;

 private:
  const ParseStream& input_;
  StringView names_[8];
  uint32_t count_ = 0;
};

}  // namespace scrivet
