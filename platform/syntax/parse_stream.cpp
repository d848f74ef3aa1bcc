/*
 * Implements the token-level reading that grammar parsers build on: peeks that test one or two
 * tokens without moving, takers that advance the cursor, and error building. The expect functions
 * peek before they take, so a failure leaves the stream in place and the error lands on the token
 * that did not match. enter splits off a second stream over a group's contents that shares the
 * depth counter. Lookahead collects the names of alternatives and reports them through
 * ParseStream::error.
 */
#include "platform/syntax/parse_stream.hpp"

#include <cassert>

namespace scrivet {

auto ParseStream::peek_punct(char ch) const -> bool {
  const Token* token = peek();
  return token != nullptr && token->is_punct(ch);
}

auto ParseStream::peek_punct_not_followed(char ch, char next_not) const -> bool {
  const Token* token = peek();
  if (token == nullptr || !token->is_punct(ch)) return false;
  // With `:` for both arguments, `: :` passes here because the first colon stands alone, `::`
  // fails below, and a colon joined to another character passes.
  if (!token->is_joint()) return true;
  const Token* after = peek2();
  return after == nullptr || !after->is_punct(next_not);
}

auto ParseStream::peek_punct2(char first, char second) const -> bool {
  const Token* token = peek();
  // Only the first character has to be joint. The second one's spacing is not checked, so `::`
  // also matches at the start of `::<`.
  if (token == nullptr || !token->is_punct(first) || !token->is_joint()) return false;
  const Token* after = peek2();
  return after != nullptr && after->is_punct(second);
}

auto ParseStream::peek_ident(StringView name) const -> bool {
  const Token* token = peek();
  return token != nullptr && token->is_ident(name);
}

auto ParseStream::peek_lifetime() const -> bool {
  const Token* token = peek();
  if (token == nullptr || !token->is_punct('\'')) return false;
  const Token* after = peek2();
  return after != nullptr && after->is_ident();
}

auto ParseStream::peek_group(Delimiter delimiter) const -> bool {
  const Token* token = peek();
  return token != nullptr && token->is_group(delimiter);
}

auto ParseStream::next() -> const Token& {
  auto step = cursor_.token_tree();
  // Callers must know that a token is left, since the step is dereferenced.
  assert(step);
  cursor_ = step->rest;
  return step->token;
}

static auto quoted(StringView text) -> String {
  String out = "`";
  out += text;
  out += '`';
  return out;
}

auto ParseStream::expect_punct(char ch) -> Result<Token> {
  if (!peek_punct(ch)) return error("expected " + quoted(StringView(&ch, 1)));
  return next();
}

auto ParseStream::expect_ident(StringView name) -> Result<Token> {
  if (!peek_ident(name)) return error("expected " + quoted(name));
  return next();
}

auto ParseStream::ident() -> Result<Token> {
  const Token* token = peek();
  if (token == nullptr || !token->is_ident()) return error("expected identifier");
  return next();
}

auto ParseStream::lifetime() -> Status {
  if (!peek_lifetime()) return error("expected lifetime");
  next();
  next();
  return Parsed{};
}

auto ParseStream::enter(Delimiter delimiter) -> ParseStream {
  auto step = cursor_.group(delimiter);
  assert(step);
  // Moves past the whole group at once, so this stream continues after it however much of the
  // returned stream gets read.
  cursor_ = step->rest;
  return ParseStream(step->inside, step->token.span, depth_);
}

auto ParseStream::error(StringView message) const -> SyntaxError {
  if (const Token* token = peek()) return SyntaxError(String(message), token->span);
  String text = "unexpected end of input, ";
  text += message;
  return SyntaxError(move(text), scope_);
}

auto ParseStream::finish() const -> Status {
  if (!eof()) return error("unexpected token");
  return Parsed{};
}

void Lookahead::tried(StringView name) {
  // Names beyond the array's eight are dropped from the message.
  if (count_ < sizeof(names_) / sizeof(names_[0])) names_[count_++] = name;
}

auto Lookahead::error() const -> SyntaxError {
  String message;
  if (count_ == 1) {
    message = "expected ";
    message += names_[0];
  } else if (count_ == 2) {
    message = "expected ";
    message += names_[0];
    message += " or ";
    message += names_[1];
  } else {
    // Three names give "expected one of: a, b, c". A count of zero also lands here and lists
    // nothing.
    message = "expected one of: ";
    for (uint32_t i = 0; i < count_; ++i) {
      if (i > 0) message += ", ";
      message += names_[i];
    }
  }
  return input_.error(message);
}

}  // namespace scrivet
