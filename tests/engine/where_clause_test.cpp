/*
 * Drives the step that gives type parameters without a trait bound a `::core::fmt::Display` bound
 * in the where clause. A source is parsed, its generics are split, and the generics go with the
 * written clause, if there is one, into the generator, whose result is printed as tokens. Later
 * tests call the pieces directly: the operations that edit a clause, the collection of trait
 * bounds per parameter and the building of the path. Token order, spacing and spans are all part
 * of what is expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/syntax/derive.hpp"
#include "platform/syntax/generics.hpp"
#include "src/where_clause.hpp"
#include "tests/support/parsed_input.hpp"
#include "tests/support/token_printer.hpp"

namespace scrivet {
namespace {

// Keeps declaration order and leaves out lifetimes and consts. The pointers refer into `generics`,
// which must outlive the result.
auto type_params(const Generics& generics) -> Vector<const TypeParam*> {
  Vector<const TypeParam*> params;
  for (const auto& pair : generics.params.pairs()) {
    if (const auto* param = pair.value.as_type()) params.push_back(param);
  }
  return params;
}

auto completed(const ParsedInput& parsed) -> TokenStream {
  SplitGenerics split = split_for_impl(parsed.input.generics);
  TokenStream out;
  // The split clause may be absent; the generator then starts one itself, as `struct S<T>;` giving
  // `where T : @` shows.
  to_tokens(out, generate_where_clause(parsed.input.generics, split.where_clause));
  return out;
}

constexpr std::string_view kDisplay = ":: core :: fmt :: Display";

auto with_display(std::string text) -> std::string {
  // Searching again from the start comes to an end because the replacement holds no `@`. Text
  // printed with spans must not go through here, since `@` marks the spans there.
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@')) {
    text.replace(at, 1, kDisplay);
  }
  return text;
}

struct CompletionCase {
  const char* name;
  const char* source;
  // The printed clause; `@` stands for `:: core :: fmt :: Display`.
  const char* expected;
};

// A parameter gets the bound unless a trait bound stands inline or in a predicate on its bare
// name. `?Sized` and bounds with a `for` binder count as trait bounds; lifetimes and `const`
// bounds do not. If predicates on the name exist, the first is extended in place, otherwise a new
// one is appended: `where T: 'a, T: 'b` becomes `T : 'a + @ , T : 'b`. Names are compared by text,
// so `r#T` and `T` differ.
TEST(WhereClauseTest, Completion) {
  // New predicates follow the written ones in byte order of their names, whatever the declaration
  // order: `T10` precedes `T2` because `1` sorts before `2`, and `_X` falls between upper and
  // lower case. Of two parameters with the same name the last decides, so `<T: Clone, T>` gets the
  // bound and `<T, T: Clone>` does not.
  const CompletionCase cases[] = {
      // Which parameters get the bound, and in which order.
      {"no_clause", "struct S<T>;", "where T : @"},
      {"inline_trait_bound", "struct S<T: Clone>;", ""},
      {"no_generics", "struct S;", ""},
      {"lifetime_and_const_only", "struct S<'a, const N: usize>;", ""},
      {"written_clause_copied", "struct S<'a> where 'a: 'static;", "where 'a : 'static"},
      {"ascending_not_declared", "struct S<B, A>;", "where A : @ , B : @"},
      {"byte_order", "struct S<a, _X, U, T2, T10, T, A>;",
       "where A : @ , T : @ , T10 : @ , T2 : @ , U : @ , _X : @ , a : @"},
      {"after_existing", "struct S<T, U> where U: Clone;", "where U : Clone , T : @"},
      {"lifetime_predicate_extended", "struct S<'a, T> where T: 'a;", "where T : 'a + @"},
      {"first_predicate_only", "struct S<'a, 'b, T> where T: 'a, T: 'b;", "where T : 'a + @ , T : 'b"},
      {"empty_bounds", "struct S<T> where T:;", "where T : @"},
      {"empty_bounds_joined_comma", "struct S<T> where T:,;", "where T : @ ,"},
      {"trailing_plus_joined_comma", "struct S<'a, T> where T: 'a +,;", "where T : 'a + @ ,"},
      {"trailing_comma_reused", "struct S<T> where U: Clone,;", "where U : Clone , T : @"},
      {"for_binder_kept", "struct S<T> where for<'x> T: 'x;", "where for < 'x > T : 'x + @"},
      {"inline_lifetime_ignored", "struct S<'a, T: 'a>;", "where T : @"},
      {"predicate_on_other_name", "struct S<T> where X: 'static;", "where X : 'static , T : @"},
      // Kinds of bound that count.
      {"relaxed_inline", "struct S<T: ?Sized>;", ""},
      {"relaxed_in_clause", "struct S<T> where T: ?Sized;", "where T : ? Sized"},
      {"bound_with_binder", "struct S<T> where T: for<'x> Fn(&'x u8);", "where T : for < 'x > Fn ( & 'x u8 )"},
      {"predicate_with_binder", "struct S<T> where for<'x> T: Fn(&'x u8);",
       "where for < 'x > T : Fn ( & 'x u8 )"},
      {"parenthesised_bound", "struct S<T> where T: (Clone);", "where T : ( Clone )"},
      {"lifetime_then_trait", "struct S<'a, T> where T: 'a, T: Clone;", "where T : 'a , T : Clone"},
      // Bounds that do not count.
      {"const_bound_inline", "struct S<T: const Clone>;", "where T : @"},
      {"const_bound_in_clause", "struct S<T> where T: [const] Clone;", "where T : [ const ] Clone + @"},
      // Bounded types that are not the bare name.
      {"compound_type", "struct S<T> where Vec<T>: Clone;", "where Vec < T > : Clone , T : @"},
      {"associated_type", "struct S<T> where T::Item: Clone;", "where T :: Item : Clone , T : @"},
      {"parenthesised_type", "struct S<T> where (T): Clone;", "where ( T ) : Clone , T : @"},
      {"qualified_self", "struct S<T> where <X as Tr>::T: Clone;", "where < X as Tr >:: T : Clone , T : @"},
      {"leading_colons", "struct S<T> where ::T: Clone;", "where :: T : Clone , T : @"},
      {"empty_generic_arguments", "struct S<T> where T<>: Clone;", "where T <> : Clone , T : @"},
      // Names compared by text.
      {"equal_names_last_unbounded", "struct S<T: Clone, T>;", "where T : @"},
      {"equal_names_last_bounded", "struct S<T, T: Clone>;", ""},
      {"raw_name_keeps_prefix", "struct S<r#T> where T: Clone;", "where T : Clone , r#T : @"},
      {"raw_name_matches_raw", "struct S<r#T> where r#T: Clone;", "where r#T : Clone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedInput parsed(c.source);
    EXPECT_EQ(print_tokens(completed(parsed)), with_display(c.expected));
  }
}

TEST(WhereClauseTest, CompletionLeavesInputUnchanged) {
  ParsedInput parsed("struct S<'a, T> where T: 'a;");
  TokenStream first = completed(parsed);
  TokenStream second = completed(parsed);
  EXPECT_EQ(print_tokens(first), print_tokens(second));
  ASSERT_TRUE(parsed.input.generics.where_clause.has_value());
  const auto& predicate = expect_kind(parsed.input.generics.where_clause->predicates[0].as_type());
  // This count is the real check. Had the first call edited the parsed predicate, `T` would
  // already carry a trait bound, the second call would add nothing, and the two outputs would
  // still match.
  EXPECT_EQ(predicate.bounds.size(), 1u);
}

// In `expected` the number after `@` is a span: 0 is call-site, 1 is mixed-site, and from 2 on the
// numbers follow the source tokens, as the notes between the rows list them.
struct SpanCase {
  const char* name;
  const char* source;
  const char* expected;
};

// The added bound: call-site `:` joined to a mixed-site `:` before each name;
// a new predicate's name keeps the parameter's span; added `,` and `+` are
// call-site and stand alone; separators already written keep their spans.
TEST(WhereClauseTest, SpansAndSpacingOfAddedTokens) {
  // `T` can have two origins: a new predicate takes the parameter's span, 5 in the first row,
  // whereas an extended one keeps the span of the written predicate, 11 in `added_plus`. In the
  // last row the written comma keeps span 10 although the bound now stands before it.
  const SpanCase cases[] = {
      // struct@2 S@3 <@4 T@5 >@6
      {"new_predicate", "struct S<T>;", "where@0 T@5 :@0 :@0:@1 core@0 :@0:@1 fmt@0 :@0:@1 Display@0"},
      // where@7 U@8 :@9 Clone@10
      {"added_comma", "struct S<T> where U: Clone;",
       "where@7 U@8 :@9 Clone@10 ,@0 T@5 :@0 :@0:@1 core@0 :@0:@1 fmt@0 :@0:@1 Display@0"},
      {"written_comma", "struct S<T> where U: Clone,;",
       "where@7 U@8 :@9 Clone@10 ,@11 T@5 :@0 :@0:@1 core@0 :@0:@1 fmt@0 :@0:@1 Display@0"},
      // struct@2 S@3 <@4 '@5 a@6 ,@7 T@8 >@9 where@10 T@11 :@12 '@13 a@14
      {"added_plus", "struct S<'a, T> where T: 'a;",
       "where@10 T@11 :@12 '@13a@14 +@0 :@0:@1 core@0 :@0:@1 fmt@0 :@0:@1 Display@0"},
      {"written_plus", "struct S<'a, T> where T: 'a +;",
       "where@10 T@11 :@12 '@13a@14 +@15 :@0:@1 core@0 :@0:@1 fmt@0 :@0:@1 Display@0"},
      {"joined_colon_alone", "struct S<T> where T:,;",
       "where@7 T@8 :@9 :@0:@1 core@0 :@0:@1 fmt@0 :@0:@1 Display@0 ,@10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedInput parsed(c.source);
    EXPECT_EQ(print_tokens_with_spans(completed(parsed)), c.expected);
  }
}

TEST(WhereClauseTest, EditingOperations) {
  WhereClause clause = new_empty_where_clause();
  EXPECT_TRUE(clause.where_token.is_ident("where"));
  EXPECT_EQ(clause.where_token.span, SpanId::call_site());
  // A clause without predicates prints nothing, even though its `where` token is set.
  EXPECT_EQ(print_node(clause), "");

  PredicateType a = new_empty_where_type_predicate(Token::ident("A", SpanId(7)));
  // A fresh predicate is a name and a colon without bounds; the name keeps the span passed in,
  // while the colon is call-site.
  EXPECT_EQ(print_node_with_spans(WherePredicate{a}), "A@7 :@0");
  add_display_constraint_to_type_predicate(a);
  // The bound is added beforehand because appending moves the predicate away; `a` must not be used
  // after this.
  append_where_clause_type_predicate(clause, std::move(a));
  EXPECT_EQ(print_node(clause), with_display("where A : @"));

  PredicateType b = new_empty_where_type_predicate(Token::ident("B"));
  add_display_constraint_to_type_predicate(b);
  append_where_clause_type_predicate(clause, std::move(b));
  EXPECT_EQ(print_node(clause), with_display("where A : @ , B : @"));
  // The comma was added between the predicates when the second one arrived, so none is left
  // trailing.
  EXPECT_FALSE(clause.predicates.trailing_punct());

  // Adding twice appends a second bound after a `+`.
  add_display_constraint_to_type_predicate(expect_kind(clause.predicates[1].as_type()));
  EXPECT_EQ(print_node(clause), with_display("where A : @ , B : @ + @"));
}

TEST(WhereClauseTest, EnsureDisplayForOneType) {
  ParsedInput parsed("struct S<'a, 'b, T> where T: 'a, T: 'b;");
  WhereClause clause = *parsed.input.generics.where_clause;
  // The last argument is the index of the predicate to extend. With `nullopt`, as in the next
  // call, a new predicate for the name is appended instead.
  ensure_display_in_where_clause_for_type(clause, Token::ident("T"), 0);
  EXPECT_EQ(print_node(clause), with_display("where T : 'a + @ , T : 'b"));
  ensure_display_in_where_clause_for_type(clause, Token::ident("U", SpanId(9)), nullopt);
  EXPECT_EQ(print_node(clause), with_display("where T : 'a + @ , T : 'b , U : @"));
}

// The bounds arrive without the `+` that separated them in the source, so three of them print as
// `Copy Send Sync`.
auto print_bounds(const Vector<TypeParamBound>& bounds) -> std::string {
  TokenStream out;
  for (const auto& bound : bounds) to_tokens(out, bound);
  return print_tokens(out);
}

TEST(WhereClauseTest, ExtractTraitConstraints) {
  ParsedInput parsed(
      "struct S<'a, B: Clone, A: 'a + Copy, B, C: ?Sized> "
      "where A: Send + 'a, 'a: 'static, C: Fn(), Vec<A>: Sync, D: Clone, A: Sync;");
  // Expected is one entry per parameter name, in ascending order, with inline bounds ahead of
  // those from the clause. For `A` that means `Copy`, then `Send` and `Sync`: its `'a` bounds are
  // dropped, and `Vec<A>` is not the bare name. `D` is not a parameter and gets no entry.
  TraitConstraints constraints =
      extract_trait_constraints_from_source(*parsed.input.generics.where_clause, type_params(parsed.input.generics));
  ASSERT_EQ(constraints.size(), 3u);
  EXPECT_EQ(constraints[0].ident.text, "A");
  EXPECT_EQ(print_bounds(constraints[0].bounds), "Copy Send Sync");
  // Of the two `B`s the second, unbounded one remains, with its own span.
  EXPECT_EQ(constraints[1].ident.text, "B");
  // The parameters are `'a`, `B`, `A`, `B`, `C`, so index 3 is the second `B`. The `Clone` on the
  // first one disappears with it.
  EXPECT_EQ(constraints[1].ident.span, expect_kind(parsed.input.generics.params[3].as_type()).ident.span);
  EXPECT_TRUE(constraints[1].bounds.empty());
  EXPECT_EQ(constraints[2].ident.text, "C");
  // A relaxed bound is collected like any other trait bound, which agrees with the completion
  // cases above.
  EXPECT_EQ(print_bounds(constraints[2].bounds), "? Sized Fn ()");
}

TEST(WhereClauseTest, JoinPaths) {
  // With `true` the path begins at its first name; with `false` a `::` goes in front. Each
  // separator is a call-site colon followed by a mixed-site one.
  EXPECT_EQ(print_node_with_spans(join_paths({"x"}, true)), "x@0");
  EXPECT_EQ(print_node_with_spans(join_paths({"x"}, false)), ":@0:@1 x@0");
  EXPECT_EQ(print_node_with_spans(join_paths({"a", "b"}, true)), "a@0 :@0:@1 b@0");
  EXPECT_EQ(print_node_with_spans(join_paths({"core", "fmt", "Display"}, false)),
            ":@0:@1 core@0 :@0:@1 fmt@0 :@0:@1 Display@0");
}

TEST(WhereClauseTest, fail_JoinPathsWithoutNames) {
  // A path needs at least one name. The full message is compared, so rewording the assertion means
  // changing this text too.
  EXPECT_EQ(failure_message([] { (void)join_paths({}, false); }),
            "assertion failed: !name_segments.is_empty()");
}

}  // namespace
}  // namespace scrivet
