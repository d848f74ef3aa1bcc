/*
 * Exercises a flat token list in which a group is one opening token whose extent counts the tokens
 * inside it. Streams grow by pushing, by appending a view of another stream or by filling a quote
 * template, and cursors read them without changing them. The lexer numbers spans from 2 in source
 * order: `a (b) c` gives 2, 3, 4 and 5, with none for the closing parenthesis. The expected span
 * strings depend on that numbering.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/quote/quote.hpp"
#include "platform/tokens/cursor.hpp"
#include "platform/tokens/token_stream.hpp"
#include "tests/support/rust_lexer.hpp"
#include "tests/support/token_printer.hpp"

using scrivet::Cursor;
using scrivet::Delimiter;
using scrivet::quote;
using scrivet::quote_spanned;
using scrivet::Spacing;
using scrivet::SpanId;
using scrivet::Token;
using scrivet::TokenStream;
using scrivet::TokenView;

namespace {

// `( u8 ) ,` where the parenthesis is replaced by an invisible group, as a
// macro_rules fragment forwarded into a derive arrives.
auto invisible_group_stream() -> TokenStream {
  TokenStream stream;
  // Two nested levels make a reader pass through more than one invisible group in a row; they are
  // closed innermost first.
  auto outer = stream.open_group(Delimiter::None, SpanId(2));
  auto inner = stream.open_group(Delimiter::None, SpanId(3));
  stream.push(Token::ident("u8", SpanId(4)));
  stream.close_group(inner);
  stream.close_group(outer);
  stream.push(Token::punctuation(',', Spacing::Alone, SpanId(5)));
  return stream;
}

TEST(TokenStream, AppendClosesGroupsTheViewCutsShort) {
  LexedSource lexed = lex_rust("a(b, c(d, e)) f");
  TokenStream out;
  // `a ( b , c ( d` — both groups are cut inside.
  out.append(TokenView{&lexed.tokens, 0, 7});
  EXPECT_EQ(print_tokens(out), "a ( b , c ( d ) )");
  // Extents are worked out anew for the cut: the outer group now holds `b , c ( d`, five tokens
  // against seven in the source, and the inner one only `d`. Copied unchanged, they would reach
  // past the end of the output.
  EXPECT_EQ(out[1].extent, 5u);
  EXPECT_EQ(out[5].extent, 1u);
}

TEST(TokenStream, AppendMakesTrailingPunctStandAlone) {
  LexedSource lexed = lex_rust("T:, 'a");
  TokenStream out;
  out.append(TokenView{&lexed.tokens, 0, 2});
  out.push(Token::ident("X"));
  EXPECT_EQ(print_tokens(out), "T : X");
  // A lifetime's apostrophe stays joined to its name.
  TokenStream lifetime;
  // Token 3 is the apostrophe alone. It ends the view just as the colon did above, yet it must
  // stay joint, or the pushed name would be split from it.
  lifetime.append(TokenView{&lexed.tokens, 3, 4});
  lifetime.push(Token::ident("b"));
  EXPECT_EQ(print_tokens(lifetime), "'b");
}

TEST(TokenStream, AppendCopiesText) {
  TokenStream out;
  {
    // The lexed source is destroyed at the end of this block, so printing afterwards relies on the
    // append having copied the text.
    LexedSource lexed = lex_rust("name \"literal\"");
    out.append(lexed.tokens);
  }
  EXPECT_EQ(print_tokens_with_spans(out), "name@2 \"literal\"@3");
}

TEST(TokenView, Spans) {
  LexedSource lexed = lex_rust("a (b) c");
  TokenView empty{&lexed.tokens, 1, 1};
  EXPECT_EQ(empty.first_span(), SpanId::call_site());
  EXPECT_EQ(empty.last_span(), SpanId::call_site());
  TokenView up_to_group{&lexed.tokens, 0, 3};
  EXPECT_EQ(up_to_group.first_span(), SpanId(2));
  // `b` is the last token in the view, but the last tree is the group, so the span is 3 from `(`
  // and not 4 from `b`.
  EXPECT_EQ(up_to_group.last_span(), SpanId(3));
  EXPECT_EQ(lexed.tokens.view().last_span(), SpanId(5));
}

TEST(Cursor, ReadersReturnStepsAndLeaveTheCursor) {
  LexedSource lexed = lex_rust("a (b c) ;");
  Cursor cursor(lexed.tokens);
  EXPECT_FALSE(cursor.literal().has_value());
  auto a = cursor.ident();
  ASSERT_TRUE(a.has_value());
  // A read returns a step with the token and a cursor for the rest. The original stays put, so
  // trying another reader needs no rewinding.
  EXPECT_EQ(cursor.pos(), 0u);
  EXPECT_FALSE(a->rest.group(Delimiter::Brace).has_value());
  auto group = a->rest.group(Delimiter::Parenthesis);
  ASSERT_TRUE(group.has_value());
  EXPECT_EQ(print_tokens_with_spans(lexed.tokens), "a@2 (@3 b@4 c@5 ) ;@6");
  auto b = group->inside.ident();
  ASSERT_TRUE(b.has_value());
  EXPECT_TRUE(b->token.is_ident("b"));
  // The inner cursor is bounded by the group: after `c` it is at the end, although `;` follows in
  // the stream.
  EXPECT_TRUE(b->rest.ident()->rest.eof());
  auto semi = group->rest.token_tree();
  ASSERT_TRUE(semi.has_value());
  EXPECT_TRUE(semi->token.is_punct(';'));
  EXPECT_TRUE(semi->rest.eof());
  // Seen from `(`, the whole group is one step, so the second item ahead is `;` and not `b`.
  EXPECT_EQ(a->rest.peek2()->punct, ';');
}

TEST(Cursor, LooksThroughInvisibleGroups) {
  TokenStream stream = invisible_group_stream();
  Cursor cursor(stream);
  auto ty = cursor.ident();
  ASSERT_TRUE(ty.has_value());
  EXPECT_TRUE(ty->token.is_ident("u8"));
  // With `u8` read, nothing is left in either invisible group, and the cursor steps out of both to
  // the comma.
  auto comma = ty->rest.token_tree();
  ASSERT_TRUE(comma.has_value());
  EXPECT_TRUE(comma->token.is_punct(','));
  EXPECT_TRUE(comma->rest.eof());
  EXPECT_FALSE(cursor.any_group().has_value());
  EXPECT_EQ(print_tokens_with_spans(stream), "u8@4 ,@5");
}

TEST(Quote, SpacingAndSpans) {
  LexedSource lexed = lex_rust("Name");
  scrivet::Optional<TokenView> absent;
  TokenStream out;
  // The first `$` takes the empty optional and adds nothing; the second takes the tokens of
  // `Name`.
  quote(out, "impl $ ::core::fmt::Display for $ { fn f(&self) -> R { match x { A => \"a b\" } } }", absent,
        lexed.tokens);
  EXPECT_EQ(print_tokens(out),
            "impl :: core :: fmt :: Display for Name { fn f ( & self ) -> R { match x { A => \"a b\" } } }");
  EXPECT_EQ(print_tokens_with_spans(out),
            "impl@0 :@0:@0 core@0 :@0:@0 fmt@0 :@0:@0 Display@0 for@0 Name@2 {@0 fn@0 f@0 (@0 &@0 self@0 ) "
            "-@0>@0 R@0 {@0 match@0 x@0 {@0 A@0 =@0>@0 \"a b\"@0 } } }");
  // Only the first character of `::`, `->` and `=>` is joint.
  std::string punctuation;
  for (const Token& token : out.tokens()) {
    if (token.kind != scrivet::TokenKind::Punct) continue;
    punctuation += token.punct;
    // The gap comes only after a token that is not joint, so a pair such as `->` stays together
    // and a wrongly joint second character would run into the next operator.
    if (!token.is_joint()) punctuation += ' ';
  }
  EXPECT_EQ(punctuation, ":: :: :: & -> => ");
}

TEST(Quote, SpannedAndHoles) {
  LexedSource lexed = lex_rust("x, y");
  TokenStream inner;
  quote(inner, "$ .", Token::ident("z", SpanId(9)));
  TokenStream out;
  // Span 1 goes to the template's own tokens only. Inserted tokens keep theirs, so the dot quoted
  // into `inner` stays at 0 and `z` at 9.
  quote_spanned(out, SpanId(1), "write!($, $ $)", TokenView{&lexed.tokens, 0, 2}, inner, lexed.tokens);
  EXPECT_EQ(print_tokens_with_spans(out), "write@1 !@1 (@1 x@2 ,@3 ,@1 z@9 .@0 x@2 ,@3 y@4 )");
}

}  // namespace
