/*
 * Reads outer attributes into a path, a form and ranges of the source tokens, and later checks one
 * attribute's arguments as a single string literal. parse_outer_attrs walks the `#` and bracket
 * pairs and hands the inside of each to parse_meta, which picks the form from what follows the
 * path. parse_string_literal_args needs only the stored attribute, since it opens a new stream
 * over the recorded list group.
 */
#include "platform/syntax/attr.hpp"

#include "platform/syntax/grammar.hpp"
#include "platform/tokens/string_literal.hpp"

namespace scrivet {

// The inside of `#[...]`: the path, then nothing, one group, or `=` and a value.
static auto parse_meta(ParseStream& input, Attribute& attr) -> Status {
  SCRIVET_TRY(parse_path(input, PathStyle::Attribute, &attr.path));
  if (input.eof()) {
    attr.form = AttrForm::Path;
    return Parsed{};
  }
  const Token* token = input.peek();
  if (token->is_group() && !token->is_group(Delimiter::None)) {
    attr.form = AttrForm::List;
    Cursor start = input.cursor();
    input.next();
    attr.list = start.until(input.cursor());
    return input.finish();
  }
  if (input.peek_punct('=')) {
    attr.form = AttrForm::NameValue;
    input.next();
    if (input.eof()) return input.error("expected expression");
    Cursor start = input.cursor();
    // The literal must be the entire value: `"a".len()` fails the `rest.eof()` test, so value_str
    // stays empty while the range below is still recorded.
    if (auto literal = start.literal(); literal && literal->rest.eof() && string_literal_value(literal->token.text)) {
      attr.value_str = literal->token;
    }
    SCRIVET_TRY(scan_expr(input));
    attr.value = start.until(input.cursor());
    // scan_expr stops at a comma outside groups, so `name = 1, 2` is rejected here.
    return input.finish();
  }
  Lookahead lookahead(input);
  lookahead.tried("`=`");
  lookahead.tried("`(`");
  lookahead.tried("`[`");
  lookahead.tried("`{`");
  return lookahead.error();
}

auto parse_outer_attrs(ParseStream& input, Attributes* out) -> Status {
  while (input.peek_punct('#')) {
    Cursor start = input.cursor();
    input.next();
    if (!input.peek_group(Delimiter::Bracket)) return input.error("expected `[`");
    ParseStream inside = input.enter(Delimiter::Bracket);
    // Entering the group has already moved `input` past it, so skipping still advances; the inside
    // is not parsed when there is nowhere to store it.
    if (out == nullptr) continue;
    Attribute attr;
    SCRIVET_TRY(parse_meta(inside, attr));
    attr.tokens = start.until(input.cursor());
    out->push_back(move(attr));
  }
  return Parsed{};
}

// The path as written, for messages: `scrivet`, `a::b`.
static auto path_text(const Path& path) -> String {
  String text;
  if (path.leading_colon) text += "::";
  for (const auto& pair : path.segments.pairs()) {
    text += pair.value.ident.text;
    if (pair.punct) text += "::";
  }
  return text;
}

auto parse_string_literal_args(const Attribute& attr) -> Result<Token> {
  // Form errors point at the whole attribute unless the path has segments, in which case they
  // narrow to the path: for `::a::b`, from the leading colons to `b`.
  SpanRange path_range{attr.tokens.first_span(), attr.tokens.last_span()};
  if (!attr.path.segments.empty()) {
    path_range.first = attr.path.leading_colon ? attr.path.leading_colon->first.span : attr.path.segments[0].ident.span;
    path_range.last = attr.path.segments[attr.path.segments.size() - 1].ident.span;
  }
  switch (attr.form) {
    case AttrForm::Path:
      return SyntaxError("expected attribute arguments in parentheses: #[" + path_text(attr.path) + "(...)]",
                         path_range);
    case AttrForm::NameValue:
      return SyntaxError("expected parentheses: #[" + path_text(attr.path) + "(...)]", path_range);
    case AttrForm::List:
      break;
  }
  const Token& group = attr.list[0];
  uint32_t depth = 0;
  // The list range starts with the group token itself, so the contents begin one later: a range of
  // 4 to 7 has its contents at 5 and 6.
  ParseStream inside(Cursor(attr.list.stream, attr.list.begin + 1, attr.list.end), group.span, &depth);
  const Token* token = inside.peek();
  if (token == nullptr || !token->is_literal() || !string_literal_value(token->text)) {
    return inside.error("expected string literal");
  }
  Token literal = inside.next();
  // Anything after the literal is an error, including a trailing comma as in `("a",)`.
  SCRIVET_TRY(inside.finish());
  return literal;
}

void to_tokens(TokenStream& out, const Attribute& attr) { out.append(attr.tokens); }

}  // namespace scrivet
