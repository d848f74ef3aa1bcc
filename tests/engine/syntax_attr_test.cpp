/*
 * Tests how attributes are parsed: which of the three forms one takes, what its path and its list
 * or value hold, and how the lone string argument is taken out of a list. An attribute is parsed
 * as part of a definition, so the cases put ` struct S;` behind it and read the first entry of
 * `attrs`. The last test builds its tokens by hand because source text has no way to write an
 * invisible group.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/syntax/attr.hpp"
#include "platform/syntax/derive.hpp"
#include "tests/support/parsed_input.hpp"
#include "tests/support/rust_lexer.hpp"
#include "tests/support/token_printer.hpp"

namespace scrivet {
namespace {

// Any of the three bracket kinds makes a List. A value counts as a string only if it is one plain
// or raw string literal by itself: `b"m"`, `concat!(..)` and `"a" + "b"` are kept as values but
// give no string.
TEST(SyntaxAttrTest, Forms) {
  const struct {
    const char* attr;
    AttrForm form;
    const char* path;
    // List: the group; NameValue: the value.
    const char* rest;
    // The string literal of a name-equals-value attribute, if any.
    const char* value_str;
  } cases[] = {
      {"#[scrivet]", AttrForm::Path, "scrivet", "", ""},
      {"#[::a::b]", AttrForm::Path, ":: a :: b", "", ""},
      {"#[a::b<u8>]", AttrForm::Path, "a :: b < u8 >", "", ""},
      {"#[scrivet(\"m\")]", AttrForm::List, "scrivet", "( \"m\" )", ""},
      {"#[scrivet[\"m\"]]", AttrForm::List, "scrivet", "[ \"m\" ]", ""},
      {"#[scrivet{\"m\"}]", AttrForm::List, "scrivet", "{ \"m\" }", ""},
      {"#[unsafe(no_mangle)]", AttrForm::List, "unsafe", "( no_mangle )", ""},
      {"#[doc = \"m\"]", AttrForm::NameValue, "doc", "\"m\"", "\"m\""},
      {"#[doc = r#\"m\"#]", AttrForm::NameValue, "doc", "r#\"m\"#", "r#\"m\"#"},
      {"#[doc = b\"m\"]", AttrForm::NameValue, "doc", "b\"m\"", ""},
      {"#[doc = 1]", AttrForm::NameValue, "doc", "1", ""},
      {"#[doc = concat!(\"a\", \"b\")]", AttrForm::NameValue, "doc", "concat ! ( \"a\" , \"b\" )", ""},
      {"#[doc = \"a\" + \"b\"]", AttrForm::NameValue, "doc", "\"a\" + \"b\"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attr);
    ParseAttempt parse(std::string(c.attr) + " struct S;");
    ASSERT_TRUE(parse.result.ok()) << parse.result.error().message();
    ASSERT_EQ(parse.result.value().attrs.size(), 1u);
    // Refers into the parse result, so `parse` has to outlive it.
    const Attribute& attr = parse.result.value().attrs[0];
    EXPECT_EQ(attr.form, c.form);
    EXPECT_EQ(print_node(attr.path), c.path);
    // A bare path has neither a list nor a value; it goes through the value branch, which then
    // prints as nothing.
    EXPECT_EQ(print_node(attr.form == AttrForm::List ? attr.list : attr.value), c.rest);
    EXPECT_EQ(attr.value_str ? std::string(attr.value_str->text) : "", c.value_str);
    // Printing the whole attribute must give the same tokens as lexing its text alone, so that
    // nothing gets lost between the parsed parts.
    EXPECT_EQ(print_node(attr), print_tokens(lex_rust(c.attr).tokens));
  }
  ParseAttempt bare("#[ignore_extra_doc_attributes] #[a::ignore_extra_doc_attributes] struct S;");
  ASSERT_TRUE(bare.result.ok());
  EXPECT_TRUE(bare.result.value().attrs[0].path.is_ident("ignore_extra_doc_attributes"));
  // The path has to be that single identifier; the same name as the last segment of `a::..` does
  // not match.
  EXPECT_FALSE(bare.result.value().attrs[1].path.is_ident("ignore_extra_doc_attributes"));
}

// Exactly one string literal is accepted, in any bracket kind, and nothing may follow it, not even
// a trailing comma. The suffix and the raw quoting stay in the returned text.
TEST(SyntaxAttrTest, StringLiteralArgs) {
  const struct {
    const char* name;
    const char* attr;
    // The literal, or the error message.
    const char* expected;
  } cases[] = {
      {"parens", "#[scrivet(\"m\")]", "\"m\""},
      {"brackets", "#[scrivet[\"m\"]]", "\"m\""},
      {"braces", "#[scrivet{\"m\"}]", "\"m\""},
      {"raw", "#[scrivet(r#\"m\"#)]", "r#\"m\"#"},
      {"suffixed", "#[scrivet(\"m\"x)]", "\"m\"x"},
      {"fail_bare_path", "#[scrivet]", "expected attribute arguments in parentheses: #[scrivet(...)]"},
      {"fail_name_value", "#[scrivet = \"m\"]", "expected parentheses: #[scrivet(...)]"},
      {"fail_empty", "#[scrivet()]", "unexpected end of input, expected string literal"},
      {"fail_ident", "#[scrivet(m)]", "expected string literal"},
      {"fail_number", "#[scrivet(1)]", "expected string literal"},
      {"fail_byte_string", "#[scrivet(b\"m\")]", "expected string literal"},
      {"fail_group", "#[scrivet((\"m\"))]", "expected string literal"},
      {"fail_second_literal", "#[scrivet(\"m\" \"n\")]", "unexpected token"},
      {"fail_trailing_comma", "#[scrivet(\"m\",)]", "unexpected token"},
      {"fail_trailing_comma_braces", "#[scrivet{\"m\",}]", "unexpected token"},
      {"fail_argument", "#[scrivet(\"m\", x)]", "unexpected token"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParseAttempt parse(std::string(c.attr) + " struct S;");
    // The attribute itself parses even in the fail cases; the errors under test come from reading
    // its arguments.
    ASSERT_TRUE(parse.result.ok()) << parse.result.error().message();
    Result<Token> literal = parse_string_literal_args(parse.result.value().attrs[0]);
    // One column serves both outcomes. A call that succeeds where an error is due puts the
    // literal's text here and so fails the comparison.
    EXPECT_EQ(literal.ok() ? std::string(literal.value().text) : to_std(literal.error().message()), c.expected);
  }
}

// The literal may come through an invisible group: #[scrivet(⟦"m"⟧)].
TEST(SyntaxAttrTest, StringLiteralArgsInInvisibleGroup) {
  TokenStream tokens;
  tokens.push(Token::punctuation('#'));
  OpenGroup bracket = tokens.open_group(Delimiter::Bracket);
  tokens.push(Token::ident("scrivet"));
  OpenGroup parens = tokens.open_group(Delimiter::Parenthesis);
  OpenGroup none = tokens.open_group(Delimiter::None);
  // The handle 7 is set here alone, so finding it on the result shows that the inner literal was
  // returned and not a token made for the group.
  tokens.push(Token::literal("\"m\"", SpanId(7)));
  // Groups are closed innermost first, each with the handle its open_group call returned.
  tokens.close_group(none);
  tokens.close_group(parens);
  tokens.close_group(bracket);
  tokens.push(Token::ident("struct"));
  tokens.push(Token::ident("S"));
  tokens.push(Token::punctuation(';'));
  auto parsed = parse_derive_input(tokens);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message();
  Result<Token> literal = parse_string_literal_args(parsed.value().attrs[0]);
  ASSERT_TRUE(literal.ok()) << literal.error().message();
  EXPECT_EQ(literal.value().text, "\"m\"");
  EXPECT_EQ(literal.value().span, SpanId(7));
}

}  // namespace
}  // namespace scrivet
