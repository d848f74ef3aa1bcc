/*
 * Checks the token output for structs and the rejection of unions, by lexing Rust text and
 * comparing printed tokens. derive_error gives the whole output, a constant framed by lint
 * attributes, whereas struct_impl gives the `impl` alone, so its text can be matched from its
 * first or its last token. Where hygiene matters the printing adds `@handle` to the tokens:
 * handles from 2 up number the input in source order, while 0 and 1 stand on generated tokens. A
 * closing delimiter is printed without a handle because a group has one span for all of it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/syntax/derive.hpp"
#include "src/expand.hpp"
#include "src/lib.hpp"
#include "tests/support/parsed_input.hpp"
#include "tests/support/rust_lexer.hpp"
#include "tests/support/token_printer.hpp"

namespace scrivet {
namespace {

// The implementation tokens of a struct, which must not fail.
auto struct_impl(const ParsedInput& parsed) -> TokenStream {
  // Calls impl_struct directly instead of derive, so the result starts at `impl` and lacks the
  // surrounding constant.
  return value_or_fail(impl_struct(parsed.input, expect_kind(parsed.input.data.as_struct())), "impl_struct");
}

// Everything up to the value of the constant. It ends in a space so that a test can append the
// braces directly.
constexpr std::string_view kFrameOpen =
    "#@0 [@0 allow@0 (@0 non_upper_case_globals@0 ,@0 unused_attributes@0 ,@0 unused_qualifications@0 ) ] "
    "const@0 _@0 :@0 (@0) =@0 ";

// With no message the constant's braces stay empty and no `impl` is written. Other attributes,
// such as `derive` or `ignore_extra_doc_attributes`, do not count as a message.
TEST(ExpandStructTest, StructWithoutMessageGetsEmptyConstant) {
  const struct {
    const char* name;
    const char* source;
  } cases[] = {
      {"unit", "struct S;"},
      {"tuple", "struct S(u8, u16);"},
      {"named", "#[derive(Debug)] pub struct S { a: u8 }"},
      {"generic", "struct S<'a, T: 'a, U>(&'a T, U) where U: 'a;"},
      {"marker_flags_only", "#[ignore_extra_doc_attributes] struct S;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LexedSource lexed = lex_rust(c.source);
    TokenStream out = derive_error(lexed.tokens);
    EXPECT_EQ(print_tokens_with_spans(out), std::string(kFrameOpen) + "{@0} ;@0");
    // `_` is an identifier, not punctuation.
    ASSERT_GT(out.size(), 10u);
    // Groups take one slot, at their opening delimiter, and closers take none: `#` is 0, `[` 1,
    // `allow` 2, `(` 3, the three lint names and two commas 4 to 8, `const` 9 and `_` 10.
    EXPECT_TRUE(out[10].is_ident("_"));
  }
}

// `/// Hi {0}` is one span (2) on all doc tokens; then struct@3 S@4 <@5 T@6
// >@7 (@8 T@9 ;@10.
TEST(ExpandStructTest, DocumentedGenericTupleStruct) {
  // `{0}` turns into `{}` plus the argument `_0`, both with the doc comment's span 2, while the
  // `_0` bound in the `let` has span 0. The field of type `T` is printed, so the bound `T:
  // ::core::fmt::Display` appears in a `where` clause that the source does not have.
  LexedSource lexed = lex_rust("/// Hi {0}\nstruct S<T>(T);");
  EXPECT_EQ(print_tokens_with_spans(derive_error(lexed.tokens)),
            std::string(kFrameOpen) +
                "{@0 impl@0 <@5 T@6 >@7 :@0:@0 core@0 :@0:@0 fmt@0 :@0:@0 Display@0 for@0 S@4 <@5 T@6 >@7 "
                "where@0 T@6 :@0 :@0:@1 core@0 :@0:@1 fmt@0 :@0:@1 Display@0 "
                "{@0 fn@0 fmt@0 (@0 &@0 self@0 ,@0 formatter@1 :@0 &@0 mut@0 :@0:@0 core@0 :@0:@0 fmt@0 :@0:@0 "
                "Formatter@0 ) -@0>@0 :@0:@0 core@0 :@0:@0 fmt@0 :@0:@0 Result@0 "
                "{@0 #@0 [@0 allow@0 (@0 unused_variables@0 ,@0 unused_assignments@0 ) ] "
                "let@0 Self@0 (@0 _0@0 ) =@0 self@0 ;@0 "
                "write@0 !@0 (@0 formatter@1 ,@0 \"Hi {}\"@2 ,@2 _0@2 ) } } } ;@0");
}

// A field named `formatter` is bound with its own span, apart from the
// mixed-site parameter.
TEST(ExpandStructTest, FieldNamedFormatter) {
  // doc@2 struct@3 S@4 {@5 formatter@6
  ParsedInput parsed("/// {formatter}\nstruct S { formatter: u8 }");
  std::string printed = print_tokens_with_spans(struct_impl(parsed));
  EXPECT_NE(printed.find("(@0 &@0 self@0 ,@0 formatter@1 :@0"), std::string::npos) << printed;
  // One name with three spans: the binding has the field's 6, the argument has the doc comment's 2
  // and the write target has the parameter's 1. If the parameter shared the field's hygiene, the
  // `let` would shadow it and `write!` would be handed the u8.
  EXPECT_NE(printed.find("let@0 Self@0 {@0 formatter@6 } =@0 self@0 ;@0 "
                         "write@0 !@0 (@0 formatter@1 ,@0 \"{}\"@2 ,@2 formatter@2 )"),
            std::string::npos)
      << printed;
}

// The message `m` mentions no field, yet the pattern binds them all, which is why the body allows
// unused variables. Trailing commas add no binding, and eleven fields check that the numbering
// goes on from `_9` to `_10`.
TEST(ExpandStructTest, BindingPatterns) {
  const struct {
    const char* name;
    const char* source;
    const char* pattern;
  } cases[] = {
      {"unit", "/// m\nstruct S;", "_"},
      {"empty_braces", "/// m\nstruct S {}", "Self {}"},
      {"empty_parens", "/// m\nstruct S();", "Self ()"},
      {"named_unmentioned_bound_too", "/// m\nstruct S { a: u8, pub b: u16, }", "Self { a , b }"},
      {"raw_field", "/// m\nstruct S { r#type: u8 }", "Self { r#type }"},
      {"tuple", "/// m\nstruct S(u8, pub u16,);", "Self ( _0 , _1 )"},
      {"eleven_fields", "/// m\nstruct S(u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8);",
       "Self ( _0 , _1 , _2 , _3 , _4 , _5 , _6 , _7 , _8 , _9 , _10 )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedInput parsed(c.source);
    TokenStream out = struct_impl(parsed);
    std::string printed = print_tokens(out);
    // Compared as a suffix, so the differing impl headers, which have their own test, play no part
    // here.
    std::string body = std::string("{ # [ allow ( unused_variables , unused_assignments ) ] let ") + c.pattern +
                       " = self ; write ! ( formatter , \"m\" ) } }";
    // Must come before the subtraction below: the sizes are unsigned, so a shorter output would
    // wrap around and make substr throw.
    ASSERT_GE(printed.size(), body.size());
    EXPECT_EQ(printed.substr(printed.size() - body.size()), body);
  }
}

// Printed text cannot tell an identifier `_` from a punctuation `_`, so this looks at the token
// itself.
TEST(ExpandStructTest, UnitPatternIsAnIdentifier) {
  ParsedInput parsed("/// m\nstruct S;");
  TokenStream out = struct_impl(parsed);
  // Written as `i + 1 < size` so that the token after `let` exists and an empty stream does not
  // wrap below zero.
  for (uint32_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i].is_ident("let")) {
      EXPECT_TRUE(out[i + 1].is_ident("_"));
      return;
    }
  }
  // Reached when the loop finds no `let`; without it the test would pass having checked nothing.
  ADD_FAILURE() << "no `let` in " << print_tokens(out);
}

// Defaults are not allowed on an `impl`, so `T: Clone = u8` keeps its bound and loses `= u8`, and
// the type arguments after `S` are bare names. A `where` without predicates vanishes. The message
// uses no field, so no Display bound is added.
TEST(ExpandStructTest, ImplHeader) {
  const struct {
    const char* name;
    const char* source;
    const char* header;
  } cases[] = {
      {"no_generics", "/// m\nstruct S;", "impl :: core :: fmt :: Display for S {"},
      {"defaults_dropped", "/// m\nstruct S<'a, T: Clone = u8, const N: usize = 3>(&'a T);",
       "impl < 'a , T : Clone , const N : usize > :: core :: fmt :: Display for S < 'a , T , N > {"},
      {"written_clause", "/// m\nstruct S<T>(T) where T: Copy;",
       "impl < T > :: core :: fmt :: Display for S < T > where T : Copy {"},
      {"keyword_without_predicates", "/// m\nstruct S<T: Clone> where { t: T }",
       "impl < T : Clone > :: core :: fmt :: Display for S < T > {"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedInput parsed(c.source);
    std::string printed = print_tokens(struct_impl(parsed));
    std::string header = std::string(c.header) +
                         " fn fmt ( & self , formatter : & mut :: core :: fmt :: Formatter ) -> :: core :: fmt "
                         ":: Result {";
    EXPECT_EQ(printed.substr(0, header.size()), header);
  }
}

// The error covers the whole definition, from the first attribute or doc comment to the closing
// brace. A bare `#[scrivet]` would give a message of its own if it were read, so the union check
// has to come first.
TEST(ExpandStructTest, fail_Union) {
  const struct {
    const char* name;
    const char* source;
    const char* range;
  } cases[] = {
      {"plain", "union U { a: u8 }", "union U { a: u8 }"},
      {"visibility", "pub(crate) union U { a: u8 }", "pub(crate) union U { a: u8 }"},
      {"attributes_and_generics", "/// doc\n#[repr(C)]\npub union U<T: Copy> where T: Clone { a: T }",
       "/// doc\n#[repr(C)]\npub union U<T: Copy> where T: Clone { a: T }"},
      {"malformed_override_not_read", "#[scrivet] union U { a: u8 }", "#[scrivet] union U { a: u8 }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedInput parsed(c.source);
    auto result = derive(parsed.input);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message(), "Unions are not supported");
    EXPECT_EQ(parsed.source.range_source(result.error().range()), c.range);
  }
  // Only the compile error is output.
  LexedSource lexed = lex_rust("union U { a: u8 }");
  EXPECT_EQ(print_tokens(derive_error(lexed.tokens)),
            ":: core :: compile_error ! { \"Unions are not supported\" }");
}

// The paragraph break does not come back in the returned Result, which is thrown away here; it has
// to surface as a failure that failure_message catches.
TEST(ExpandStructTest, fail_MessageFailurePassesThrough) {
  ParsedInput parsed("/// a\n///\n/// b\nstruct S<T>(T);");
  std::optional<std::string> failure = failure_message([&] { (void)derive(parsed.input); });
  ASSERT_TRUE(failure) << "expected a failure";
  // rfind with position 0 can match only at the start, so this is a prefix test and leaves the
  // rest of the message free.
  EXPECT_EQ(failure->rfind("Paragraph breaks in multi-line doc comments", 0), 0u) << *failure;
}

}  // namespace
}  // namespace scrivet
