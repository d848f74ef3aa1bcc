/*
 * Tests a pair of conversions: string_literal_value reads a Rust string literal as written and
 * gives the text it stands for, or nothing when it is no valid string literal, and
 * string_literal_source writes text as an ordinary quoted literal. Tables pin each direction, and
 * the last test chains them, since reading back what was written must return the same text.
 */
#include "platform/tokens/string_literal.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/std_text.hpp"

using scrivet::string_literal_source;
using scrivet::string_literal_value;
using scrivet::to_std;

namespace {

struct ValueCase {
  const char* name;
  std::string source;
  // Nothing means that the source must be refused, which is not the same as an empty value.
  std::optional<std::string> value;
};

TEST(StringLiteral, Value) {
  // Values that contain a NUL are built with an explicit length, as the one-argument constructor
  // would stop at it: the simple escapes come to seven characters, with the NUL fifth.
  const ValueCase cases[] = {
      {"empty", R"("")", ""},
      {"plain", R"("Failed to open {path}")", "Failed to open {path}"},
      {"simple_escapes", R"("\n\r\t\\\0\'\"")", std::string("\n\r\t\\\0'\"", 7)},
      {"hex_escapes", R"("\x41\x7f\x00")", std::string("A\x7f\0", 3)},
      {"unicode_escape", R"("\u{41}\u{e9}\u{20AC}\u{1F600}")", "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"unicode_escape_underscores", R"("\u{1_F6_0_0}")", "\xf0\x9f\x98\x80"},
      {"unicode_escape_max", R"("\u{10FFFF}")", "\xf4\x8f\xbf\xbf"},
      {"unicode_escape_six_digits", R"("\u{00_0041}")", "A"},
      {"non_ascii_kept", "\"\xc3\xa9t\xc3\xa9\"", "\xc3\xa9t\xc3\xa9"},
      {"line_feed_kept", "\"a\nb\"", "a\nb"},
      {"crlf_is_line_feed", "\"a\r\nb\"", "a\nb"},
      {"continuation_skips_whitespace", "\"a\\\n   \t\n  b\"", "ab"},
      {"continuation_crlf", "\"a\\\r\n  b\"", "ab"},
      {"continuation_at_end", "\"a\\\n\"", "a"},
      {"escaped_backslash_before_line_feed", "\"a\\\\\nb\"", "a\\\nb"},
      {"braces_as_escapes", R"("\u{7b}0\x7D")", "{0}"},
      {"suffix_ignored", R"("abc"suffix)", "abc"},
      {"raw", R"(r"a\n{b}\")", "a\\n{b}\\"},
      {"raw_hashes", R"(r#"say "hi""#)", "say \"hi\""},
      {"raw_hash_inside", R"(r##"a"#b"##)", "a\"#b"},
      {"raw_crlf", "r\"a\r\nb\"", "a\nb"},
      {"raw_suffix", R"(r#"x"#s)", "x"},
      {"raw_empty", R"(r"")", ""},
      {"fail_bare_cr", "\"a\rb\"", std::nullopt},
      {"fail_raw_bare_cr", "r\"a\rb\"", std::nullopt},
      {"fail_unknown_escape", R"("\q")", std::nullopt},
      {"fail_hex_above_ascii", R"("\x80")", std::nullopt},
      {"fail_hex_short", R"("\x4")", std::nullopt},
      {"fail_unicode_surrogate", R"("\u{D800}")", std::nullopt},
      {"fail_unicode_too_large", R"("\u{110000}")", std::nullopt},
      {"fail_unicode_seven_digits", R"("\u{1000000}")", std::nullopt},
      {"fail_unicode_empty", R"("\u{}")", std::nullopt},
      {"fail_unicode_leading_underscore", R"("\u{_41}")", std::nullopt},
      {"fail_unicode_unclosed", R"("\u{41")", std::nullopt},
      {"fail_unicode_no_brace", R"("\u0041")", std::nullopt},
      {"fail_unterminated", R"("abc)", std::nullopt},
      {"fail_escaped_closing_quote", R"("abc\")", std::nullopt},
      {"fail_text_after_quote", R"("a"b")", std::nullopt},
      {"fail_suffix_starts_with_digit", R"("a"1)", std::nullopt},
      {"fail_raw_missing_hash", R"(r#"a")", std::nullopt},
      {"fail_raw_extra_hash", R"(r#"a"##)", std::nullopt},
      {"fail_raw_no_quote", "r#abc", std::nullopt},
      {"fail_byte_string", R"(b"a")", std::nullopt},
      {"fail_raw_byte_string", R"(br"a")", std::nullopt},
      {"fail_c_string", R"(c"a")", std::nullopt},
      {"fail_raw_c_string", R"(cr"a")", std::nullopt},
      {"fail_char", "'a'", std::nullopt},
      {"fail_number", "42", std::nullopt},
      {"fail_empty_text", "", std::nullopt},
      {"fail_identifier", "r", std::nullopt},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared as optionals, so the literal `""`, which has an empty value, stays apart from empty
    // source text, which has none.
    EXPECT_EQ(to_std(string_literal_value(c.source)), c.value);
  }
}

TEST(StringLiteral, SourceEscapes) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"plain {x}", R"("plain {x}")"},
      {"\"quoted\" \\", R"("\"quoted\" \\")"},
      {"a\nb\r\n\tc", R"("a\nb\r\n\tc")"},
      {std::string("\0\x01\x1b\x1f\x7f", 5), R"("\0\u{1}\u{1b}\u{1f}\u{7f}")"},
      {"it's \xc3\xa9 \xf0\x9f\x98\x80", "\"it's \xc3\xa9 \xf0\x9f\x98\x80\""},
  };
  for (const auto& [value, source] : cases) {
    SCOPED_TRACE(source);
    EXPECT_EQ(string_literal_source(value), source);
  }
}

// Aims at text that would change if it were copied between quotes unescaped. A backslash before a
// line feed would read as a continuation and drop the indentation, a CRLF would shrink to a line
// feed, and a lone carriage return would be refused.
TEST(StringLiteral, RoundTrip) {
  std::string every_ascii;
  // Stops at 127 because a single byte above that is not valid UTF-8. The NUL at the front is
  // kept, since characters are appended one at a time.
  for (int ch = 0; ch < 128; ++ch) every_ascii += static_cast<char>(ch);
  const std::string values[] = {
      "",
      "\"",
      "\\",
      "\\\"",
      "\\\n",
      "a\\\n  b",
      "line one\nline two\n",
      "crlf\r\nend",
      "lone\rcarriage",
      "\\u{41} \\x41",
      "{{0}} {name:?}",
      "r#\"raw\"#",
      "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80",
      every_ascii,
  };
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    scrivet::String source = string_literal_source(value);
    EXPECT_EQ(to_std(string_literal_value(source)), value) << source;
  }
}

}  // namespace
