/*
 * Turns generics nodes back into tokens appended to a TokenStream. split_for_impl makes views of
 * one Generics, and the overloads for those views and for the Generics itself all go through
 * print_params, which hands a ParamsForm to print_param to decide how much of a parameter is
 * written. Where clauses print separately, through their predicates, and share print_bounds with
 * type parameters. Separators come from the stored pairs, so a list keeps its trailing one.
 */
#include "platform/syntax/generics.hpp"

#include "platform/syntax/grammar.hpp"

namespace scrivet {

auto split_for_impl(const Generics& generics) -> SplitGenerics {
  // The result only points into `generics`, which must outlive it and keep its where clause in
  // place.
  const WhereClause* where_clause = generics.where_clause ? &*generics.where_clause : nullptr;
  return SplitGenerics{ImplGenerics{&generics}, TypeGenerics{&generics}, where_clause};
}

void to_tokens(TokenStream& out, const TypeParamBound& bound) {
  // The written tokens win over a built path. A bound with neither prints nothing.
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

// How much of a parameter is printed. For `const N: usize = 3`, AsWritten gives all of it, Impl
// gives `const N: usize` and Type gives `N`.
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
      // Dereferenced on the strength of eq alone, so whoever sets eq must set default_type too.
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
  // An empty `<>` survives only in the as-written form.
  if (generics.params.empty() && form != ParamsForm::AsWritten) return;
  // lt_token decides for the whole list: without it no parameter is printed, and with it gt_token
  // must be set as well, because it is dereferenced below.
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
