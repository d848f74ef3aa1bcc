#pragma once

#include <cstdint>

#include "platform/base/optional.hpp"
#include "platform/syntax/punctuated.hpp"
#include "platform/syntax/ty.hpp"

namespace scrivet {

enum class BoundKind : uint8_t {
  // A trait, `?Sized`, `for<'a> Fn(&'a u8)`, `(Trait)`.
  Trait,
  // `'a`.
  Lifetime,
  // Kept as raw tokens: a trait preceded by `const` or `[const]`.
  Verbatim,
};

struct TypeParamBound {
  BoundKind kind = BoundKind::Trait;
  // The bound as written; empty for a bound built from a path.
  TokenView tokens;
  // A built trait bound's path (no parentheses, `for<...>` or `?`).
  Optional<Path> path;
};

using Bounds = Punctuated<TypeParamBound, Token>;

struct LifetimeParam {
  // Outer attributes as written.
  TokenView attrs;
  // `'a`: the joined apostrophe and the identifier.
  TokenView lifetime;
  Optional<Token> colon;
  // The bounds as written (`'b + 'c`).
  TokenView bounds;
};

struct TypeParam {
  TokenView attrs;
  Token ident;
  Optional<Token> colon;
  Bounds bounds;
  Optional<Token> eq;
  Optional<Type> default_type;
};

struct ConstParam {
  TokenView attrs;
  Token const_token;
  Token ident;
  Token colon;
  Type ty;
  Optional<Token> eq;
  // The default as written (a literal, a block, a path).
  TokenView default_value;
};

// A lifetime, type or const parameter.
class GenericParam {
 public:
  explicit GenericParam(LifetimeParam param);
  explicit GenericParam(TypeParam param);
  explicit GenericParam(ConstParam param);
  // Defined once in generics_nodes.cpp, not in every file that copies parameters.
  GenericParam(const GenericParam& other);
  GenericParam(GenericParam&& other) noexcept;
  auto operator=(const GenericParam& other) -> GenericParam&;
  auto operator=(GenericParam&& other) noexcept -> GenericParam&;
  ~GenericParam();

  // The parameter when it is of that kind; null otherwise.
  auto as_lifetime() const -> const LifetimeParam* { return kind_ == Kind::Lifetime ? &lifetime_ : nullptr; }
  auto as_type() const -> const TypeParam* { return kind_ == Kind::Type ? &type_ : nullptr; }
  auto as_const() const -> const ConstParam* { return kind_ == Kind::Const ? &const_ : nullptr; }

 private:
  enum class Kind : uint8_t { Lifetime, Type, Const };
  Kind kind_;
  // Only the member of `kind_` is set; the others stay empty.
  LifetimeParam lifetime_;
  TypeParam type_;
  ConstParam const_;
};

struct PredicateLifetime {
  // The whole predicate as written: `'a: 'b + 'c`.
  TokenView tokens;
};

struct PredicateType {
  // Outer attributes as written; usually empty.
  TokenView attrs;
  // `for<...>` as written; empty when absent.
  TokenView lifetimes;
  Type bounded_ty;
  Token colon;
  Bounds bounds;
};

// A lifetime or type predicate.
class WherePredicate {
 public:
  explicit WherePredicate(PredicateLifetime predicate);
  explicit WherePredicate(PredicateType predicate);
  // Defined once in generics_nodes.cpp, not in every file that copies predicates.
  WherePredicate(const WherePredicate& other);
  WherePredicate(WherePredicate&& other) noexcept;
  auto operator=(const WherePredicate& other) -> WherePredicate&;
  auto operator=(WherePredicate&& other) noexcept -> WherePredicate&;
  ~WherePredicate();

  // The predicate when it is of that kind; null otherwise.
  auto as_lifetime() const -> const PredicateLifetime* { return is_type_ ? nullptr : &lifetime_; }
  auto as_type() const -> const PredicateType* { return is_type_ ? &type_ : nullptr; }
  auto as_type() -> PredicateType* { return is_type_ ? &type_ : nullptr; }

 private:
  bool is_type_;
  // Only the member that `is_type_` names is set; the other stays empty.
  PredicateLifetime lifetime_;
  PredicateType type_;
};

struct WhereClause {
  Token where_token;
  Punctuated<WherePredicate, Token> predicates;
};

struct Generics {
  Optional<Token> lt_token;
  Punctuated<GenericParam, Token> params;
  Optional<Token> gt_token;
  // Also a tuple struct's, which is written after its fields.
  Optional<WhereClause> where_clause;
};

// The views of generics that an impl header prints.
struct ImplGenerics {
  // `<'a, T: Clone, const N: usize>`: parameters with bounds, no defaults.
  const Generics* generics;
};
struct TypeGenerics {
  // `<'a, T, N>`: names only.
  const Generics* generics;
};
struct SplitGenerics {
  ImplGenerics impl_generics;
  TypeGenerics ty_generics;
  // Null when the input has no where clause.
  const WhereClause* where_clause;
};

auto split_for_impl(const Generics& generics) -> SplitGenerics;

// Nothing when there are no parameters.
void to_tokens(TokenStream& out, const ImplGenerics& generics);
void to_tokens(TokenStream& out, const TypeGenerics& generics);
// Nothing when the clause holds no predicate; else `where` and its predicates
// with their separators, a trailing one included.
void to_tokens(TokenStream& out, const WhereClause& where_clause);
void to_tokens(TokenStream& out, const WherePredicate& predicate);
void to_tokens(TokenStream& out, const TypeParamBound& bound);
// The parameters as written, defaults included; not the where clause.
void to_tokens(TokenStream& out, const Generics& generics);

}  // namespace scrivet

// Instantiated once, in generics_nodes.cpp.
extern template class scrivet::Punctuated<scrivet::TypeParamBound, scrivet::Token>;
extern template class scrivet::Punctuated<scrivet::GenericParam, scrivet::Token>;
extern template class scrivet::Punctuated<scrivet::WherePredicate, scrivet::Token>;
