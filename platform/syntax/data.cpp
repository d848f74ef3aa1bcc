/*
 * Parses visibility, field lists and enum variants, keeping token ranges where the details are not
 * needed later. parse_fields picks the kind from the delimiter and runs one of two field loops,
 * which check every field but keep only names or a count. parse_variants alternates parse_variant
 * with commas, and parse_variant reuses parse_fields before looking for a discriminant. The first
 * failing step ends the parse.
 */
#include "platform/syntax/data.hpp"

#include "platform/syntax/grammar.hpp"

// The header declares this instantiation extern, so this definition supplies the members that
// other files link to.
template class scrivet::Punctuated<scrivet::Variant, scrivet::Token>;

namespace scrivet {

// Whether the group after `pub` restricts it (`(crate)`, `(self)`,
// `(super)`, `(in path)`) rather than starting a tuple field's type.
static auto is_restriction(const ParseStream& input) -> bool {
  auto group = input.cursor().group(Delimiter::Parenthesis);
  if (!group) return false;
  auto first = group->inside.ident();
  if (!first) return false;
  if (first->token.is_ident("in")) return true;
  bool keyword = first->token.is_ident("crate") || first->token.is_ident("self") || first->token.is_ident("super");
  // The keyword must stand alone: `pub (crate)` is a restriction, but in `pub (crate::A, u8)` the
  // parentheses are a tuple type and must be left for parse_type.
  return keyword && first->rest.eof();
}

// Stores nothing; a caller that wants the tokens takes the cursor before and after. A missing
// `pub` is success with nothing consumed.
auto parse_visibility(ParseStream& input) -> Status {
  if (!input.peek_ident("pub")) return Parsed{};
  input.next();
  if (!is_restriction(input)) return Parsed{};
  ParseStream inside = input.enter(Delimiter::Parenthesis);
  if (inside.peek_ident("in")) {
    inside.next();
    SCRIVET_TRY(parse_path(inside, PathStyle::Attribute, nullptr));
  } else {
    inside.next();
  }
  return inside.finish();
}

static auto parse_named_fields(ParseStream& input, Fields& fields) -> Status {
  while (!input.eof()) {
    SCRIVET_TRY(parse_outer_attrs(input, nullptr));
    SCRIVET_TRY(parse_visibility(input));
    SCRIVET_ASSIGN_OR_RETURN(Token ident, input.ident());
    fields.named.push_back(ident);
    SCRIVET_TRY(input.expect_punct(':'));
    SCRIVET_TRY(parse_type(input, true, nullptr));
    // The end is accepted both here and at the loop head, so a trailing comma is optional, while
    // two fields without a comma between them fail.
    if (input.eof()) break;
    SCRIVET_TRY(input.expect_punct(','));
  }
  return Parsed{};
}

static auto parse_unnamed_fields(ParseStream& input, Fields& fields) -> Status {
  while (!input.eof()) {
    SCRIVET_TRY(parse_outer_attrs(input, nullptr));
    SCRIVET_TRY(parse_visibility(input));
    SCRIVET_TRY(parse_type(input, true, nullptr));
    // Counted once the type has parsed, so `(u8, u16,)` gives 2.
    ++fields.unnamed_count;
    if (input.eof()) break;
    SCRIVET_TRY(input.expect_punct(','));
  }
  return Parsed{};
}

auto parse_fields(ParseStream& input, Fields& fields) -> Status {
  Cursor start = input.cursor();
  if (input.peek_group(Delimiter::Brace)) {
    fields.kind = FieldsKind::Named;
    ParseStream inside = input.enter(Delimiter::Brace);
    SCRIVET_TRY(parse_named_fields(inside, fields));
  } else if (input.peek_group(Delimiter::Parenthesis)) {
    fields.kind = FieldsKind::Unnamed;
    ParseStream inside = input.enter(Delimiter::Parenthesis);
    SCRIVET_TRY(parse_unnamed_fields(inside, fields));
  } else {
    fields.kind = FieldsKind::Unit;
  }
  // For unit fields nothing was consumed, so the range is empty and the next token, such as the
  // `=` of `A = 1`, is still there for the caller.
  fields.tokens = start.until(input.cursor());
  return Parsed{};
}

static auto parse_variant(ParseStream& input) -> Result<Variant> {
  Variant variant;
  SCRIVET_TRY(parse_outer_attrs(input, &variant.attrs));
  SCRIVET_TRY(parse_visibility(input));
  SCRIVET_ASSIGN_OR_RETURN(variant.ident, input.ident());
  SCRIVET_TRY(parse_fields(input, variant.fields));
  if (input.peek_punct('=')) {
    // Taken before the `=` is consumed, so the range includes it and to_tokens can append the
    // discriminant without adding a sign.
    Cursor start = input.cursor();
    input.next();
    SCRIVET_TRY(scan_expr(input));
    variant.discriminant = start.until(input.cursor());
  }
  return variant;
}

auto parse_variants(ParseStream& input, DataEnum& data) -> Status {
  while (!input.eof()) {
    SCRIVET_ASSIGN_OR_RETURN(Variant variant, parse_variant(input));
    data.variants.push_value(move(variant));
    if (input.eof()) break;
    SCRIVET_ASSIGN_OR_RETURN(Token comma, input.expect_punct(','));
    // The last variant may have no comma after it; keeping each comma as its own token preserves
    // whether one was written.
    data.variants.push_punct(comma);
  }
  return Parsed{};
}

void to_tokens(TokenStream& out, const Variant& variant) {
  for (const Attribute& attr : variant.attrs) to_tokens(out, attr);
  out.push_interned(variant.ident);
  out.append(variant.fields.tokens);
  out.append(variant.discriminant);
}

}  // namespace scrivet
