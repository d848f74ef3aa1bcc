#pragma once

#include <cstddef>

#include "platform/base/optional.hpp"
#include "platform/base/string_view.hpp"
#include "platform/base/vector.hpp"
#include "platform/syntax/generics.hpp"

namespace scrivet {

// Where-clause completion: every type parameter without a trait bound gets
// `::core::fmt::Display`.
auto generate_where_clause(const Generics& generics, const WhereClause* where_clause) -> WhereClause;
void ensure_where_clause_has_display_for_all_unconstrained_members(WhereClause& where_clause,
                                                                   const Vector<const TypeParam*>& params);
// Adds the bound to the predicate at `first_predicate`, the clause's first
// type predicate whose bounded type is the bare name `ident`; without one,
// appends a new predicate for `ident`. The caller finds the indices of all
// parameters in one pass, which keeps the completion O(n log n).
void ensure_display_in_where_clause_for_type(WhereClause& where_clause, Token ident,
                                             Optional<size_t> first_predicate);

// A type parameter's identifier and the trait bounds found for it: its inline
// ones in written order, then those of its where predicates.
struct TraitConstraint {
  Token ident;
  Vector<TypeParamBound> bounds;
};
// Sorted by identifier text (`ident_less`), one entry per distinct text: of
// parameters with equal names the last one's entry remains.
using TraitConstraints = Vector<TraitConstraint>;

auto extract_trait_constraints_from_source(const WhereClause& where_clause,
                                           const Vector<const TypeParam*>& params) -> TraitConstraints;

// Where-clause editing.
auto new_empty_where_clause() -> WhereClause;
auto new_empty_where_type_predicate(Token ident) -> PredicateType;
void append_where_clause_type_predicate(WhereClause& where_clause, PredicateType predicate);
void add_display_constraint_to_type_predicate(PredicateType& predicate);
// A path of identifiers with the call-site span, each `::` a call-site `:`
// joined to a mixed-site `:`; absolute (leading `::`) unless `is_relative`.
// The texts must outlive the path.
auto join_paths(const Vector<StringView>& name_segments, bool is_relative) -> Path;

}  // namespace scrivet
