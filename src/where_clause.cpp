#include "src/where_clause.hpp"

#include <cstddef>
#include <cstdint>

#include "platform/base/optional.hpp"
#include "platform/base/utility.hpp"
#include "platform/base/vector.hpp"

namespace scrivet {

static constexpr size_t kNotFound = static_cast<size_t>(-1);

// The identifier that a type predicate bounds, when its bounded type is
// exactly that bare name; null for lifetime predicates and other types.
static auto bare_bounded_ident(const WherePredicate& predicate) -> const Token* {
  const auto* type_predicate = predicate.as_type();
  return type_predicate == nullptr ? nullptr : type_predicate->bounded_ty.bare_ident();
}

// Binary search for the entry whose key has the text of `ident`.
static auto find_constraint(const TraitConstraints& constraints, const Token& ident) -> size_t {
  size_t low = 0;
  size_t high = constraints.size();
  while (low < high) {
    size_t mid = low + (high - low) / 2;
    if (ident_less(constraints[mid].ident, ident)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low < constraints.size() && ident_eq(constraints[low].ident, ident) ? low : kNotFound;
}

static void append_trait_bounds(Vector<TypeParamBound>& out, const Bounds& bounds) {
  for (const auto& pair : bounds.pairs()) {
    if (pair.value.kind == BoundKind::Trait) out.push_back(pair.value);
  }
}

static auto min_size(size_t a, size_t b) -> size_t { return a < b ? a : b; }

// The indices of `entries` in ascending key order; equal keys keep their
// order. A bottom-up merge sort: O(n log n), no recursion.
static auto stable_key_order(const Vector<TraitConstraint>& entries) -> Vector<uint32_t> {
  size_t count = entries.size();
  Vector<uint32_t> order(count);
  Vector<uint32_t> merged(count);
  for (size_t i = 0; i < count; ++i) order[i] = static_cast<uint32_t>(i);
  for (size_t width = 1; width < count; width *= 2) {
    for (size_t left = 0; left < count; left += 2 * width) {
      size_t mid = min_size(left + width, count);
      size_t right = min_size(left + 2 * width, count);
      size_t i = left;
      size_t j = mid;
      size_t k = left;
      while (i < mid && j < right) {
        merged[k++] = ident_less(entries[order[j]].ident, entries[order[i]].ident) ? order[j++] : order[i++];
      }
      while (i < mid) merged[k++] = order[i++];
      while (j < right) merged[k++] = order[j++];
    }
    order.swap(merged);
  }
  return order;
}

auto extract_trait_constraints_from_source(const WhereClause& where_clause,
                                           const Vector<const TypeParam*>& params) -> TraitConstraints {
  Vector<TraitConstraint> entries;
  entries.reserve(params.size());
  for (const TypeParam* param : params) {
    TraitConstraint entry{param->ident, {}};
    append_trait_bounds(entry.bounds, param->bounds);
    entries.push_back(move(entry));
  }

  Vector<uint32_t> order = stable_key_order(entries);
  TraitConstraints constraints;
  constraints.reserve(entries.size());
  for (size_t k = 0; k < order.size(); ++k) {
    // Of a run of equal keys, the last declared one remains.
    if (k + 1 < order.size() && ident_eq(entries[order[k]].ident, entries[order[k + 1]].ident)) continue;
    constraints.push_back(move(entries[order[k]]));
  }

  for (const auto& pair : where_clause.predicates.pairs()) {
    const Token* ident = bare_bounded_ident(pair.value);
    if (ident == nullptr) continue;
    size_t found = find_constraint(constraints, *ident);
    if (found != kNotFound) append_trait_bounds(constraints[found].bounds, pair.value.as_type()->bounds);
  }
  return constraints;
}

void ensure_display_in_where_clause_for_type(WhereClause& where_clause, Token ident,
                                             Optional<size_t> first_predicate) {
  if (first_predicate) {
    add_display_constraint_to_type_predicate(*where_clause.predicates[*first_predicate].as_type());
    return;
  }
  PredicateType predicate = new_empty_where_type_predicate(ident);
  add_display_constraint_to_type_predicate(predicate);
  append_where_clause_type_predicate(where_clause, move(predicate));
}

void ensure_where_clause_has_display_for_all_unconstrained_members(WhereClause& where_clause,
                                                                   const Vector<const TypeParam*>& params) {
  TraitConstraints constraints = extract_trait_constraints_from_source(where_clause, params);

  // Each entry's first predicate, found by one pass over the clause as copied
  // rather than a scan per parameter. Later edits only append predicates, for
  // names without one, so the indices stay valid.
  Vector<Optional<size_t>> first_predicate(constraints.size());
  const auto& pairs = where_clause.predicates.pairs();
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Token* ident = bare_bounded_ident(pairs[i].value);
    if (ident == nullptr) continue;
    size_t found = find_constraint(constraints, *ident);
    if (found != kNotFound && !first_predicate[found]) first_predicate[found] = i;
  }

  for (size_t k = 0; k < constraints.size(); ++k) {
    if (constraints[k].bounds.empty()) {
      ensure_display_in_where_clause_for_type(where_clause, constraints[k].ident, first_predicate[k]);
    }
  }
}

auto generate_where_clause(const Generics& generics, const WhereClause* where_clause) -> WhereClause {
  WhereClause clause = where_clause != nullptr ? *where_clause : new_empty_where_clause();
  Vector<const TypeParam*> params;
  for (const auto& pair : generics.params.pairs()) {
    if (const auto* param = pair.value.as_type()) params.push_back(param);
  }
  ensure_where_clause_has_display_for_all_unconstrained_members(clause, params);
  return clause;
}

}  // namespace scrivet
