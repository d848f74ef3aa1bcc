#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/syntax/derive.hpp"
#include "platform/syntax/error.hpp"
#include "src/attr.hpp"

namespace scrivet {

// The output item: the implementation inside an anonymous constant with lint
// allowances.
auto derive(const DeriveInput& input) -> Result<TokenStream>;
// Tokens that stand first inside the anonymous constant's block: none.
auto specialization() -> TokenStream;

auto impl_struct(const DeriveInput& input, const DataStruct& body) -> Result<TokenStream>;
auto impl_enum(const DeriveInput& input, const DataEnum& body) -> Result<TokenStream>;
auto generate_match_arm(const Variant& variant, std::optional<VariantDisplay> display) -> Result<TokenStream>;

// Where-clause completion: every type parameter without a trait bound gets
// `::core::fmt::Display`.
auto generate_where_clause(const Generics& generics, const WhereClause* where_clause) -> WhereClause;
void ensure_where_clause_has_display_for_all_unconstrained_members(WhereClause& where_clause,
                                                                   const std::vector<const TypeParam*>& params);
void ensure_display_in_where_clause_for_type(WhereClause& where_clause, Token ident);

// Where-clause editing.
auto new_empty_where_clause() -> WhereClause;
auto new_empty_where_type_predicate(Token ident) -> PredicateType;
void append_where_clause_type_predicate(WhereClause& where_clause, PredicateType predicate);
void add_display_constraint_to_type_predicate(PredicateType& predicate);
auto join_paths(const std::vector<std::string_view>& name_segments, bool is_relative) -> Path;

}  // namespace scrivet
