/*
 * Parses generic parameters, bounds and where clauses into nodes that hold single tokens and
 * source ranges. parse_generics and parse_where_clause each loop over one item parser, and type
 * parameters and type predicates both go through parse_bounds. Ranges come from taking the cursor
 * before a step and closing it afterwards, so the place where a cursor is taken decides what the
 * range includes.
 */
#include "platform/syntax/generics.hpp"

#include "platform/base/utility.hpp"
#include "platform/syntax/grammar.hpp"

namespace scrivet {

// Decides whether another bound follows, which lets parse_bounds accept an empty list or a
// trailing `+`: in `T: Copy + >` the `>` fails this test and ends the loop.
static auto peek_bound_start(const ParseStream& input) -> bool {
  const Token* token = input.peek();
  if (token == nullptr) return false;
  return token->is_ident() || token->is_punct('\'') || token->is_punct('?') ||
         token->is_group(Delimiter::Parenthesis) || token->is_group(Delimiter::Bracket) ||
         input.peek_punct2(':', ':');
}

// `Trait`, `?Sized`, `for<'a> Fn(&'a u8)`, `async Fn()`.
static auto parse_trait_bound(ParseStream& input) -> Status {
  if (input.peek_punct('?')) input.next();
  if (input.peek_ident("for")) SCRIVET_TRY(parse_bound_lifetimes(input));
  // Looked up after any `for<...>` has been consumed, so that it is the token behind `async`.
  // Without an identifier there, `async` is left to parse_path.
  const Token* after = input.peek2();
  if (input.peek_ident("async") && after != nullptr && after->is_ident()) input.next();
  return parse_path(input, PathStyle::Type, nullptr);
}

// Reads one bound and reports its kind. `kind` must not be null, and it may already be written
// when the parse fails.
auto parse_bound(ParseStream& input, BoundKind* kind) -> Status {
  if (input.peek_lifetime()) {
    *kind = BoundKind::Lifetime;
    return input.lifetime();
  }
  if (input.peek_group(Delimiter::Parenthesis)) {
    // Each pair of parentheses recurses into this function, so the guard limits how deep input
    // such as `(((A)))` can take the call stack.
    DepthGuard guard(input);
    if (guard.too_deep()) return input.error(kTooDeep);
    ParseStream inside = input.enter(Delimiter::Parenthesis);
    SCRIVET_TRY(parse_bound(inside, kind));
    // Lifetime is reported only for a bare lifetime; `('a)` becomes Trait, while a Verbatim result
    // passes through unchanged.
    if (*kind == BoundKind::Lifetime) *kind = BoundKind::Trait;
    return inside.finish();
  }
  if (input.peek_ident("const") || input.peek_group(Delimiter::Bracket)) {
    // `const Trait`, `[const] Trait`.
    *kind = BoundKind::Verbatim;
    // One step takes either `const` or the whole bracket group, since a group is consumed as a
    // single tree.
    input.next();
    return parse_trait_bound(input);
  }
  const Token* after = input.peek2();
  if (input.peek_ident("use") && after != nullptr && after->is_punct('<')) {
    // Precise capturing: `use<'a, T>`.
    *kind = BoundKind::Verbatim;
    input.next();
    return parse_angle_arguments(input);
  }
  *kind = BoundKind::Trait;
  return parse_trait_bound(input);
}

auto parse_bounds(ParseStream& input, Bounds* out) -> Status {
  while (peek_bound_start(input)) {
    Cursor start = input.cursor();
    BoundKind kind = BoundKind::Trait;
    SCRIVET_TRY(parse_bound(input, &kind));
    // The range ends before the `+`, which is stored as separate punctuation: `A + B +` gives two
    // bounds and two plus tokens.
    if (out != nullptr) out->push_value(TypeParamBound{kind, start.until(input.cursor()), nullopt});
    if (!input.peek_punct('+')) break;
    Token plus = input.next();
    if (out != nullptr) out->push_punct(plus);
  }
  return Parsed{};
}

// `'b + 'c`, possibly none and possibly ending with `+`.
static auto parse_lifetime_bounds(ParseStream& input) -> Status {
  while (input.peek_lifetime()) {
    SCRIVET_TRY(input.lifetime());
    if (!input.peek_punct('+')) break;
    input.next();
  }
  return Parsed{};
}

static auto parse_generic_param(ParseStream& input) -> Result<GenericParam> {
  Cursor attrs_start = input.cursor();
  SCRIVET_TRY(parse_outer_attrs(input, nullptr));
  TokenView attrs = attrs_start.until(input.cursor());
  if (input.peek_lifetime()) {
    LifetimeParam param;
    param.attrs = attrs;
    Cursor start = input.cursor();
    SCRIVET_TRY(input.lifetime());
    param.lifetime = start.until(input.cursor());
    if (input.peek_punct_not_followed(':', ':')) {
      param.colon = input.next();
      // Starts after the colon, so `'a: 'b + 'c` records `'b + 'c`, and `'a:` records a colon with
      // empty bounds.
      Cursor bounds_start = input.cursor();
      SCRIVET_TRY(parse_lifetime_bounds(input));
      param.bounds = bounds_start.until(input.cursor());
    }
    return GenericParam(move(param));
  }
  // Tested before the plain identifier case, which would otherwise take `const` as a parameter
  // name.
  if (input.peek_ident("const")) {
    ConstParam param;
    param.attrs = attrs;
    param.const_token = input.next();
    SCRIVET_ASSIGN_OR_RETURN(param.ident, input.ident());
    SCRIVET_ASSIGN_OR_RETURN(param.colon, input.expect_punct(':'));
    SCRIVET_TRY(parse_type(input, true, &param.ty));
    if (input.peek_punct('=')) {
      param.eq = input.next();
      Cursor start = input.cursor();
      // A default is limited to a const argument because scan_expr stops only at a comma or the
      // end and would run past the closing `>`.
      SCRIVET_TRY(parse_const_argument(input));
      param.default_value = start.until(input.cursor());
    }
    return GenericParam(move(param));
  }
  const Token* token = input.peek();
  if (token == nullptr || !token->is_ident()) {
    Lookahead lookahead(input);
    lookahead.tried("lifetime");
    lookahead.tried("identifier");
    lookahead.tried("`const`");
    return lookahead.error();
  }
  TypeParam param;
  param.attrs = attrs;
  param.ident = input.next();
  if (input.peek_punct_not_followed(':', ':')) {
    param.colon = input.next();
    SCRIVET_TRY(parse_bounds(input, &param.bounds));
  }
  if (input.peek_punct('=')) {
    param.eq = input.next();
    // Parsed into a local first, so the optional default is set only on success.
    Type ty;
    SCRIVET_TRY(parse_type(input, true, &ty));
    param.default_type = move(ty);
  }
  return GenericParam(move(param));
}

// Without a `<` this succeeds and leaves `out` as it was, whereas `<>` sets both angle tokens with
// no parameters.
auto parse_generics(ParseStream& input, Generics& out) -> Status {
  if (!input.peek_punct('<')) return Parsed{};
  out.lt_token = input.next();
  // Input that ends early cannot loop forever: after `<T,` the next parse_generic_param finds no
  // token and returns an error.
  while (!input.peek_punct('>')) {
    SCRIVET_ASSIGN_OR_RETURN(GenericParam param, parse_generic_param(input));
    out.params.push_value(move(param));
    if (input.peek_punct(',')) {
      out.params.push_punct(input.next());
    } else if (!input.peek_punct('>')) {
      // Parameters must be separated, so `<T U>` fails here, while `<T,>` passes with its comma
      // kept.
      return comma_or_gt_error(input);
    }
  }
  out.gt_token = input.next();
  return Parsed{};
}

static auto parse_where_predicate(ParseStream& input) -> Result<WherePredicate> {
  Cursor start = input.cursor();
  SCRIVET_TRY(parse_outer_attrs(input, nullptr));
  if (input.peek_lifetime()) {
    SCRIVET_TRY(input.lifetime());
    SCRIVET_TRY(input.expect_punct(':'));
    SCRIVET_TRY(parse_lifetime_bounds(input));
    // A lifetime predicate is kept as one range from `start`, so its attributes are part of it; a
    // type predicate stores them separately.
    return WherePredicate(PredicateLifetime{start.until(input.cursor())});
  }
  PredicateType predicate;
  predicate.attrs = start.until(input.cursor());
  Cursor lifetimes_start = input.cursor();
  if (input.peek_ident("for")) SCRIVET_TRY(parse_bound_lifetimes(input));
  // Empty when there is no `for`.
  predicate.lifetimes = lifetimes_start.until(input.cursor());
  SCRIVET_TRY(parse_type(input, true, &predicate.bounded_ty));
  SCRIVET_ASSIGN_OR_RETURN(predicate.colon, input.expect_punct(':'));
  SCRIVET_TRY(parse_bounds(input, &predicate.bounds));
  return WherePredicate(move(predicate));
}

// Leaves `out` untouched when there is no `where`, which parse_struct_body uses to tell whether a
// clause came before the body.
auto parse_where_clause(ParseStream& input, Optional<WhereClause>& out) -> Status {
  if (!input.peek_ident("where")) return Parsed{};
  WhereClause clause;
  clause.where_token = input.next();
  // Stops at whatever may follow a clause, so a bare `where` before `{` is valid and has no
  // predicates.
  while (!input.eof() && !input.peek_group(Delimiter::Brace) && !input.peek_punct(';')) {
    SCRIVET_ASSIGN_OR_RETURN(WherePredicate predicate, parse_where_predicate(input));
    clause.predicates.push_value(move(predicate));
    // A missing comma ends the clause without an error; the caller then judges the next token.
    if (!input.peek_punct(',')) break;
    clause.predicates.push_punct(input.next());
  }
  out = move(clause);
  return Parsed{};
}

}  // namespace scrivet
