/*
 * Checks how the message for a `Display` implementation is read from a definition's attributes and
 * turned into tokens. Source text is parsed, an `AttrsHelper` is built from the attributes, and
 * `display` or `display_with_input` gives the message, which is compared as an `Outcome` or
 * emitted and printed. A thrown `Failure` and a returned syntax error both become ordinary values,
 * so failing input can sit in the same tables as working input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/quote/quote.hpp"
#include "platform/syntax/derive.hpp"
#include "platform/tokens/failure.hpp"
#include "src/attr.hpp"
#include "tests/support/parsed_input.hpp"
#include "tests/support/std_text.hpp"
#include "tests/support/token_printer.hpp"

namespace scrivet {
namespace {

constexpr const char* kParagraph =
    "Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider "
    "using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your "
    "type next to the derive";
constexpr const char* kMissingEnumDoc =
    "Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the attribute or add "
    "a doc comment to the enum itself.";

// Refers into `input`, so the parsed input must outlive the result. `i` must be below the number
// of variants.
auto variant_attrs(const DeriveInput& input, size_t i) -> const Attributes& {
  return expect_kind(input.data.as_enum()).variants[i].attrs;
}

// What a reading gave: a record's literal value and printed arguments, no
// record, or a failure message.
struct Outcome {
  enum Kind { Record, None, Failed } kind;
  // The literal's value for `Record`, the message for `Failed`, empty for `None`. A record may be
  // empty too, so only `kind` tells `record("")` from `none()`.
  std::string text;
  std::string arguments;

  static auto record(std::string value, std::string arguments = "") -> Outcome {
    return Outcome{Record, std::move(value), std::move(arguments)};
  }
  static auto none() -> Outcome { return Outcome{None, "", ""}; }
  static auto failed(std::string message) -> Outcome { return Outcome{Failed, std::move(message), ""}; }

  // Compares `kind` too, so a failure whose text equals a record's value does not pass for it.
  auto operator==(const Outcome&) const -> bool = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Outcome`; without it a mismatch prints as raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* os) {
  switch (outcome.kind) {
    case Outcome::Record:
      *os << "record " << testing::PrintToString(outcome.text) << " [" << outcome.arguments << "]";
      break;
    case Outcome::None: *os << "no record"; break;
    case Outcome::Failed: *os << "failure " << testing::PrintToString(outcome.text); break;
  }
}

auto outcome_of(const Display& display) -> Outcome {
  return Outcome::record(to_std(display.template_.value()), print_tokens(display.arguments));
}

auto outcome_of(const Optional<Display>& display) -> Outcome {
  return display ? outcome_of(*display) : Outcome::none();
}

// Reads the message of a definition's own attributes.
auto read(std::string_view source) -> Outcome {
  ParsedInput parsed(source);
  try {
    // Built inside the `try`, so a failure thrown by the constructor is reported like one thrown
    // by `display`.
    AttrsHelper helper(parsed.input.attrs);
    auto display = helper.display(parsed.input.attrs);
    // The added prefix keeps a returned error apart from a thrown `Failure` that has the same
    // text.
    if (!display.ok()) return Outcome::failed("syntax error: " + to_std(display.error().message()));
    return outcome_of(display.value());
  } catch (const Failure& failure) {
    return Outcome::failed(to_std(failure.message));
  }
}

struct ReadCase {
  const char* name;
  const char* source;
  Outcome expected;
};

void check(const ReadCase& c) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(read(c.source), c.expected) << c.source;
}

// Each line is trimmed, loses one leading run of asterisks and is trimmed again. Lines within one
// attribute are joined by a newline, separate attributes by a space, so the two line comments
// `Hello` and `world {x}` read as `Hello world {}` with `x` as argument.
TEST(AttrTest, DocComments) {
  // The line `* *` loses its first asterisk and keeps the second. A lone carriage return does not
  // end a line, so in `a\r*b` the asterisk is not a leading one. White space is meant in the
  // Unicode sense: U+3000 is trimmed, U+200B is kept.
  const ReadCase cases[] = {
      {"lines joined with a space", "/// Hello\n/// world {x}\nstruct S;", Outcome::record("Hello world {}", ", x")},
      {"block over three lines", "/** Hello\n * world\n */\nstruct S;", Outcome::record("Hello\nworld")},
      {"block keeps inner empty lines", "/** a\n\n b\n */\nstruct S;", Outcome::record("a\n\nb")},
      {"block inner line of one asterisk", "/**\n a\n * \n b\n */\nstruct S;", Outcome::record("a\n\nb")},
      {"asterisks alone", "/** a\n ***\n b */\nstruct S;", Outcome::record("a\n\nb")},
      {"only the first run of asterisks", "/// * *\n/// **bold** text\nstruct S;", Outcome::record("* bold** text")},
      {"attribute form", "#[doc = \"  a \\\" \\\\ b  \"]\nstruct S;", Outcome::record("a \" \\ b")},
      {"raw string", "#[doc = r\"  a\\n \"]\nstruct S;", Outcome::record("a\\n")},
      {"other attributes passed over", "/// a\n#[allow(dead_code)]\n#[cfg_attr(x, doc = 1)]\n/// b\nstruct S;",
       Outcome::record("a b")},
      {"crlf like lf", "#[doc = \"a\\r\\n * b\\r\\n\"]\n#[doc = \"c\"]\nstruct S;", Outcome::record("a\nb c")},
      {"lone cr stays inside its line", "#[doc = \"a\\r*b\"]\nstruct S;", Outcome::record("a\r*b")},
      {"unicode white space", "/// \u00a0\u3000a\u2028\u0085\n/// \u1680\u205f* b\u200a\u202f\nstruct S;",
       Outcome::record("a b")},
      {"zero width space is no white space", "/// \u200ba\u200b\nstruct S;",
       Outcome::record("\u200ba\u200b")},
      {"escaped white space", "#[doc = \"\\u{3000}* a\\u{2029}\\u{a0}\"]\nstruct S;", Outcome::record("a")},
      {"no message", "#[allow(dead_code)]\nstruct S;", Outcome::none()},
      {"no attributes", "struct S;", Outcome::none()},
      {"doc attribute with a path", "#[x::doc = \"a\"]\nstruct S;", Outcome::none()},
  };
  for (const ReadCase& c : cases) check(c);
}

// An attribute is blank when cleaning leaves nothing, as with white space or a single asterisk.
// Without the flag a blank one fails; with it, reading stops there and keeps what came before, so
// `a`, blank, `b` gives `a`. A blank first attribute then gives an empty record, not the absence
// of one. The flag works from any position in the list.
TEST(AttrTest, BlankDocAttributes) {
  const ReadCase cases[] = {
      {"fail_paragraph", "/// a\n///\n/// b\nstruct S;", Outcome::failed(kParagraph)},
      {"paragraph ignored", "#[ignore_extra_doc_attributes]\n/// a\n///\n/// b\nstruct S;", Outcome::record("a")},
      {"fail_single_empty_line", "///\nstruct S;", Outcome::failed(kParagraph)},
      {"fail_blank_block", "/** * \n  */\nstruct S;", Outcome::failed(kParagraph)},
      {"empty first line ignored", "#[ignore_extra_doc_attributes]\n///\n/// a\nstruct S;", Outcome::record("")},
      {"fail_line_of_white_space", "#[doc = \" \\t\\u{3000}\"]\n/// a\nstruct S;", Outcome::failed(kParagraph)},
      {"flag after the docs", "/// a\n///\n/// b\n#[ignore_extra_doc_attributes]\nstruct S;", Outcome::record("a")},
  };
  for (const ReadCase& c : cases) check(c);
}

// A `doc` attribute is readable only when its value is a string literal; a list, a bare path, a
// macro call, a number or a byte string fails. The ignore flag does not help, since it acts on
// blank attributes and not on unreadable ones.
TEST(AttrTest, FailDocAttributeForms) {
  const ReadCase cases[] = {
      {"fail_hidden_first", "#[doc(hidden)]\n/// a\nstruct S;", Outcome::failed("not implemented")},
      {"fail_hidden_first_ignored", "#[ignore_extra_doc_attributes]\n#[doc(hidden)]\n///\nstruct S;",
       Outcome::failed("not implemented")},
      {"fail_hidden_after", "/// a\n/// b\n#[doc(hidden)]\nstruct S;", Outcome::failed("not implemented")},
      {"fail_hidden_after_ignored", "#[ignore_extra_doc_attributes]\n/// a\n#[doc(hidden)]\nstruct S;",
       Outcome::failed("not implemented")},
      {"fail_bare", "#[doc]\nstruct S;", Outcome::failed("not implemented")},
      {"fail_macro", "#[doc = include_str!(\"a.md\")]\nstruct S;", Outcome::failed("not implemented")},
      {"fail_concat", "/// a\n#[doc = concat!(\"a\", \"b\")]\nstruct S;", Outcome::failed("not implemented")},
      {"fail_number", "#[doc = 1]\nstruct S;", Outcome::failed("not implemented")},
      {"fail_byte_string", "#[doc = b\"a\"]\nstruct S;", Outcome::failed("not implemented")},
      // After the first blank one nothing is examined.
      {"fail_paragraph_before_hidden", "/// a\n///\n#[doc(hidden)]\nstruct S;", Outcome::failed(kParagraph)},
      {"hidden after blank ignored", "#[ignore_extra_doc_attributes]\n/// a\n///\n#[doc(hidden)]\nstruct S;",
       Outcome::record("a")},
  };
  for (const ReadCase& c : cases) check(c);
}

// The first `#[scrivet(...)]` replaces the doc comments wherever it stands, and neither they nor a
// second override are examined. That is why rows with `#[doc = 1]` or a later `#[scrivet(1)]`
// still give `x`.
TEST(AttrTest, Override) {
  // The text is used without trimming or asterisk removal, but placeholders are still rewritten:
  // `x {a}` becomes `x {}` with `a` as argument.
  const ReadCase cases[] = {
      {"parentheses", "#[scrivet(\"x {a}\")]\nstruct S;", Outcome::record("x {}", ", a")},
      {"brackets", "#[scrivet[\"x\"]]\nstruct S;", Outcome::record("x")},
      {"braces", "#[scrivet{\"x\"}]\nstruct S;", Outcome::record("x")},
      {"empty", "#[scrivet(\"\")]\nstruct S;", Outcome::record("")},
      {"untrimmed", "#[scrivet(\" \\n* a \")]\nstruct S;", Outcome::record(" \n* a ")},
      {"before docs", "#[scrivet(\"x\")]\n/// a\nstruct S;", Outcome::record("x")},
      {"after docs", "/// a\n#[scrivet(\"x\")]\nstruct S;", Outcome::record("x")},
      {"malformed docs are not read", "#[doc(hidden)]\n///\n#[scrivet(\"x\")]\n#[doc = 1]\nstruct S;",
       Outcome::record("x")},
      {"first of two", "#[scrivet(\"x\")]\n#[scrivet(1)]\nstruct S;", Outcome::record("x")},
      {"scrivet with a path is no override", "#[a::scrivet(\"x\")]\n/// a\nstruct S;", Outcome::record("a")},
  };
  for (const ReadCase& c : cases) check(c);
}

// The override takes exactly one string literal with nothing after it, not even a comma. A bad
// override is an error and not a reason to fall back: in `fail_first_of_two` neither the doc
// comment nor the valid second override is used.
TEST(AttrTest, FailOverride) {
  auto failure = [](const char* parser_message) {
    return Outcome::failed(std::string("#[scrivet(\"foo\")] must contain string arguments: Error(\"") +
                           parser_message + "\")");
  };
  const ReadCase cases[] = {
      {"fail_bare_path", "#[scrivet]\nstruct S;",
       failure("expected attribute arguments in parentheses: #[scrivet(...)]")},
      {"fail_name_value", "#[scrivet = \"x\"]\nstruct S;", failure("expected parentheses: #[scrivet(...)]")},
      {"fail_empty_list", "#[scrivet()]\nstruct S;", failure("unexpected end of input, expected string literal")},
      {"fail_ident", "#[scrivet(x)]\nstruct S;", failure("expected string literal")},
      {"fail_number", "#[scrivet(1)]\nstruct S;", failure("expected string literal")},
      {"fail_byte_string", "#[scrivet(b\"x\")]\nstruct S;", failure("expected string literal")},
      {"fail_group", "#[scrivet((\"x\"))]\nstruct S;", failure("expected string literal")},
      {"fail_trailing_comma", "#[scrivet(\"x\",)]\nstruct S;", failure("unexpected token")},
      {"fail_two_literals", "#[scrivet{\"x\" \"y\"}]\nstruct S;", failure("unexpected token")},
      {"fail_first_of_two", "/// a\n#[scrivet(1)]\n#[scrivet(\"x\")]\nstruct S;", failure("expected string literal")},
  };
  for (const ReadCase& c : cases) check(c);
}

// A marker counts when its path is the one bare name. Arguments or a value after it are ignored,
// while a leading `::`, a further segment or a name one letter short does not match.
TEST(AttrTest, MarkerFlags) {
  struct Case {
    const char* source;
    bool ignore;
    bool prefix;
  };
  const Case cases[] = {
      {"struct S;", false, false},
      {"#[ignore_extra_doc_attributes]\nstruct S;", true, false},
      {"#[ignore_extra_doc_attributes(x)]\nstruct S;", true, false},
      {"#[ignore_extra_doc_attributes = \"x\"]\nstruct S;", true, false},
      {"#[prefix_enum_doc_attributes]\n#[ignore_extra_doc_attributes]\nenum E {}", true, true},
      {"#[allow(x)]\n#[prefix_enum_doc_attributes[]]\nenum E {}", false, true},
      {"#[::ignore_extra_doc_attributes]\nstruct S;", false, false},
      {"#[a::ignore_extra_doc_attributes]\nstruct S;", false, false},
      {"#[ignore_extra_doc_attributes::a]\nstruct S;", false, false},
      {"#[ignore_extra_doc_attribute]\nstruct S;", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ParsedInput parsed(c.source);
    AttrsHelper helper(parsed.input.attrs);
    EXPECT_EQ(helper.ignore_extra_doc_attributes, c.ignore);
    EXPECT_EQ(helper.prefix_enum_doc_attributes, c.prefix);
  }
}

// Several doc attributes give one message, but its span is that of the first. For a line comment
// this is the whole comment with its slashes; for `#[doc = "a"]` and for the override it is the
// literal alone.
TEST(AttrTest, LiteralSpan) {
  struct Case {
    const char* source;
    const char* literal_source;
  };
  const Case cases[] = {
      {"/// a\n/// b\n#[doc = \"c\"]\nstruct S;", "/// a"},
      {"#[ignore_extra_doc_attributes]\n///\n/// a\nstruct S;", "///"},
      {"#[doc = \"a\"]\n/// b\nstruct S;", "\"a\""},
      {"/// a\n#[scrivet(r\"x {}\")]\nstruct S;", "r\"x {}\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ParsedInput parsed(c.source);
    auto display = AttrsHelper(parsed.input.attrs).display(parsed.input.attrs);
    // Both layers are tested before the value is used: `ok()` rules out a syntax error, the second
    // part an absent message.
    ASSERT_TRUE(display.ok() && display.value());
    EXPECT_EQ(parsed.source.span_source(display.value()->template_.span), c.literal_source);
  }
}

// Looks at `source`, the spelling with quotes and prefix, where `read` compares the value. The
// escape `\x7b` stands for an opening brace and is kept as an escape, whereas the rewritten `r"a
// {b}"` loses its `r`.
TEST(AttrTest, OverrideLiteralAsWritten) {
  struct Case {
    const char* source;
    const char* literal;
  };
  const Case cases[] = {
      // An abandoned rewriting keeps the literal token as written.
      {"#[scrivet(r#\"a \"{}\"\"#)]\nstruct S;", "r#\"a \"{}\"\"#"},
      {"#[scrivet(\"a\\x7b}\")]\nstruct S;", "\"a\\x7b}\""},
      // A completed one makes an ordinary literal.
      {"#[scrivet(r\"a {b}\")]\nstruct S;", "\"a {}\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ParsedInput parsed(c.source);
    auto display = AttrsHelper(parsed.input.attrs).display(parsed.input.attrs);
    ASSERT_TRUE(display.ok() && display.value());
    EXPECT_EQ(display.value()->template_.source, c.literal);
  }
}

// Puts the span's handle in place of each `key`: with `$N` and handle 12, `x@$N ,@$N` becomes
// `x@12 ,@12`. The search resumes behind the digits just written. `key` must not be empty, since
// an empty one matches everywhere and the loop would not end.
auto replace_all(std::string text, std::string_view key, SpanId span) -> std::string {
  const std::string handle = std::to_string(span.handle());
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + handle.size())) {
    text.replace(at, key.size(), handle);
  }
  return text;
}

// The template and its arguments, with the commas before them, carry the literal's span, while the
// surrounding `write!(formatter, ...)` carries handles 0 and 1. A compile error about an argument
// can therefore point at the message in the source.
TEST(AttrTest, EmitTokens) {
  struct Case {
    const char* source;
    // `$N` stands for the literal's span handle.
    const char* printed;
  };
  // For `{x} {0:?}` the names leave the template and follow as arguments, while the format `:?`
  // stays. The index 0 becomes `_0`, because a plain number cannot name a binding.
  const Case cases[] = {
      {"/// a {x} {0:?}\nstruct S;", "write@0 !@0 (@0 formatter@1 ,@0 \"a {} {:?}\"@$N ,@$N x@$N ,@$N _0@$N )"},
      {"#[scrivet(\"{}\")]\nstruct S;", "write@0 !@0 (@0 formatter@1 ,@0 \"{}\"@$N )"},
      {"#[ignore_extra_doc_attributes]\n///\nstruct S;", "write@0 !@0 (@0 formatter@1 ,@0 \"\"@$N )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ParsedInput parsed(c.source);
    auto display = AttrsHelper(parsed.input.attrs).display(parsed.input.attrs);
    ASSERT_TRUE(display.ok() && display.value());
    // Emission appends, and may be repeated.
    TokenStream out;
    quote(out, "x");
    display.value()->emit_tokens(out);
    display.value()->emit_tokens(out);
    const std::string expected = replace_all(c.printed, "$N", display.value()->template_.span);
    EXPECT_EQ(print_tokens_with_spans(out), "x@0 " + expected + " " + expected);
  }
}

// The enum part and the variant part of the first variant's reading; a
// failure stands in the enum part.
struct VariantOutcome {
  // `none()` when the enum has no prefix flag, and also when the variant has no message.
  Outcome enum_part;
  Outcome variant;

  auto operator==(const VariantOutcome&) const -> bool = default;
};

void PrintTo(const VariantOutcome& outcome, std::ostream* os) {
  *os << "enum part ";
  PrintTo(outcome.enum_part, os);
  *os << ", variant ";
  PrintTo(outcome.variant, os);
}

auto read_variant(std::string_view source) -> VariantOutcome {
  ParsedInput parsed(source);
  try {
    AttrsHelper helper(parsed.input.attrs);
    // Takes both lists, because the flags and the prefix come from the enum and the message from
    // the variant. Only the first variant is read.
    auto display = helper.display_with_input(parsed.input.attrs, variant_attrs(parsed.input, 0));
    if (!display.ok()) return {Outcome::failed("syntax error: " + to_std(display.error().message())), Outcome::none()};
    // No value means that the variant has no message, whatever the enum has, so both parts are
    // `none()`.
    if (!display.value()) return {Outcome::none(), Outcome::none()};
    return {outcome_of(display.value()->enum_display), outcome_of(display.value()->variant_display)};
  } catch (const Failure& failure) {
    return {Outcome::failed(to_std(failure.message)), Outcome::none()};
  }
}

// The enum's message is read only with the prefix flag, and then before the variant's. A missing
// or blank enum message is thus reported even when the variant is malformed, blank or
// undocumented, as the rows with `_before_` in their names show.
TEST(AttrTest, VariantMessages) {
  struct Case {
    const char* name;
    const char* source;
    VariantOutcome expected;
  };
  // The ignore flag on the enum governs the variant's docs too: `a`, blank, `b` and `c`, blank,
  // `d` give `a` and `c`. An enum message cut to an empty string still counts as present, so it
  // does not raise the missing-message failure.
  const Case cases[] = {
      {"enum attributes unread without the prefix flag", "/// a\n///\n/// b\n#[scrivet(1)]\nenum E {\n  /// v\n  V,\n}",
       {Outcome::none(), Outcome::record("v")}},
      {"variant without message", "/// e\nenum E {\n  V,\n}", {Outcome::none(), Outcome::none()}},
      {"prefix from the override", "#[prefix_enum_doc_attributes]\n#[scrivet(\"E {0}\")]\nenum E {\n  /// v {x}\n  V { x: u8 },\n}",
       {Outcome::record("E {}", ", _0"), Outcome::record("v {}", ", x")}},
      {"prefix without variant message", "#[prefix_enum_doc_attributes]\n/// e\nenum E {\n  V,\n}",
       {Outcome::none(), Outcome::none()}},
      {"prefix and ignore cut each list", "#[prefix_enum_doc_attributes]\n#[ignore_extra_doc_attributes]\n/// a\n///\n/// b\n"
       "enum E {\n  /// c\n  ///\n  /// d\n  V,\n}",
       {Outcome::record("a"), Outcome::record("c")}},
      {"empty enum message", "#[prefix_enum_doc_attributes]\n#[ignore_extra_doc_attributes]\n///\n/// a\nenum E {\n  /// v\n  V,\n}",
       {Outcome::record(""), Outcome::record("v")}},
      {"fail_prefix_without_enum_message", "#[prefix_enum_doc_attributes]\nenum E {\n  /// v\n  V,\n}",
       {Outcome::failed(kMissingEnumDoc), Outcome::none()}},
      {"fail_prefix_before_malformed_variant", "#[prefix_enum_doc_attributes]\nenum E {\n  #[scrivet(1)]\n  V,\n}",
       {Outcome::failed(kMissingEnumDoc), Outcome::none()}},
      {"fail_prefix_before_blank_variant", "#[prefix_enum_doc_attributes]\nenum E {\n  ///\n  V,\n}",
       {Outcome::failed(kMissingEnumDoc), Outcome::none()}},
      {"fail_prefix_before_undocumented_variant", "#[prefix_enum_doc_attributes]\nenum E {\n  V,\n}",
       {Outcome::failed(kMissingEnumDoc), Outcome::none()}},
      {"fail_enum_paragraph_before_variant", "#[prefix_enum_doc_attributes]\n/// a\n///\nenum E {\n  #[scrivet(1)]\n  V,\n}",
       {Outcome::failed(kParagraph), Outcome::none()}},
      {"fail_variant_override", "#[prefix_enum_doc_attributes]\n/// e\nenum E {\n  #[scrivet]\n  V,\n}",
       {Outcome::failed("#[scrivet(\"foo\")] must contain string arguments: "
                        "Error(\"expected attribute arguments in parentheses: #[scrivet(...)]\")"),
        Outcome::none()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_variant(c.source), c.expected) << c.source;
  }
}

// With a prefix an arm body is three writes: the enum's message, `: ` and the variant's message.
// The first two end in `?;`, so a formatter error returns at once, and the last is the value of
// the block.
TEST(AttrTest, VariantEmitTokens) {
  struct Case {
    const char* source;
    // One arm body per variant; `$E` and `$V` stand for the span handles of
    // the enum's and the variant's literal.
    std::vector<const char*> printed;
  };
  const Case cases[] = {
      {"/// e\nenum E {\n  /// A {x}\n  A { x: u8 },\n}",
       {"write@0 !@0 (@0 formatter@1 ,@0 \"A {}\"@$V ,@$V x@$V )"}},
      {"#[prefix_enum_doc_attributes]\n/// E {0}\nenum E {\n  /// A {x}\n  A { x: u8 },\n  /// B\n  B(u8),\n}",
       {"write@0 !@0 (@0 formatter@1 ,@0 \"E {}\"@$E ,@$E _0@$E ) ?@0 ;@0 "
        "write@0 !@0 (@0 formatter@1 ,@0 \": \"@0 ) ?@0 ;@0 "
        "write@0 !@0 (@0 formatter@1 ,@0 \"A {}\"@$V ,@$V x@$V )",
        "write@0 !@0 (@0 formatter@1 ,@0 \"E {}\"@$E ,@$E _0@$E ) ?@0 ;@0 "
        "write@0 !@0 (@0 formatter@1 ,@0 \": \"@0 ) ?@0 ;@0 "
        "write@0 !@0 (@0 formatter@1 ,@0 \"B\"@$V )"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ParsedInput parsed(c.source);
    AttrsHelper helper(parsed.input.attrs);
    // Declared outside the variant loop so that the second variant's enum span can be compared
    // with the first's.
    Optional<SpanId> enum_span;
    for (size_t i = 0; i < c.printed.size(); ++i) {
      SCOPED_TRACE(i);
      auto display = helper.display_with_input(parsed.input.attrs, variant_attrs(parsed.input, i));
      ASSERT_TRUE(display.ok() && display.value());
      const VariantDisplay& variant = *display.value();
      // `$V` is filled in per variant, as each has its own literal; `$E` waits until it is known
      // that there is an enum part.
      std::string expected = replace_all(c.printed[i], "$V", variant.variant_display.template_.span);
      if (variant.enum_display) {
        // Every variant reads the enum's message from the same literal.
        if (enum_span) {
          EXPECT_EQ(variant.enum_display->template_.span, *enum_span);
        }
        enum_span = variant.enum_display->template_.span;
        EXPECT_EQ(parsed.source.span_source(*enum_span), "/// E {0}");
        expected = replace_all(expected, "$E", *enum_span);
      }
      TokenStream out;
      variant.emit_tokens(out);
      EXPECT_EQ(print_tokens_with_spans(out), expected);
    }
  }
}

}  // namespace
}  // namespace scrivet
