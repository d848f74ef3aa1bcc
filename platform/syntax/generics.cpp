#include "platform/syntax/generics.hpp"

#include "platform/base/utility.hpp"
#include "platform/syntax/grammar.hpp"

template class scrivet::Punctuated<scrivet::TypeParamBound, scrivet::Token>;
template class scrivet::Punctuated<scrivet::GenericParam, scrivet::Token>;
template class scrivet::Punctuated<scrivet::WherePredicate, scrivet::Token>;

namespace scrivet {

GenericParam::GenericParam(LifetimeParam param) : kind_(Kind::Lifetime), lifetime_(move(param)) {}
GenericParam::GenericParam(TypeParam param) : kind_(Kind::Type), type_(move(param)) {}
GenericParam::GenericParam(ConstParam param) : kind_(Kind::Const), const_(move(param)) {}
GenericParam::GenericParam(const GenericParam& other) = default;
GenericParam::GenericParam(GenericParam&& other) noexcept = default;
auto GenericParam::operator=(const GenericParam& other) -> GenericParam& = default;
auto GenericParam::operator=(GenericParam&& other) noexcept -> GenericParam& = default;
GenericParam::~GenericParam() = default;

WherePredicate::WherePredicate(PredicateLifetime predicate) : is_type_(false), lifetime_(predicate) {}
WherePredicate::WherePredicate(PredicateType predicate) : is_type_(true), type_(move(predicate)) {}
WherePredicate::WherePredicate(const WherePredicate& other) = default;
WherePredicate::WherePredicate(WherePredicate&& other) noexcept = default;
auto WherePredicate::operator=(const WherePredicate& other) -> WherePredicate& = default;
auto WherePredicate::operator=(WherePredicate&& other) noexcept -> WherePredicate& = default;
WherePredicate::~WherePredicate() = default;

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
  const Token* after = input.peek2();
  if (input.peek_ident("async") && after != nullptr && after->is_ident()) input.next();
  return parse_path(input, PathStyle::Type, nullptr);
}

auto parse_bound(ParseStream& input, BoundKind* kind) -> Status {
  if (input.peek_lifetime()) {
    *kind = BoundKind::Lifetime;
    return input.lifetime();
  }
  if (input.peek_group(Delimiter::Parenthesis)) {
    DepthGuard guard(input);
    if (guard.too_deep()) return input.error(kTooDeep);
    ParseStream inside = input.enter(Delimiter::Parenthesis);
    SCRIVET_TRY(parse_bound(inside, kind));
    if (*kind == BoundKind::Lifetime) *kind = BoundKind::Trait;
    return inside.finish();
  }
  if (input.peek_ident("const") || input.peek_group(Delimiter::Bracket)) {
    // `const Trait`, `[const] Trait`.
    *kind = BoundKind::Verbatim;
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
      Cursor bounds_start = input.cursor();
      SCRIVET_TRY(parse_lifetime_bounds(input));
      param.bounds = bounds_start.until(input.cursor());
    }
    return GenericParam(move(param));
  }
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
    Type ty;
    SCRIVET_TRY(parse_type(input, true, &ty));
    param.default_type = move(ty);
  }
  return GenericParam(move(param));
}

auto parse_generics(ParseStream& input, Generics& out) -> Status {
  if (!input.peek_punct('<')) return Parsed{};
  out.lt_token = input.next();
  while (!input.peek_punct('>')) {
    SCRIVET_ASSIGN_OR_RETURN(GenericParam param, parse_generic_param(input));
    out.params.push_value(move(param));
    if (input.peek_punct(',')) {
      out.params.push_punct(input.next());
    } else if (!input.peek_punct('>')) {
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
    return WherePredicate(PredicateLifetime{start.until(input.cursor())});
  }
  PredicateType predicate;
  predicate.attrs = start.until(input.cursor());
  Cursor lifetimes_start = input.cursor();
  if (input.peek_ident("for")) SCRIVET_TRY(parse_bound_lifetimes(input));
  predicate.lifetimes = lifetimes_start.until(input.cursor());
  SCRIVET_TRY(parse_type(input, true, &predicate.bounded_ty));
  SCRIVET_ASSIGN_OR_RETURN(predicate.colon, input.expect_punct(':'));
  SCRIVET_TRY(parse_bounds(input, &predicate.bounds));
  return WherePredicate(move(predicate));
}

auto parse_where_clause(ParseStream& input, Optional<WhereClause>& out) -> Status {
  if (!input.peek_ident("where")) return Parsed{};
  WhereClause clause;
  clause.where_token = input.next();
  while (!input.eof() && !input.peek_group(Delimiter::Brace) && !input.peek_punct(';')) {
    SCRIVET_ASSIGN_OR_RETURN(WherePredicate predicate, parse_where_predicate(input));
    clause.predicates.push_value(move(predicate));
    if (!input.peek_punct(',')) break;
    clause.predicates.push_punct(input.next());
  }
  out = move(clause);
  return Parsed{};
}

auto split_for_impl(const Generics& generics) -> SplitGenerics {
  const WhereClause* where_clause = generics.where_clause ? &*generics.where_clause : nullptr;
  return SplitGenerics{ImplGenerics{&generics}, TypeGenerics{&generics}, where_clause};
}

void to_tokens(TokenStream& out, const TypeParamBound& bound) {
  if (!bound.tokens.empty()) {
    out.append(bound.tokens);
  } else if (bound.path) {
    to_tokens(out, *bound.path);
  }
}

static void print_bounds(TokenStream& out, const Bounds& bounds) {
  for (const auto& pair : bounds.pairs()) {
    to_tokens(out, pair.value);
    if (pair.punct) emit_alone(out, *pair.punct);
  }
}

void to_tokens(TokenStream& out, const WherePredicate& predicate) {
  if (const auto* lifetime = predicate.as_lifetime()) {
    out.append(lifetime->tokens);
    return;
  }
  const auto& type = *predicate.as_type();
  out.append(type.attrs);
  out.append(type.lifetimes);
  to_tokens(out, type.bounded_ty);
  emit_alone(out, type.colon);
  print_bounds(out, type.bounds);
}

void to_tokens(TokenStream& out, const WhereClause& where_clause) {
  if (where_clause.predicates.empty()) return;
  out.push_interned(where_clause.where_token);
  for (const auto& pair : where_clause.predicates.pairs()) {
    to_tokens(out, pair.value);
    if (pair.punct) emit_alone(out, *pair.punct);
  }
}

enum class ParamsForm : uint8_t { AsWritten, Impl, Type };

static void print_param(TokenStream& out, const GenericParam& param, ParamsForm form) {
  if (const auto* lifetime = param.as_lifetime()) {
    if (form != ParamsForm::Type) out.append(lifetime->attrs);
    out.append(lifetime->lifetime);
    if (form != ParamsForm::Type && lifetime->colon) {
      emit_alone(out, *lifetime->colon);
      out.append(lifetime->bounds);
    }
  } else if (const auto* type = param.as_type()) {
    if (form != ParamsForm::Type) out.append(type->attrs);
    out.push_interned(type->ident);
    if (form == ParamsForm::Type) return;
    if (type->colon) emit_alone(out, *type->colon);
    print_bounds(out, type->bounds);
    if (form == ParamsForm::AsWritten && type->eq) {
      emit_alone(out, *type->eq);
      to_tokens(out, *type->default_type);
    }
  } else {
    const auto& constant = *param.as_const();
    if (form == ParamsForm::Type) {
      out.push_interned(constant.ident);
      return;
    }
    out.append(constant.attrs);
    out.push_interned(constant.const_token);
    out.push_interned(constant.ident);
    emit_alone(out, constant.colon);
    to_tokens(out, constant.ty);
    if (form == ParamsForm::AsWritten && constant.eq) {
      emit_alone(out, *constant.eq);
      out.append(constant.default_value);
    }
  }
}

static void print_params(TokenStream& out, const Generics& generics, ParamsForm form) {
  if (generics.params.empty() && form != ParamsForm::AsWritten) return;
  if (!generics.lt_token) return;
  emit_alone(out, *generics.lt_token);
  for (const auto& pair : generics.params.pairs()) {
    print_param(out, pair.value, form);
    if (pair.punct) emit_alone(out, *pair.punct);
  }
  emit_alone(out, *generics.gt_token);
}

void to_tokens(TokenStream& out, const ImplGenerics& generics) {
  print_params(out, *generics.generics, ParamsForm::Impl);
}

void to_tokens(TokenStream& out, const TypeGenerics& generics) {
  print_params(out, *generics.generics, ParamsForm::Type);
}

void to_tokens(TokenStream& out, const Generics& generics) { print_params(out, generics, ParamsForm::AsWritten); }

}  // namespace scrivet
