/*
 * Builds the parts of a where clause out of tokens: an empty clause, a predicate for a single
 * name, and a `::core::fmt::Display` bound. A caller makes a predicate, adds bounds while it still
 * owns it, then moves it into the clause. Both append functions put in a separator only where one
 * is missing, so the lists stay well formed.
 */
#include <cstddef>

#include "platform/base/string_view.hpp"
#include "platform/base/utility.hpp"
#include "platform/base/vector.hpp"
#include "platform/tokens/failure.hpp"
#include "src/where_clause.hpp"

namespace scrivet {

auto new_empty_where_clause() -> WhereClause { return WhereClause{Token::ident("where"), {}}; }

auto new_empty_where_type_predicate(Token ident) -> PredicateType {
  Path path;
  path.segments.push_value(PathSegment{ident, {}});
  Type bounded_ty;
  bounded_ty.path = move(path);
  return PredicateType{{}, {}, move(bounded_ty), Token::punctuation(':'), {}};
}

void append_where_clause_type_predicate(WhereClause& where_clause, PredicateType predicate) {
  auto& predicates = where_clause.predicates;
  // A clause such as `where T: Copy,` already ends in a comma, and a second one would give `,,`.
  if (!predicates.empty() && !predicates.trailing_punct()) predicates.push_punct(Token::punctuation(','));
  predicates.push_value(WherePredicate{move(predicate)});
}

void add_display_constraint_to_type_predicate(PredicateType& predicate) {
  TypeParamBound bound;
  bound.kind = BoundKind::Trait;
  bound.path = join_paths({"core", "fmt", "Display"}, false);
  if (!predicate.bounds.empty() && !predicate.bounds.trailing_punct()) {
    predicate.bounds.push_punct(Token::punctuation('+'));
  }
  predicate.bounds.push_value(move(bound));
}

// `::` as the generated paths carry it: call-site `:` joined to a mixed-site `:`.
static auto path_colon2() -> Colon2 {
  return Colon2{Token::punctuation(':', Spacing::Joint, SpanId::call_site()),
                Token::punctuation(':', Spacing::Alone, SpanId::mixed_site())};
}

auto join_paths(const Vector<StringView>& name_segments, bool is_relative) -> Path {
  if (name_segments.empty()) fail("assertion failed: !name_segments.is_empty()");
  Path path;
  // The leading `::` keeps a local item named `core` from being picked up when the path is
  // `::core::fmt::Display`.
  if (!is_relative) path.leading_colon = path_colon2();
  for (size_t i = 0; i < name_segments.size(); ++i) {
    if (i > 0) path.segments.push_punct(path_colon2());
    path.segments.push_value(PathSegment{Token::ident(name_segments[i]), {}});
  }
  return path;
}

}  // namespace scrivet
