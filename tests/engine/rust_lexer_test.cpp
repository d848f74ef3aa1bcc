/*
 * Checks the test lexer that turns Rust source text into the token stream the other tests parse.
 * Most cases lex a text and compare its printed form, where tokens are parted by a space unless a
 * punctuation is Joint with the next one. The span tests follow handles back to the source:
 * numbering starts at 2 and runs in token order. Text that cannot be lexed throws
 * std::runtime_error.
 */
#include "tests/support/rust_lexer.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/token_printer.hpp"

using scrivet::Spacing;
using scrivet::SpanId;
using scrivet::SpanRange;
using scrivet::TokenKind;

namespace {

struct PrintCase {
  const char* name;
  std::string source;
  std::string printed;
};

TEST(RustLexer, DocComments) {
  // The literal with `\x7f` is split before `b` because a C++ hex escape would take that `b` as
  // one more digit.
  const PrintCase cases[] = {
      {"line", "/// Failed to open {path}\nstruct S;", R"(# [ doc = " Failed to open {path}" ] struct S ;)"},
      {"line_empty", "///\nstruct S;", R"(# [ doc = "" ] struct S ;)"},
      {"escape_debug", "/// say \"hi\" \\ it's\ttab \xc3\xa9\n", R"(# [ doc = " say \"hi\" \\ it\'s\ttab )"
                                                                   "\xc3\xa9"
                                                                   R"(" ])"},
      {"control_characters", "/// a\x01\x7f" "b\n", R"(# [ doc = " a\u{1}\u{7f}b" ])"},
      {"four_slashes_dropped", "//// not doc\nstruct S;", "struct S ;"},
      {"plain_comments_dropped", "// a\n/* b /* nested */ c */ struct S;", "struct S ;"},
      {"block", "/** one\n * two\n */", R"(# [ doc = " one\n * two\n " ])"},
      {"block_empty", "/***/ /**/ struct S;", "struct S ;"},
      {"block_three_stars_dropped", "/*** x */ struct S;", "struct S ;"},
      {"block_nested", "/** a /* b */ c */", R"(# [ doc = " a /* b */ c " ])"},
      {"inner_line", "//! crate\n", R"(# ! [ doc = " crate" ])"},
      {"inner_block", "/*! crate */", R"(# ! [ doc = " crate " ])"},
      {"crlf_line", "/// a\r\n/// b\r\nstruct S;", R"(# [ doc = " a" ] # [ doc = " b" ] struct S ;)"},
      {"crlf_block", "/** a\r\n b */", R"(# [ doc = " a\n b " ])"},
      {"attribute_written_out", "#[doc = \"x\"]", R"(# [ doc = "x" ])"},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(print_tokens(lex_rust(c.source).tokens), c.printed);
  }
}

TEST(RustLexer, DocCommentTokensCarryTheCommentSpan) {
  LexedSource lexed = lex_rust("/// A\n/** B */\nstruct S;");
  EXPECT_EQ(print_tokens_with_spans(lexed.tokens),
            R"(#@2 [@2 doc@2 =@2 " A"@2 ] #@3 [@3 doc@3 =@3 " B "@3 ] struct@4 S@5 ;@6)");
  EXPECT_EQ(lexed.span_source(SpanId(2)), "/// A");
  EXPECT_EQ(lexed.span_source(SpanId(3)), "/** B */");
  // Five slots make up the first attribute: `#`, `[`, `doc`, `=` and the string; the closing
  // bracket has none.
  for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(lexed.tokens[i].spacing, Spacing::Alone);
}

// A punctuation is Joint only when another one follows at once, so `T:,` prints as `:,`, while a
// delimiter, comment, blank or lifetime after it makes it Alone. A dot after digits belongs to the
// number unless a second dot or a name follows: `1.` is a float, but `1..2` is a range and
// `1.max(2)` a method call.
TEST(RustLexer, Tokens) {
  const PrintCase cases[] = {
      {"path_joint", "a::b", "a :: b"},
      {"joint_onto_any_punct", "T:, x+=1; a=>b; x-> y", "T :, x += 1 ; a => b ; x -> y"},
      {"alone_before_delimiter_and_space", "f(a,)!", "f ( a , ) !"},
      {"alone_before_comment", "+// c\n+/* d */+", "+ + +"},
      {"alone_before_lifetime", "&'a T", "& 'a T"},
      {"lifetimes", "<'a, 'static, '_>", "< 'a , 'static , '_ >"},
      {"chars", R"('a' '\n' '\'' '\u{1F600}' b'x' '\\')", R"('a' '\n' '\'' '\u{1F600}' b'x' '\\')"},
      {"non_ascii_char", "'\xc3\xa9'", "'\xc3\xa9'"},
      {"raw_ident", "r#type r#struct", "r#type r#struct"},
      {"strings", R"("a\"b" "x\\" "s"suffix)", R"("a\"b" "x\\" "s"suffix)"},
      {"raw_strings", R"##(r"a" r#"b"c"# br"d" cr#"e"# b"f" c"g")##", R"##(r"a" r#"b"c"# br"d" cr#"e"# b"f" c"g")##"},
      {"string_continuation", "\"a\\\n  b\"", "\"a\\\n  b\""},
      {"integers", "1_000 0x1F_u8 0o17 0b1010i32 7usize", "1_000 0x1F_u8 0o17 0b1010i32 7usize"},
      {"floats", "1.0 1.5e-3 2E+10f64 3f32 1e9", "1.0 1.5e-3 2E+10f64 3f32 1e9"},
      {"range_not_float", "1..2 1..=2", "1 .. 2 1 ..= 2"},
      {"trailing_dot_float", "[1.]", "[ 1. ]"},
      {"field_access", "x.0 1.max(2) 1.e3", "x . 0 1 . max ( 2 ) 1 . e3"},
      {"groups", "a{}b[]c()", "a {} b [] c ()"},
      {"underscore_and_unicode_idents", "_ _x \xc3\xa9t\xc3\xa9", "_ _x \xc3\xa9t\xc3\xa9"},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(print_tokens(lex_rust(c.source).tokens), c.printed);
  }
}

TEST(RustLexer, TokenKinds) {
  LexedSource lexed = lex_rust("r#fn 'a \"s\" 'c' (x)");
  const auto& t = lexed.tokens;
  // The slots are `r#fn`, `'`, `a`, the string, the character, the group and `x`. A lifetime takes
  // two, a Joint quote and an identifier, whereas `'c'` is one literal.
  ASSERT_EQ(t.size(), 7u);
  EXPECT_TRUE(t[0].is_ident("r#fn"));
  EXPECT_TRUE(t[1].is_punct('\''));
  EXPECT_EQ(t[1].spacing, Spacing::Joint);
  EXPECT_TRUE(t[2].is_ident("a"));
  EXPECT_EQ(t[3].kind, TokenKind::Literal);
  EXPECT_EQ(t[4].kind, TokenKind::Literal);
  EXPECT_TRUE(t[5].is_group(scrivet::Delimiter::Parenthesis));
  // The extent counts the tokens inside the group, here just `x`.
  EXPECT_EQ(t[5].extent, 1u);
}

TEST(RustLexer, SpanHandles) {
  LexedSource lexed = lex_rust("struct S<'a>(&'a u8, [u8; 2]);");
  EXPECT_EQ(print_tokens_with_spans(lexed.tokens),
            "struct@2 S@3 <@4 '@5a@6 >@7 (@8 &@9 '@10a@11 u8@12 ,@13 [@14 u8@15 ;@16 2@17 ] ) ;@18");
  // A group's single handle covers the text from its opening to its closing delimiter, so the `)`
  // needs no handle and the `;` after it gets the next number, 18.
  EXPECT_EQ(lexed.span_source(SpanId(8)), "(&'a u8, [u8; 2])");
  EXPECT_EQ(lexed.span_source(SpanId(14)), "[u8; 2]");
  EXPECT_EQ(lexed.span_source(SpanId(5)), "'");
  // Handle 0 belongs to no source text and gives an empty string instead of throwing.
  EXPECT_EQ(lexed.span_source(SpanId(0)), "");
  // A range runs from the start of its first span to the end of its last, with the blanks and
  // tokens between them.
  EXPECT_EQ(lexed.range_source(SpanRange{SpanId(3), SpanId(7)}), "S<'a>");
  EXPECT_EQ(lexed.range_source(SpanRange{SpanId(2), SpanId(18)}), "struct S<'a>(&'a u8, [u8; 2]);");
  EXPECT_EQ(lexed.range_source(SpanRange{SpanId(12), SpanId(12)}), "u8");
  // The final `;` has 18, so 19 is the first handle never given out.
  EXPECT_THROW(lexed.span_source(SpanId(19)), std::out_of_range);
}

// Line ends are normalised in the stored text, and spans refer to that text. Offsets counted in
// the CRLF original would drift by one character per line.
TEST(RustLexer, SpansSurviveCrlf) {
  LexedSource lexed = lex_rust("/// a\r\nstruct\r\nS;");
  EXPECT_EQ(lexed.text, "/// a\nstruct\nS;");
  EXPECT_EQ(lexed.range_source(SpanRange{SpanId(2), SpanId(4)}), "/// a\nstruct\nS");
}

// Covers literals, comments and groups that never close, mismatched or stray closers, characters
// that start no token, a carriage return without a line feed in a doc comment, and a byte that is
// not valid UTF-8.
TEST(RustLexer, FailUnlexable) {
  const char* cases[] = {
      "\"unterminated",
      "r#\"unterminated\"",
      "/* open /* nested */",
      "(]",
      "(",
      ")",
      "`",
      "'",
      "'1",
      "a \\ b",
      "/// bare\rcr",
      "\xff",
  };
  for (const char* source : cases) {
    SCOPED_TRACE(source);
    EXPECT_THROW(lex_rust(source), std::runtime_error);
  }
}

}  // namespace
