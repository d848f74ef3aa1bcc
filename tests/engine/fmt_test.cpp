/*
 * Drives Display::expand_shorthand, which moves the name or number at the head of each placeholder
 * out of the message literal and into a list of trailing arguments. Each check builds a record,
 * expands it once and compares literal and arguments. The rewrite is all or nothing: one
 * placeholder that starts with neither a name nor a number, or that is cut off by the end of the
 * text, leaves the literal as it was and the arguments empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/tokens/string_literal.hpp"
#include "src/attr.hpp"
#include "tests/support/std_text.hpp"
#include "tests/support/token_printer.hpp"

namespace scrivet {
namespace {

constexpr SpanId kSpan{7};

// Takes the literal as written in Rust, quotes included, so plain text has to go through
// string_literal_source first. The arguments start empty.
auto record(StringView source) -> Display { return Display{LitStr{String(source), kSpan}, TokenStream()}; }

struct ShorthandCase {
  const char* message;
  // The value of the new literal; nothing when the record stays unchanged.
  std::optional<std::string> rewritten;
  // Printed argument tokens, each argument led by its comma. A number gains an underscore, so
  // `{0}` gives `, _0`.
  const char* arguments;
};

// A name ends at the first character that is not an ASCII letter, digit or underscore, and a
// number at the first non-digit; what follows stays in the braces. So `{r#type}` gives `r` and
// `{#type}`, and `{0x}` gives `_0` and `{x}`. Doubled braces are text, which makes `{{{x}` an
// escaped brace and then `{x}`. Repeated names are listed again, and leading zeros stay.
TEST(FmtTest, ExpandShorthand) {
  const ShorthandCase cases[] = {
      {"error {var}", "error {}", ", var"},
      {"{0} of {1}", "{} of {}", ", _0 , _1"},
      {"{12}", "{}", ", _12"},
      {"{007}", "{}", ", _007"},
      {"expected {expected:?}, found {found:?}", "expected {:?}, found {:?}", ", expected , found"},
      {"{a} and {a}", "{} and {}", ", a , a"},
      {"{{x}} {y}", "{{x}} {}", ", y"},
      {"{{{x}", "{{{}", ", x"},
      {"{x}}", "{}}", ", x"},
      {"{r#type}", "{#type}", ", r"},
      {"{0x}", "{x}", ", _0"},
      {"{a.b}", "{.b}", ", a"},
      {"{a\u00e9}", "{\u00e9}", ", a"},
      {"{_}", "{}", ", _"},
      {"{type}", "{}", ", type"},
      {"{0:>8}", "{:>8}", ", _0"},
      {"{a:{b}}", "{:{}}", ", a , b"},
      {"a } b", "a } b", ""},
      {"", "", ""},
      {"x {} y", std::nullopt, ""},
      {"x {:?}", std::nullopt, ""},
      {"x { a}", std::nullopt, ""},
      {"x {\u00e9}", std::nullopt, ""},
      {"x {", std::nullopt, ""},
      {"x {a", std::nullopt, ""},
      {"x {12", std::nullopt, ""},
      {"x {a} y {}", std::nullopt, ""},
  };
  for (const ShorthandCase& c : cases) {
    SCOPED_TRACE(c.message);
    Display display = record(string_literal_source(c.message));
    // Copied before the call, since expansion may replace the literal.
    const String before = display.template_.source;
    display.expand_shorthand();
    // An empty string is a rewritten value, unlike nothing, so the empty message takes this
    // branch.
    if (c.rewritten) {
      EXPECT_EQ(display.template_.value(), *c.rewritten);
      EXPECT_EQ(display.template_.source, string_literal_source(*c.rewritten));
    } else {
      EXPECT_EQ(display.template_.source, before);
    }
    EXPECT_EQ(print_tokens(display.arguments), c.arguments);
    EXPECT_EQ(display.template_.span, kSpan);
    for (const Token& token : display.arguments.tokens()) EXPECT_EQ(token.span, kSpan);
  }
}

TEST(FmtTest, ArgumentsCarryTheLiteralSpan) {
  Display display = record("\"{a} {0:?}\"");
  display.expand_shorthand();
  EXPECT_EQ(print_tokens_with_spans(display.arguments), ",@7 a@7 ,@7 _0@7");
}

// In the first case the value is `{x} {{`: the escaped brace opens the placeholder `x`, and the
// two hex escapes together form one doubled brace.
TEST(FmtTest, WorksOnTheValueNotTheSource) {
  struct Case {
    const char* name;
    const char* source;
    std::optional<std::string> rewritten;
    const char* arguments;
  };
  const Case cases[] = {
      // A brace written as an escape opens a placeholder like a plain one.
      {"escaped brace", R"("\u{7b}x} \x7b\x7B")", "{} {{", ", x"},
      // A completed raw string becomes an ordinary literal.
      {"raw completed", R"(r#"{a} "q""#)", "{} \"q\"", ", a"},
      // An abandoned one stays as written.
      {"raw abandoned", R"(r#"{a} {}"#)", std::nullopt, ""},
      {"escapes abandoned", R"("{a} \u{7b}}")", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Display display = record(c.source);
    display.expand_shorthand();
    // An abandoned literal must match character for character, so its escapes and raw quoting may
    // not be normalised.
    EXPECT_EQ(display.template_.source, c.rewritten ? string_literal_source(*c.rewritten) : c.source);
    EXPECT_EQ(print_tokens(display.arguments), c.arguments);
  }
}

}  // namespace
}  // namespace scrivet
