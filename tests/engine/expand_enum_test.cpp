/*
 * Checks the `Display` implementation generated for enums. `printed_impl` runs `impl_enum` on
 * parsed source and prints the tokens, with spans where the origin of a token matters and without
 * them where only the shape does. The error tests go through `derive` instead. Expected texts are
 * put together from shared pieces that leave braces open, so the closing ones at the end belong to
 * pieces further up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/syntax/derive.hpp"
#include "src/expand.hpp"
#include "tests/support/parsed_input.hpp"
#include "tests/support/token_printer.hpp"

namespace scrivet {
namespace {

auto printed_impl(const ParsedInput& parsed, bool with_spans) -> std::string {
  TokenStream out = value_or_fail(impl_enum(parsed.input, expect_kind(parsed.input.data.as_enum())), "impl_enum");
  return with_spans ? print_tokens_with_spans(out) : print_tokens(out);
}

// Opens the brace of the implementation and stops before the function body, so what follows must
// supply the body and close both.
constexpr std::string_view kSignature =
    "{@0 fn@0 fmt@0 (@0 &@0 self@0 ,@0 formatter@1 :@0 &@0 mut@0 :@0:@0 core@0 :@0:@0 fmt@0 :@0:@0 "
    "Formatter@0 ) -@0>@0 :@0:@0 core@0 :@0:@0 fmt@0 :@0:@0 Result@0 ";
// Opens the function body and stops before the brace of the `match`. The `allow` is needed because
// an arm binds fields that its message may not use.
constexpr std::string_view kMatch =
    "{@0 #@0 [@0 allow@0 (@0 unused_variables@0 ,@0 unused_assignments@0 ) ] match@0 self@0 ";

// enum@2 E@3 {@4, then per variant its doc span, name and fields:
// A: doc@5 A@6 ,@7; B: doc@8 B@9 (@10 u8@11 ) ,@12; C: doc@13 C@14 {@15 x@16.
constexpr std::string_view kThreeVariants =
    "enum E {\n"
    "    /// a\n"
    "    A,\n"
    "    /// b {0}\n"
    "    B(u8),\n"
    "    /// c {x}\n"
    "    C { x: u8 },\n"
    "}";

// A field name appears with two spans: in C's pattern `x@16` points at the field, in the arguments
// `x@13` points at the doc comment that names it. The tuple field has no name in the source, so
// its binding `_0` carries handle 0 in the pattern. The last three braces close the `match`, the
// function and the implementation.
TEST(ExpandEnumTest, ThreeVariants) {
  ParsedInput parsed(kThreeVariants);
  EXPECT_EQ(printed_impl(parsed, true),
            "impl@0 :@0:@0 core@0 :@0:@0 fmt@0 :@0:@0 Display@0 for@0 E@3 " + std::string(kSignature) +
                std::string(kMatch) +
                "{@0 "
                "Self@0 :@0:@0 A@6 =@0>@0 {@0 write@0 !@0 (@0 formatter@1 ,@0 \"a\"@5 ) } ,@0 "
                "Self@0 :@0:@0 B@9 (@0 _0@0 ) =@0>@0 {@0 write@0 !@0 (@0 formatter@1 ,@0 \"b {}\"@8 ,@8 _0@8 ) } ,@0 "
                "Self@0 :@0:@0 C@14 {@0 x@16 } =@0>@0 {@0 write@0 !@0 (@0 formatter@1 ,@0 \"c {}\"@13 ,@13 x@13 ) } "
                ",@0 } } }");
}

// doc@2 #@3 [@4 prefix_enum_doc_attributes@5, then the enum of kThreeVariants
// four handles later: E@7, A@10 with doc@9, B@13 with doc@12, C@18 with doc@17,
// x@20.
TEST(ExpandEnumTest, ThreeVariantsWithPrefix) {
  ParsedInput parsed("/// Error {0}\n#[prefix_enum_doc_attributes]\n" + std::string(kThreeVariants));
  // Stands before each arm's own write. Its handle stays 2 in all three arms, as the one enum
  // message is reused; the separator `: ` comes from no source text and carries 0.
  const std::string prefix =
      "write@0 !@0 (@0 formatter@1 ,@0 \"Error {}\"@2 ,@2 _0@2 ) ?@0 ;@0 "
      "write@0 !@0 (@0 formatter@1 ,@0 \": \"@0 ) ?@0 ;@0 ";
  EXPECT_EQ(printed_impl(parsed, true),
            "impl@0 :@0:@0 core@0 :@0:@0 fmt@0 :@0:@0 Display@0 for@0 E@7 " + std::string(kSignature) +
                std::string(kMatch) + "{@0 " +
                "Self@0 :@0:@0 A@10 =@0>@0 {@0 " + prefix + "write@0 !@0 (@0 formatter@1 ,@0 \"a\"@9 ) } ,@0 " +
                "Self@0 :@0:@0 B@13 (@0 _0@0 ) =@0>@0 {@0 " + prefix +
                "write@0 !@0 (@0 formatter@1 ,@0 \"b {}\"@12 ,@12 _0@12 ) } ,@0 " +
                "Self@0 :@0:@0 C@18 {@0 x@20 } =@0>@0 {@0 " + prefix +
                "write@0 !@0 (@0 formatter@1 ,@0 \"c {}\"@17 ,@17 x@17 ) } ,@0 } } }");
}

// An enum without variants has no value to match on, so the body is `unreachable!` in place of a
// `match`. A type parameter still gets its bound, as in `E<T>` with `where T:
// ::core::fmt::Display`.
TEST(ExpandEnumTest, EmptyEnum) {
  const struct {
    const char* name;
    const char* source;
    const char* header;
  } cases[] = {
      {"plain", "enum E {}", "impl :: core :: fmt :: Display for E"},
      {"where_clause_completed", "enum E<T> {}", "impl < T > :: core :: fmt :: Display for E < T > where T : "
                                                 ":: core :: fmt :: Display"},
      // No message is read, so none of these fails.
      {"prefix_without_message", "#[prefix_enum_doc_attributes] enum E {}", "impl :: core :: fmt :: Display for E"},
      {"malformed_override", "#[prefix_enum_doc_attributes] #[scrivet] enum E {}",
       "impl :: core :: fmt :: Display for E"},
      {"doc_of_other_form", "#[doc(hidden)] enum E {}", "impl :: core :: fmt :: Display for E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedInput parsed(c.source);
    EXPECT_EQ(printed_impl(parsed, false),
              std::string(c.header) +
                  " { fn fmt ( & self , formatter : & mut :: core :: fmt :: Formatter ) -> :: core :: fmt :: Result "
                  "{ unreachable ! ( \"empty enums cannot be instantiated and thus cannot be printed\" ) } }");
  }
  ParsedInput parsed("enum E {}");
  std::string spans = printed_impl(parsed, true);
  EXPECT_NE(spans.find("{@0 unreachable@0 !@0 (@0 \"empty enums cannot be instantiated and thus cannot be "
                       "printed\"@0 ) } }"),
            std::string::npos)
      << spans;
}

// A pattern keeps the variant's form, so `V`, `V {}` and `V()` stay distinct. Fields are bound
// although the message `m` uses none, and tuple fields are named by position. A discriminant is no
// part of a pattern and is left out.
TEST(ExpandEnumTest, MatchArms) {
  const struct {
    const char* name;
    const char* variant;
    const char* arm;
  } cases[] = {
      {"unit", "V", "Self :: V =>"},
      {"discriminant_dropped", "V = 5", "Self :: V =>"},
      {"empty_braces", "V {}", "Self :: V {} =>"},
      {"empty_parens", "V()", "Self :: V () =>"},
      {"tuple_trailing_comma", "V(u8, u16, u32,)", "Self :: V ( _0 , _1 , _2 ) =>"},
      {"named_all_bound", "V { a: u8, b: u16 }", "Self :: V { a , b } =>"},
      {"raw_names", "r#V { r#type: u8 }", "Self :: r#V { r#type } =>"},
      {"override_only", "#[scrivet(\"m\")] V", "Self :: V =>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string variant = c.variant;
    // `rfind` with position 0 tests for a prefix: a variant that starts with an attribute brings
    // its own message, the others get a doc comment. The newline ends that comment, which would
    // otherwise swallow the variant.
    if (variant.rfind("#[", 0) != 0) variant = "/// m\n" + variant;
    ParsedInput parsed("enum E { " + variant + " }");
    std::string expected = std::string("match self { ") + c.arm + " { write ! ( formatter , \"m\" ) } , } } }";
    std::string printed = printed_impl(parsed, false);
    // Keeps the subtraction below from wrapping around when the output is shorter than expected.
    ASSERT_GE(printed.size(), expected.size()) << printed;
    EXPECT_EQ(printed.substr(printed.size() - expected.size()), expected);
  }
}

// If no variant has a message, the error covers the whole definition, and a doc comment on the
// enum does not change that. If some have one, it covers the first variant without: with A
// documented and B and C not, that is B.
TEST(ExpandEnumTest, fail_MissingMessages) {
  const struct {
    const char* name;
    const char* source;
    const char* message;
    // The source the error must span; a variant runs from its attributes to its discriminant,
    // without the comma.
    const char* range;
  } cases[] = {
      {"only_variant", "enum E { A }", "Missing doc comments", "enum E { A }"},
      {"own_doc_without_prefix", "/// doc\n#[derive(Debug)]\npub enum E<T> { A(T), B }", "Missing doc comments",
       "/// doc\n#[derive(Debug)]\npub enum E<T> { A(T), B }"},
      {"prefix_with_own_doc", "/// doc\n#[prefix_enum_doc_attributes]\nenum E { A, B }", "Missing doc comments",
       "/// doc\n#[prefix_enum_doc_attributes]\nenum E { A, B }"},
      {"first_after_documented", "enum E { /// a\nA, B, C }", "missing doc comment", "B"},
      {"undocumented_before_documented", "enum E { A, /// b\nB }", "missing doc comment", "A"},
      {"from_other_attribute", "enum E { /// a\nA, #[allow(dead_code)] B(u8, u16) }", "missing doc comment",
       "#[allow(dead_code)] B(u8, u16)"},
      {"to_discriminant", "enum E { /// a\nA = 1, B = 5 }", "missing doc comment", "B = 5"},
      {"named_fields", "enum E { /// a\nA, B { x: u8 } }", "missing doc comment", "B { x: u8 }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedInput parsed(c.source);
    auto result = derive(parsed.input);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message(), c.message);
    EXPECT_EQ(parsed.source.range_source(result.error().range()), c.range);
  }
}

// Every variant's message is read first, so a failure in a later variant
// comes before the missing-message errors.
TEST(ExpandEnumTest, fail_ReadingFailureComesFirst) {
  const struct {
    const char* name;
    const char* source;
    const char* message_start;
  } cases[] = {
      {"before_missing_doc_comments", "enum E { A, #[doc(hidden)] B }", "not implemented"},
      {"before_missing_doc_comment", "enum E { /// a\nA, B, #[scrivet] C }",
       "#[scrivet(\"foo\")] must contain string arguments: "},
      {"prefix_without_message", "#[prefix_enum_doc_attributes] enum E { #[scrivet] A }",
       "Missing doc comment on enum with #[prefix_enum_doc_attributes]."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedInput parsed(c.source);
    // The result is discarded because only a thrown failure counts here, not a returned error.
    std::optional<std::string> failure = failure_message([&] { (void)derive(parsed.input); });
    if (!failure) {
      ADD_FAILURE() << "expected a failure";
      continue;
    }
    EXPECT_EQ(failure->rfind(c.message_start, 0), 0u) << *failure;
  }
}

}  // namespace
}  // namespace scrivet
