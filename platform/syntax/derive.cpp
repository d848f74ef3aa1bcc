/*
 * Parses one struct, enum or union definition and prints it back. parse_derive_input reads the
 * shared head (attributes, visibility, keyword, name, generics) and then hands the stream to the
 * body parser for that keyword, which fills both the where clause and the data. The where clause
 * is stored with the generics but handled separately in both directions, because its place depends
 * on the kind of body.
 */
#include "platform/syntax/derive.hpp"

#include "platform/base/utility.hpp"
#include "platform/syntax/grammar.hpp"

namespace scrivet {

// Each constructor sets the kind together with its member, which keeps the pointer returned by the
// matching accessor in step with the filled body.
Data::Data(DataStruct data) : kind_(Kind::Struct), struct_(move(data)) {}
Data::Data(DataEnum data) : kind_(Kind::Enum), enum_(move(data)) {}
Data::Data(DataUnion data) : kind_(Kind::Union), union_(move(data)) {}

static auto parse_struct_body(ParseStream& input, DeriveInput& out) -> Status {
  DataStruct data;
  SCRIVET_TRY(parse_where_clause(input, out.generics.where_clause));
  // Decided before the fields are consumed, because it is needed again afterwards. Tuple fields
  // come before the clause, as in `struct S<T>(T) where T: Copy;`, so once a clause has been read
  // a parenthesis no longer counts as a body.
  bool tuple = !out.generics.where_clause && input.peek_group(Delimiter::Parenthesis);
  if (input.peek_group(Delimiter::Brace) || tuple) {
    SCRIVET_TRY(parse_fields(input, data.fields));
  } else if (!input.peek_punct(';')) {
    Lookahead lookahead(input);
    // The choices named depend on progress: four before a where clause, but only the brace and the
    // semicolon after one.
    if (!out.generics.where_clause) lookahead.tried("`where`");
    lookahead.tried("`{`");
    if (!out.generics.where_clause) lookahead.tried("`(`");
    lookahead.tried("`;`");
    return lookahead.error();
  }
  if (tuple) SCRIVET_TRY(parse_where_clause(input, out.generics.where_clause));
  // A brace ends a struct by itself, while `struct S(u8);` and `struct S;` need the semicolon.
  if (data.fields.kind != FieldsKind::Named) {
    SCRIVET_ASSIGN_OR_RETURN(Token semi, input.expect_punct(';'));
    data.semi = semi;
  }
  out.data = Data(move(data));
  return Parsed{};
}

// The where clause of an enum or union, up to the brace its body must open.
static auto parse_where_before_brace(ParseStream& input, DeriveInput& out) -> Status {
  SCRIVET_TRY(parse_where_clause(input, out.generics.where_clause));
  if (input.peek_group(Delimiter::Brace)) return Parsed{};
  Lookahead lookahead(input);
  if (!out.generics.where_clause) lookahead.tried("`where`");
  lookahead.tried("`{`");
  return lookahead.error();
}

static auto parse_enum_body(ParseStream& input, DeriveInput& out) -> Status {
  SCRIVET_TRY(parse_where_before_brace(input, out));
  DataEnum data;
  // Must run before the group is entered, which moves the cursor past it. Dereferencing the token
  // tree relies on the brace check just made.
  data.brace = input.cursor().until(input.cursor().token_tree()->rest);
  ParseStream inside = input.enter(Delimiter::Brace);
  SCRIVET_TRY(parse_variants(inside, data));
  out.data = Data(move(data));
  return Parsed{};
}

static auto parse_union_body(ParseStream& input, DeriveInput& out) -> Status {
  SCRIVET_TRY(parse_where_before_brace(input, out));
  DataUnion data;
  // The brace is already confirmed, so parse_fields takes its named branch here.
  SCRIVET_TRY(parse_fields(input, data.fields));
  out.data = Data(move(data));
  return Parsed{};
}

auto parse_derive_input(const TokenStream& tokens) -> Result<DeriveInput> {
  uint32_t depth = 0;
  // The stream keeps the address of `depth`, so the counter must outlive it.
  ParseStream input(Cursor(tokens), SpanId::call_site(), &depth);
  DeriveInput out;
  SCRIVET_TRY(parse_outer_attrs(input, &out.attrs));
  Cursor vis_start = input.cursor();
  SCRIVET_TRY(parse_visibility(input));
  out.vis = vis_start.until(input.cursor());
  const Token* after = input.peek2();
  // `union` counts as the keyword only when an identifier follows, as in `union U { ... }`.
  bool is_union = input.peek_ident("union") && after != nullptr && after->is_ident();
  if (!input.peek_ident("struct") && !input.peek_ident("enum") && !is_union) {
    Lookahead lookahead(input);
    lookahead.tried("`struct`");
    lookahead.tried("`enum`");
    lookahead.tried("`union`");
    return lookahead.error();
  }
  out.keyword = input.next();
  SCRIVET_ASSIGN_OR_RETURN(out.ident, input.ident());
  SCRIVET_TRY(parse_generics(input, out.generics));
  if (out.keyword.is_ident("struct")) {
    SCRIVET_TRY(parse_struct_body(input, out));
  } else if (out.keyword.is_ident("enum")) {
    SCRIVET_TRY(parse_enum_body(input, out));
  } else {
    SCRIVET_TRY(parse_union_body(input, out));
  }
  // Rejects tokens after the body, such as a second definition in the same stream.
  SCRIVET_TRY(input.finish());
  return out;
}

void to_tokens(TokenStream& out, const DeriveInput& input) {
  for (const Attribute& attr : input.attrs) to_tokens(out, attr);
  out.append(input.vis);
  out.push_interned(input.keyword);
  out.push_interned(input.ident);
  to_tokens(out, input.generics);
  const Optional<WhereClause>& where_clause = input.generics.where_clause;
  if (const auto* data = input.data.as_struct()) {
    // The where clause goes after tuple fields but before named ones; a unit struct prints neither
    // group, only the clause and semicolon.
    if (data->fields.kind == FieldsKind::Unnamed) out.append(data->fields.tokens);
    if (where_clause) to_tokens(out, *where_clause);
    if (data->fields.kind == FieldsKind::Named) out.append(data->fields.tokens);
    if (data->semi) emit_alone(out, *data->semi);
  } else if (const auto* data = input.data.as_enum()) {
    if (where_clause) to_tokens(out, *where_clause);
    out.append(data->brace);
  } else {
    if (where_clause) to_tokens(out, *where_clause);
    // The other two kinds were ruled out above, so this pointer is not null.
    out.append(input.data.as_union()->fields.tokens);
  }
}

}  // namespace scrivet
