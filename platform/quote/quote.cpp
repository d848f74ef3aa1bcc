/*
 * Turns a template string into tokens in one left-to-right pass, and supplies the basic overloads
 * that append an argument's own tokens. At each `$`, quote_holes runs the next hole's emit
 * callback on the same output stream, so template and argument tokens land in template order.
 * Template tokens share the one span passed in. Open groups wait on a small fixed stack until
 * their closers arrive.
 */
#include "platform/quote/quote.hpp"

#include <cassert>


namespace scrivet {

void to_tokens(TokenStream& out, const Token& token) { out.push_interned(token); }
void to_tokens(TokenStream& out, const TokenView& view) { out.append(view); }
void to_tokens(TokenStream& out, const TokenStream& stream) { out.append(stream.view()); }

static auto is_ident_char(char ch) -> bool {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

static auto closing_delimiter(char ch) -> bool { return ch == ')' || ch == ']' || ch == '}'; }

// `*delimiter` is written only when this returns true, so it may be read only in the branch that
// the call selects.
static auto opening_delimiter(char ch, Delimiter* delimiter) -> bool {
  switch (ch) {
    case '(': *delimiter = Delimiter::Parenthesis; return true;
    case '[': *delimiter = Delimiter::Bracket; return true;
    case '{': *delimiter = Delimiter::Brace; return true;
    default: return false;
  }
}

// The two-character operators that generated code joins.
static auto joined_pair(char first, char second) -> bool {
  return (first == ':' && second == ':') || (first == '-' && second == '>') || (first == '=' && second == '>');
}

void quote_holes(TokenStream& out, SpanId span, StringView tmpl, const QuoteHole* holes,
                 size_t hole_count) {
  constexpr size_t kMaxDepth = 16;
  OpenGroup open[kMaxDepth];
  size_t depth = 0;
  size_t next_hole = 0;
  size_t i = 0;
  while (i < tmpl.size()) {
    char ch = tmpl[i];
    Delimiter delimiter;
    if (ch == ' ' || ch == '\n') {
      ++i;
    } else if (ch == '$') {
      assert(next_hole < hole_count && "template has more holes than arguments");
      holes[next_hole].emit(out, holes[next_hole].value);
      // A hole whose argument appends nothing, such as an empty optional, still uses up its `$`.
      ++next_hole;
      ++i;
    } else if (ch == '"') {
      // A backslash moves `end` by two, so an escaped quote does not end the literal: in `"a\"b"`
      // the scan passes `a`, `\"` and `b` and stops at the last quote.
      size_t end = i + 1;
      while (end < tmpl.size() && tmpl[end] != '"') end += tmpl[end] == '\\' ? 2 : 1;
      // The length takes in both quotes: `"ab"` at i = 0 gives end = 3 and a substring of 4
      // characters.
      out.push(Token::literal(tmpl.substr(i, end + 1 - i), span));
      i = end + 1;
    } else if (is_ident_char(ch)) {
      size_t end = i;
      while (end < tmpl.size() && is_ident_char(tmpl[end])) ++end;
      out.push(Token::ident(tmpl.substr(i, end - i), span));
      i = end;
    } else if (opening_delimiter(ch, &delimiter)) {
      assert(depth < kMaxDepth);
      open[depth++] = out.open_group(delimiter, span);
      ++i;
    } else if (closing_delimiter(ch)) {
      assert(depth > 0 && "unbalanced template");
      out.close_group(open[--depth]);
      ++i;
    } else if (i + 1 < tmpl.size() && joined_pair(ch, tmpl[i + 1])) {
      out.push(Token::punctuation(ch, Spacing::Joint, span));
      out.push(Token::punctuation(tmpl[i + 1], Spacing::Alone, span));
      i += 2;
    } else {
      out.push(Token::punctuation(ch, Spacing::Alone, span));
      ++i;
    }
  }
  assert(depth == 0 && "unbalanced template");
  assert(next_hole == hole_count && "template has fewer holes than arguments");
}

}  // namespace scrivet
