/*
 * Builds an error from printed tokens and gives it two outward forms, a debug string and a
 * `compile_error!` call assembled token by token. Both forms pass the message through
 * string_literal_source, so its quotes and backslashes are escaped.
 */
#include "platform/syntax/error.hpp"

#include "platform/tokens/string_literal.hpp"

namespace scrivet {

auto SyntaxError::spanning(const TokenStream& printed, String message) -> SyntaxError {
  TokenView view = printed.view();
  return SyntaxError(move(message), SpanRange{view.first_span(), view.last_span()});
}

// A debug string escapes quotes, backslashes and control characters as an
// ordinary literal does.
auto SyntaxError::describe() const -> String { return "Error(" + string_literal_source(message_) + ")"; }

void SyntaxError::to_compile_error(TokenStream& out) const {
  SpanId first = range_.first;
  SpanId last = range_.last;
  // The first `:` is joint so that the two read as one `::`.
  out.push(Token::punctuation(':', Spacing::Joint, first));
  out.push(Token::punctuation(':', Spacing::Alone, first));
  out.push(Token::ident("core", first));
  out.push(Token::punctuation(':', Spacing::Joint, first));
  out.push(Token::punctuation(':', Spacing::Alone, first));
  out.push(Token::ident("compile_error", first));
  out.push(Token::punctuation('!', Spacing::Alone, first));
  OpenGroup group = out.open_group(Delimiter::Brace, last);
  out.push_interned(Token::literal(string_literal_source(message_), last));
  // Closing after the literal is pushed places it inside the braces.
  out.close_group(group);
}

}  // namespace scrivet
