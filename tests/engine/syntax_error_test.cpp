/*
 * Pins down how a syntax error quotes its message, expands to a `compile_error!` call and takes
 * its span range from printed tokens.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/syntax/error.hpp"
#include "tests/support/token_printer.hpp"

namespace scrivet {
namespace {

TEST(SyntaxErrorTest, Describe) {
  // Double quotes, backslashes and control characters are escaped, while the single quotes and the
  // UTF-8 bytes of `é` pass through.
  const struct {
    const char* message;
    const char* described;
  } cases[] = {
      {"expected string literal", "Error(\"expected string literal\")"},
      {"say \"hi\" \\ 'x'", "Error(\"say \\\"hi\\\" \\\\ 'x'\")"},
      {"a\nb\tc\rd", "Error(\"a\\nb\\tc\\rd\")"},
      {"nul\x01\x7f", "Error(\"nul\\u{1}\\u{7f}\")"},
      {"caf\xc3\xa9", "Error(\"caf\xc3\xa9\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(SyntaxError(c.message, SpanId(2)).describe(), c.described);
  }
}

TEST(SyntaxErrorTest, CompileError) {
  TokenStream out;
  SyntaxError("bad \"x\"", SpanRange{SpanId(4), SpanId(9)}).to_compile_error(out);
  EXPECT_EQ(print_tokens_with_spans(out), ":@4:@4 core@4 :@4:@4 compile_error@4 !@4 {@9 \"bad \\\"x\\\"\"@9 }");
  // The closing brace is not a token: four colons, `core`, `compile_error`, `!`, `{` and the
  // literal make nine.
  ASSERT_EQ(out.size(), 9u);
  EXPECT_TRUE(out[0].is_joint());
  EXPECT_FALSE(out[1].is_joint());
  EXPECT_FALSE(out[6].is_joint());
}

TEST(SyntaxErrorTest, Spanning) {
  TokenStream printed;
  printed.push(Token::punctuation('#', Spacing::Alone, SpanId(3)));
  OpenGroup group = printed.open_group(Delimiter::Brace, SpanId(5));
  printed.push(Token::ident("x", SpanId(6)));
  printed.close_group(group);
  SyntaxError error = SyntaxError::spanning(printed, "m");
  EXPECT_EQ(error.range().first, SpanId(3));
  // The brace group comes last, so the range ends at its span 5, not at 6, the `x` inside.
  EXPECT_EQ(error.range().last, SpanId(5));
  EXPECT_EQ(error.message(), "m");
}

}  // namespace
}  // namespace scrivet
