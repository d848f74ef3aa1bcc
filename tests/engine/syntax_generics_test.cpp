/*
 * Parses small Rust structs and compares the printed tokens of their generics with expected text.
 * Splitting has to yield one form for the `impl` header, one for the type's arguments, and the
 * where clause. Other tests look at how bounds are classified and when a bounded type counts as a
 * bare identifier. Two punctuation tokens print together only if the first is joint, so the
 * expected strings also pin the spacing. The last test builds its nodes by hand instead of parsing
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/syntax/derive.hpp"
#include "platform/syntax/generics.hpp"
#include "tests/support/parsed_input.hpp"
#include "tests/support/rust_lexer.hpp"
#include "tests/support/token_printer.hpp"

namespace scrivet {
namespace {

TEST(SyntaxGenericsTest, SplitForImpl) {
  // The impl form keeps bounds, const types and attributes but drops defaults; the type form keeps
  // just the names. So `'a, T: Clone = u8, const N: usize = 3` gives `'a , T : Clone , const N :
  // usize` and `'a , T , N`. A written trailing comma survives in both.
  const struct {
    const char* name;
    const char* source;
    const char* impl_form;
    const char* type_form;
    const char* where_clause;
  } cases[] = {
      {"none", "struct S;", "", "", ""},
      {"empty_angles", "struct S<>;", "", "", ""},
      {"defaults_dropped", "struct S<'a, T: Clone = u8, const N: usize = 3>(&'a T);",
       "< 'a , T : Clone , const N : usize >", "< 'a , T , N >", ""},
      {"lifetime_bounds", "struct S<'a: 'b + 'c, 'b, 'c>(&'a u8);", "< 'a : 'b + 'c , 'b , 'c >", "< 'a , 'b , 'c >",
       ""},
      {"trailing_comma", "struct S<T, U,>(T, U);", "< T , U , >", "< T , U , >", ""},
      {"joined_punctuation_alone", "struct S<T:, U: Clone+>(T, U) where T:, U: 'static +,;",
       "< T : , U : Clone + >", "< T , U >", "where T : , U : 'static + ,"},
      {"param_attrs", "struct S<#[cfg(all())] T: Copy>(T);", "< # [ cfg ( all () ) ] T : Copy >", "< T >", ""},
      {"where_forms", "struct S<'a, T> where 'a: 'static, for<'x> &'x T: Clone, Vec<T>: Default {}",
       "< 'a , T >", "< 'a , T >", "where 'a : 'static , for < 'x > & 'x T : Clone , Vec < T > : Default"},
      {"empty_where", "struct S<T> where {}", "< T >", "< T >", ""},
      {"const_param_type", "struct S<const N: [u8; 2]>;", "< const N : [ u8 ; 2 ] >", "< N >", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParseAttempt parse(c.source);
    ASSERT_TRUE(parse.result.ok()) << parse.result.error().message();
    SplitGenerics split = split_for_impl(parse.result.value().generics);
    EXPECT_EQ(print_node(split.impl_generics), c.impl_form);
    EXPECT_EQ(print_node(split.ty_generics), c.type_form);
    // A missing clause and a clause without predicates, as in `where {}`, both end up as an empty
    // string here, so this line does not tell them apart.
    EXPECT_EQ(split.where_clause ? print_node(*split.where_clause) : "", c.where_clause);
  }
}

// Appending after a copied `:` or `+` must not join onto it: `T:,` was lexed
// with a joint colon.
TEST(SyntaxGenericsTest, AppendAfterCopiedPunctuation) {
  ParseAttempt parse("struct S<T> where T:, U: 'a +;");
  ASSERT_TRUE(parse.result.ok());
  const WhereClause& clause = *parse.result.value().generics.where_clause;
  ASSERT_EQ(clause.predicates.size(), 2u);
  // The only comma stands between the two predicates, so the list has no trailing separator.
  EXPECT_FALSE(clause.predicates.trailing_punct());
  const auto& first = expect_kind(clause.predicates[0].as_type());
  const auto& second = expect_kind(clause.predicates[1].as_type());
  EXPECT_TRUE(first.bounds.empty());
  EXPECT_TRUE(second.bounds.trailing_punct());
  // `first` ends in its colon and `second` in its `+`, the two places where the next token could
  // join. Pushing `::` must leave a gap: `T : :: core`, not `T ::: core`.
  const struct {
    const PredicateType* predicate;
    const char* expected;
  } cases[] = {{&first, "T : :: core"}, {&second, "U : 'a + :: core"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    TokenStream out;
    to_tokens(out, WherePredicate(*c.predicate));
    out.push(Token::punctuation(':', Spacing::Joint));
    out.push(Token::punctuation(':', Spacing::Alone));
    out.push(Token::ident("core"));
    EXPECT_EQ(print_tokens(out), c.expected);
  }
}

TEST(SyntaxGenericsTest, BoundKinds) {
  const struct {
    const char* name;
    const char* bounds;
    const char* kinds;
  } cases[] = {
      {"trait_path", "Clone + ::core::fmt::Debug + Iterator<Item = u8>", "T T T"},
      {"relaxed", "?Sized", "T"},
      {"lifetime", "'a + 'static", "L L"},
      {"hrtb", "for<'x> Fn(&'x u8) -> bool", "T"},
      {"fn_sugar", "Fn(&u8) -> bool + FnMut()", "T T"},
      {"parenthesized", "(Clone) + (?Sized)", "T T"},
      {"const", "const Clone + [const] Default", "V V"},
      {"precise_capturing", "use<'a>", "V"},
      {"mixed_trailing", "'a + Clone + const Default +", "L T V"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParseAttempt parse(std::string("struct S<'a, T: ") + c.bounds + ">(&'a T);");
    ASSERT_TRUE(parse.result.ok()) << parse.result.error().message();
    // `'a` is parameter 0, so the type parameter under test has index 1.
    const auto& param = expect_kind(parse.result.value().generics.params[1].as_type());
    std::string kinds;
    std::string written;
    for (const auto& pair : param.bounds.pairs()) {
      if (!kinds.empty()) {
        kinds += ' ';
        written += ' ';
      }
      // `V` gathers what is neither trait nor lifetime: `const` bounds and `use<...>` captures.
      // Relaxed and parenthesised bounds still count as traits.
      kinds += pair.value.kind == BoundKind::Trait ? 'T' : pair.value.kind == BoundKind::Lifetime ? 'L' : 'V';
      // The `+` belongs to the pair and not to the bound, so it is added by hand; a trailing `+`
      // thus takes part in the comparison below.
      written += print_node(pair.value) + (pair.punct ? " +" : "");
    }
    EXPECT_EQ(kinds, c.kinds);
    // Each bound and separator prints as written.
    EXPECT_EQ(written, print_tokens(lex_rust(c.bounds).tokens));
  }
}

TEST(SyntaxGenericsTest, BareIdent) {
  const struct {
    const char* type;
    // The bare identifier, or empty when there is none.
    const char* ident;
    // `::T`, `T<>` and `T::Item` have a path but no bare identifier, while `(T)` and `<X>::T` have
    // neither.
    bool has_path;
  } cases[] = {
      {"T", "T", true},
      {"r#T", "r#T", true},
      {"(T)", "", false},
      {"<X as Tr>::T", "", false},
      {"<X>::T", "", false},
      {"::T", "", true},
      {"T<>", "", true},
      {"Vec<T>", "", true},
      {"T::Item", "", true},
      {"&T", "", false},
      {"[T]", "", false},
      {"dyn Tr", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ParseAttempt parse(std::string("struct S where ") + c.type + ": Clone;");
    ASSERT_TRUE(parse.result.ok()) << parse.result.error().message();
    const auto& predicate = expect_kind(parse.result.value().generics.where_clause->predicates[0].as_type());
    const Token* ident = predicate.bounded_ty.bare_ident();
    EXPECT_EQ(ident ? std::string(ident->text) : "", c.ident);
    EXPECT_EQ(predicate.bounded_ty.path.has_value(), c.has_path);
    // Types without a path, such as `&T`, must still print in full, so the path alone is not
    // enough to reproduce a parsed type.
    EXPECT_EQ(print_node(predicate.bounded_ty), print_tokens(lex_rust(c.type).tokens));
  }
}

// A built type and bound have only a path, and print it.
TEST(SyntaxGenericsTest, BuiltNodesPrintTheirPath) {
  Path path;
  // Both separators must print alike although their spacing arguments differ: the second colon is
  // joint here and alone below. In the printed spans 0 is the default and 1 is mixed-site.
  path.leading_colon = Colon2{Token::punctuation(':', Spacing::Joint), Token::punctuation(':', Spacing::Joint, SpanId::mixed_site())};
  path.segments.push_value(PathSegment{Token::ident("core"), {}});
  path.segments.push_punct(Colon2{Token::punctuation(':'), Token::punctuation(':', Spacing::Alone, SpanId::mixed_site())});
  path.segments.push_value(PathSegment{Token::ident("Display"), {}});
  TypeParamBound bound{BoundKind::Trait, {}, path};
  EXPECT_EQ(print_node_with_spans(bound), ":@0:@1 core@0 :@0:@1 Display@0");
  Type ty{{}, path};
  EXPECT_EQ(print_node(ty), ":: core :: Display");
  // A leading `::` and a second segment each rule out a bare identifier, and this path has both.
  EXPECT_EQ(ty.bare_ident(), nullptr);
}

}  // namespace
}  // namespace scrivet
