/*
 * Parses paths such as `::a::b<T>::c` and prints them back. parse_path loops over the segments,
 * taking an identifier, then any arguments, then a `::` if another identifier follows it.
 * Arguments are checked but not built into nodes: the type and bounds parsers get a null output,
 * and the range of tokens they moved over becomes the segment's view. Printing can therefore
 * append that view unchanged and needs to rebuild only the identifiers and separators.
 */
#include "platform/syntax/path.hpp"

#include "platform/syntax/grammar.hpp"

template class scrivet::Punctuated<scrivet::PathSegment, scrivet::Colon2>;

namespace scrivet {

auto Path::get_ident() const -> const Token* {
  // `T` qualifies, while `::T`, `a::T` and `T<u8>` do not. The returned pointer refers into the
  // path's own segment, so it must not outlive it.
  if (leading_colon || segments.size() != 1) return nullptr;
  const PathSegment& segment = segments[0];
  if (!segment.arguments.empty()) return nullptr;
  return &segment.ident;
}

auto Path::is_ident(StringView name) const -> bool {
  const Token* ident = get_ident();
  return ident != nullptr && ident->text == name;
}

// The token after a `::` at the stream's position.
SCRIVET_NOINLINE static auto after_colon2(const ParseStream& input) -> const Token* {
  // Moves a copy, so the caller's position is unchanged. The caller must already have seen the
  // `::`, because next needs a token both times.
  ParseStream ahead = input;
  ahead.next();
  ahead.next();
  return ahead.peek();
}

SCRIVET_NOINLINE static auto take_colon2(ParseStream& input) -> Colon2 {
  Token first = input.next();
  Token second = input.next();
  return Colon2{first, second};
}

// `(A, B) -> C` after a segment of a type path.
SCRIVET_NOINLINE static auto parse_parenthesized_arguments(ParseStream& input) -> Status {
  ParseStream inside = input.enter(Delimiter::Parenthesis);
  // Testing for the end both before a type and after it lets `()` and a trailing comma through.
  while (!inside.eof()) {
    SCRIVET_TRY(parse_type(inside, true, nullptr));
    if (inside.eof()) break;
    SCRIVET_TRY(inside.expect_punct(','));
  }
  return parse_return_type(input);
}

SCRIVET_NOINLINE auto comma_or_gt_error(const ParseStream& input) -> SyntaxError {
  Lookahead lookahead(input);
  lookahead.tried("`,`");
  lookahead.tried("`>`");
  return lookahead.error();
}

// One generic argument; `Item = T` binds an associated type and `Item:
// Bound` constrains it.
static auto parse_generic_argument(ParseStream& input) -> Status {
  const Token* token = input.peek();
  if (input.peek_lifetime()) return input.lifetime();
  // Arguments such as `3`, `-1` and `{ N }` are told apart by their first token. A const argument
  // that is a bare name, `N`, goes through parse_type instead.
  if (token != nullptr && (token->is_literal() || token->is_punct('-') || token->is_group(Delimiter::Brace))) {
    return parse_const_argument(input);
  }
  SCRIVET_TRY(parse_type(input, true, nullptr));
  // The name in `Item = T` has already been read as a type, so only the token after it tells a
  // binding from a plain argument.
  if (input.peek_punct('=')) {
    input.next();
    return parse_type(input, true, nullptr);
  }
  if (input.peek_punct_not_followed(':', ':')) {
    input.next();
    return parse_bounds(input, nullptr);
  }
  return Parsed{};
}

auto parse_angle_arguments(ParseStream& input) -> Status {
  // Takes the `<` without checking it, so the caller must have seen it.
  input.next();
  // Accepts `<>` and a trailing comma, since `>` is tested before each argument. A nested list
  // takes just one `>`, so the `>>` in `A<B<C>>` closes both lists in turn.
  while (!input.peek_punct('>')) {
    SCRIVET_TRY(parse_generic_argument(input));
    if (input.peek_punct(',')) {
      input.next();
    } else if (!input.peek_punct('>')) {
      return comma_or_gt_error(input);
    }
  }
  input.next();
  return Parsed{};
}

SCRIVET_NOINLINE static void push_segment(Path& path, const Token& ident, TokenView arguments) {
  path.segments.push_value(PathSegment{ident, arguments});
}

// The generic arguments after a segment's identifier, if any.
SCRIVET_NOINLINE static auto parse_segment_arguments(ParseStream& input, PathStyle style) -> Status {
  if (input.peek_punct2(':', ':')) {
    const Token* after = after_colon2(input);
    // Nothing has been taken yet, so parse_path can still read this `::` as the separator before
    // the next segment.
    if (after == nullptr || !after->is_punct('<')) return Parsed{};
    input.next();
    input.next();
    return parse_angle_arguments(input);
  }
  if (input.peek_punct('<')) return parse_angle_arguments(input);
  if (style == PathStyle::Type && input.peek_group(Delimiter::Parenthesis)) return parse_parenthesized_arguments(input);
  return Parsed{};
}

SCRIVET_NOINLINE static auto expected_identifier(const ParseStream& input) -> SyntaxError {
  return input.error("expected identifier");
}

auto parse_path(ParseStream& input, PathStyle style, Path* out) -> Status {
  if (input.peek_punct2(':', ':')) {
    Colon2 colon2 = take_colon2(input);
    if (out != nullptr) out->leading_colon = colon2;
  }
  while (true) {
    const Token* ident = input.peek();
    if (ident == nullptr || !ident->is_ident()) return expected_identifier(input);
    input.next();
    // Marked after the identifier, so the view covers only the arguments, including the `::` of
    // `::<T>`. It is empty when there are none.
    Cursor arguments_start = input.cursor();
    SCRIVET_TRY(parse_segment_arguments(input, style));
    if (out != nullptr) push_segment(*out, *ident, arguments_start.until(input.cursor()));
    if (!input.peek_punct2(':', ':')) break;
    const Token* after = after_colon2(input);
    // A `::` with no identifier after it, as in `a::*`, stays in the stream for the caller, so
    // this loop never stores a trailing separator.
    if (after == nullptr || !after->is_ident()) break;
    Colon2 colon2 = take_colon2(input);
    if (out != nullptr) out->segments.push_punct(colon2);
  }
  return Parsed{};
}

void to_tokens(TokenStream& out, const Colon2& colon2) {
  Token first = colon2.first;
  // The first colon has to be joint for the pair to read as `::`, and the second alone so that it
  // does not join what follows.
  first.spacing = Spacing::Joint;
  out.push_interned(first);
  emit_alone(out, colon2.second);
}

void to_tokens(TokenStream& out, const Path& path) {
  if (path.leading_colon) to_tokens(out, *path.leading_colon);
  for (const auto& pair : path.segments.pairs()) {
    out.push_interned(pair.value.ident);
    out.append(pair.value.arguments);
    if (pair.punct) to_tokens(out, *pair.punct);
  }
}

}  // namespace scrivet
