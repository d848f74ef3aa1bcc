/*
 * Exercises parse_derive_input from several sides: accepted definitions must print back unchanged,
 * parsed fields and variants must hold the right parts, and faulty input must give a set message
 * at a set place. ParseAttempt lexes and parses a text and keeps both, so a span in the result can
 * be turned back into source through `parse.source`. Very deep nesting and invisible groups are
 * partly or wholly built as token streams by hand, which go to the parser without a lexer.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/syntax/derive.hpp"
#include "tests/support/parsed_input.hpp"
#include "tests/support/rust_lexer.hpp"
#include "tests/support/token_printer.hpp"

namespace scrivet {
namespace {

// Definitions that rustc accepts, written with a space wherever the printer
// puts one, so printing the parse gives the lexed input back token for token.
TEST(SyntaxDeriveTest, PrintsBackAsWritten) {
  // Several rows hinge on where a part ends. In `enum_discriminants` the commas in `1 as Foo < A ,
  // B >` and `| a , b | a` belong to the expression, but after `a < b` the comma ends the variant,
  // as `<` is a comparison there. Likewise `pub ( self )` is a visibility, while `pub ( u8 , u16
  // )` and `pub ( crate :: A )` are `pub` and a type in parentheses.
  const struct {
    const char* name;
    const char* source;
  } cases[] = {
      {"unit", "struct S ;"},
      {"tuple_where_after_fields", "struct S < T > ( T ) where T : Clone ;"},
      {"unit_where", "struct S < T > where T : Copy ;"},
      {"named_where", "pub struct S < 'a , T : ?Sized + 'a > where T : 'a + , { a : & 'a T , }"},
      {"attrs_and_docs", "/// doc\n#[derive(Display)] #[cfg_attr(all(), allow(dead_code))] struct S { # [cfg(all())] a : u8 }"},
      {"visibilities", "pub(crate) struct S ( pub ( in crate :: a ) u8 , pub ( self ) u8 , pub ( super ) u8 , pub u8 ) ;"},
      {"pub_then_tuple_type", "struct S ( pub ( u8 , u16 ) , pub ( crate :: A ) ) ;"},
      {"raw_identifiers", "struct r#enum { r#type : u8 , r#match : r#fn }"},
      {"params_with_defaults", "struct S < 'a : 'b , 'b , T : Clone = u8 , const N : usize = 3 , const M : i8 = - 1 , const K : usize = { N + 1 } , const P : usize = N > ;"},
      {"param_attrs", "struct S < # [cfg(all())] 'a , # [allow(unused)] T , # [cfg(all())] const N : u8 > ( & 'a T ) ;"},
      {"hrtb", "struct S < F > where for < 'x > F : Fn ( & 'x u8 ) -> bool , F : for < 'y > FnMut ( & 'y str ) ;"},
      {"paren_and_const_bounds", "struct S < T : ( Clone ) + ( ?Sized ) + const Default + [ const ] PartialEq > ( T ) ;"},
      {"qualified_paths", "struct S < T : Iterator > { a : < T as Iterator > :: Item , b : < T > :: X , c : < T as :: core :: iter :: Iterator > :: Item }"},
      {"pointers_refs_arrays", "struct S < 'a , const N : usize > { a : * const u8 , b : * mut & 'a mut [ u8 ] , c : [ [ u8 ; N ] ; { N + 1 } ] , d : ( ) , e : ( u8 , ) , f : ( u8 , u16 ) }"},
      {"fn_pointers", "struct S { a : fn ( u8 , ... ) -> u8 , b : unsafe extern \"C\" fn ( a : u8 , _ : u16 ) , c : for < 'a > fn ( & 'a u8 ) -> & 'a u8 , d : extern fn ( ) }"},
      {"trait_objects", "struct S < 'a > { a : Box < dyn Fn ( ) -> u8 + Send + 'a > , b : & 'a ( dyn Send + Sync ) , c : Box < dyn for < 'x > Fn ( & 'x u8 ) > , d : ! }"},
      {"generic_args", "struct S < T > { a : Vec < Vec < Vec < u8 > > > , b : Foo < - 1 , 'static , { 3 } , true , Item = u8 , Item : Clone , G < 'static > = T > , c : Vec :: < u8 > , d : :: std :: vec :: Vec < T > }"},
      {"macro_types", "struct S { a : m ! ( u8 ) , b : m ! [ u8 ] , c : m ! { u8 } , d : a :: m ! ( ) }"},
      {"enum_discriminants", "enum E { A = 1 as Foo < A , B > , B = foo :: < A , B > ( ) , C = | a , b | a , D = { 1 } , E = 1 << 2 , F = 4 >> 1 , G = a < b , H = x . foo :: < A , B > ( ) [ 3 ] , I = if a < b { 1 } else { 2 } , J = < u8 as Tr < X , Y > > :: C , K = - 1 as i8 , L = | a : Vec < u8 , u16 > , b | -> u8 { 0 } , M = || 1 , N = a || b , O = match x { _ => 1 } , }"},
      {"enum_fields", "enum E < T > where T : Copy { A , B ( T , ) , C { x : T , } = 4 , # [doc = \"d\"] D , }"},
      {"union", "union U < T : Copy > where T : Clone { a : T , b : u8 }"},
      {"union_contextual_keyword", "struct union { union : u8 }"},
      {"precise_capturing_and_async", "struct S < F : async Fn ( ) , U : use < 'a , T > > ( F , U ) ;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParseAttempt parse(c.source);
    ASSERT_TRUE(parse.result.ok()) << parse.result.error().message() << " at "
                                   << parse.source.range_source(parse.result.error().range());
    // The expected side is the printed lexer output and not `c.source`, because a doc comment is
    // printed as a `# [ doc = .. ]` attribute.
    EXPECT_EQ(print_node(parse.result.value()), print_tokens(parse.source.tokens));
  }
}

// Looks at the parsed parts one by one, which the printing test cannot do: a comma counted wrongly
// could still print back correctly.
TEST(SyntaxDeriveTest, FieldsAndVariants) {
  ParseAttempt named("struct S { #[a] pub x: u8, r#y: Vec<(u8, u16)>, }");
  ASSERT_TRUE(named.result.ok());
  const auto& fields = expect_kind(named.result.value().data.as_struct()).fields;
  EXPECT_EQ(fields.kind, FieldsKind::Named);
  ASSERT_EQ(fields.named.size(), 2u);
  EXPECT_EQ(fields.named[0].text, "x");
  // The `r#` prefix stays part of the name.
  EXPECT_EQ(fields.named[1].text, "r#y");

  ParseAttempt tuple("struct S(pub u8, Foo<A, B>, [u8; 2],);");
  ASSERT_TRUE(tuple.result.ok());
  const auto& body = expect_kind(tuple.result.value().data.as_struct());
  EXPECT_EQ(body.fields.kind, FieldsKind::Unnamed);
  // Three fields: the comma inside `Foo<A, B>` separates generic arguments, and the trailing comma
  // adds no field.
  EXPECT_EQ(body.fields.unnamed_count, 3u);
  EXPECT_TRUE(body.semi.has_value());

  ParseAttempt variants("enum E { A, B(u8, u16) = 1 as Foo<A, B>, #[x] C { a: u8 } = { 2 }, }");
  ASSERT_TRUE(variants.result.ok());
  const auto& data = expect_kind(variants.result.value().data.as_enum());
  ASSERT_EQ(data.variants.size(), 3u);
  // The trailing comma is recorded, so that it can be printed again, without counting as a fourth
  // variant.
  EXPECT_TRUE(data.variants.trailing_punct());
  const Variant& b = data.variants[1];
  EXPECT_EQ(b.fields.unnamed_count, 2u);
  // The discriminant's tokens start at the `=`, and the comma after `Foo<A, B>` is left out.
  EXPECT_EQ(variants.source.range_source({b.discriminant.first_span(), b.discriminant.last_span()}),
            "= 1 as Foo<A, B>");
  const Variant& c = data.variants[2];
  EXPECT_EQ(c.attrs.size(), 1u);
  TokenStream out;
  to_tokens(out, c);
  EXPECT_EQ(print_tokens(out), "# [ x ] C { a : u8 } = { 2 }");
  // The range ends at the closing brace, so its end comes from the span of the group `{ 2 }`. The
  // literal `2` is the last token in the stream, and its span would stop short of the brace.
  EXPECT_EQ(variants.source.range_source(SyntaxError::spanning(out, "m").range()), "#[x] C { a: u8 } = { 2 }");
}

// The range must open at the doc comment, whose `#` token carries the span of the whole comment,
// and close with the braces of the body. An error about the complete definition depends on both
// ends.
TEST(SyntaxDeriveTest, SpanningWholeInput) {
  ParseAttempt parse("/// doc\npub union U<T> where T: Copy { a: T }");
  ASSERT_TRUE(parse.result.ok());
  TokenStream out;
  to_tokens(out, parse.result.value());
  EXPECT_EQ(parse.source.range_source(SyntaxError::spanning(out, "m").range()),
            "/// doc\npub union U<T> where T: Copy { a: T }");
}

// An unexpected token is underlined itself: in `a: u8 b: u8` that is the second `b`. When the
// input runs out there is no such token. Inside a group the whole group is underlined, as `{ a: }`
// for a missing type, and at the top level the error falls on the call site, as for `struct S(u8)`
// without its semicolon.
TEST(SyntaxDeriveTest, fail_Errors) {
  const struct {
    const char* name;
    const char* source;
    const char* message;
    // What the error underlines; empty for the call site.
    const char* range;
  } cases[] = {
      {"fail_no_keyword", "pub fn f() {}", "expected one of: `struct`, `enum`, `union`", "fn"},
      {"fail_empty", "", "unexpected end of input, expected one of: `struct`, `enum`, `union`", ""},
      {"fail_no_name", "struct", "unexpected end of input, expected identifier", ""},
      {"fail_name_not_ident", "struct 1;", "expected identifier", "1"},
      {"fail_missing_comma", "struct S { a: u8 b: u8 }", "expected `,`", "b"},
      {"fail_missing_colon", "struct S { a u8 }", "expected `:`", "u8"},
      {"fail_missing_type", "struct S { a: }", "unexpected end of input, expected type", "{ a: }"},
      {"fail_bad_type", "struct S(=);", "expected type", "="},
      {"fail_unclosed_args", "struct S { a: Vec<u8 }", "unexpected end of input, expected `,` or `>`", "{ a: Vec<u8 }"},
      {"fail_bad_param", "struct S<1>;", "expected one of: lifetime, identifier, `const`", "1"},
      {"fail_param_separator", "struct S<T: Clone U>;", "expected `,` or `>`", "U"},
      {"fail_left_over", "enum E { A } x", "unexpected token", "x"},
      {"fail_semi_after_braces", "struct S {} ;", "unexpected token", ";"},
      {"fail_struct_body", "struct S = 1;", "expected one of: `where`, `{`, `(`, `;`", "="},
      {"fail_tuple_without_semi", "struct S(u8)", "unexpected end of input, expected `;`", ""},
      {"fail_union_tuple", "union U(u8);", "expected `where` or `{`", "(u8)"},
      {"fail_enum_body", "enum E where T: X;", "expected `{`", ";"},
      {"fail_missing_discriminant", "enum E { A = , B }", "expected expression", ","},
      {"fail_pointer_without_mut", "struct S(*u8);", "expected `const` or `mut`", "u8"},
      {"fail_attr_not_bracket", "# struct S;", "expected `[`", "struct"},
      {"fail_trailing_in_paren_bound", "struct S<T: (Clone Copy)>;", "unexpected token", "Copy"},
      {"fail_qself_without_path", "struct S(<T as Tr>);", "unexpected end of input, expected `::`", "(<T as Tr>)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParseAttempt parse(c.source);
    ASSERT_FALSE(parse.result.ok());
    EXPECT_EQ(parse.result.error().message(), c.message);
    // The call site has no source text, so range_source gives the empty string that the table uses
    // for it.
    EXPECT_EQ(parse.source.range_source(parse.result.error().range()), c.range);
  }
}

// `Vec<` nested `depth` times around `u8` in a tuple struct, built by hand so
// that no lexer recursion is involved. Every token gets span 2 + index.
auto nested_vec(uint32_t depth) -> TokenStream {
  // With depth 1 the handles are `struct` 2, `S` 3, `(` 4, `Vec` 5, `<` 6, `u8` 7, `>` 8 and `;`
  // 9. Closing the group uses neither a slot nor a handle, which keeps handle and index exactly 2
  // apart.
  TokenStream out;
  uint32_t span = 2;
  out.push(Token::ident("struct", SpanId(span++)));
  out.push(Token::ident("S", SpanId(span++)));
  OpenGroup group = out.open_group(Delimiter::Parenthesis, SpanId(span++));
  for (uint32_t i = 0; i < depth; ++i) {
    out.push(Token::ident("Vec", SpanId(span++)));
    out.push(Token::punctuation('<', Spacing::Alone, SpanId(span++)));
  }
  out.push(Token::ident("u8", SpanId(span++)));
  for (uint32_t i = 0; i < depth; ++i) {
    // Matches what the lexer does for `>>>)`: each `>` is Joint with the next, and the last is
    // Alone because a delimiter follows.
    out.push(Token::punctuation('>', i + 1 < depth ? Spacing::Joint : Spacing::Alone, SpanId(span++)));
  }
  out.close_group(group);
  out.push(Token::punctuation(';', Spacing::Alone, SpanId(span++)));
  return out;
}

// `<<T as Tr>::X as Tr>::X`, nested `depth` times.
auto qualified_path(int depth) -> std::string {
  // All opening brackets come first and each round of the loop then closes one, so depth 1 gives
  // `<T as Tr>::X`.
  std::string path(depth, '<');
  path += "T";
  for (int i = 0; i < depth; ++i) path += " as Tr>::X";
  return path;
}

// A depth of 1000 has to parse and one of 100000 has to come back as an ordinary error instead of
// overflowing the stack. The exact limit between them is left open.
TEST(SyntaxDeriveTest, NestingDepth) {
  EXPECT_TRUE(parse_derive_input(nested_vec(1000)).ok());

  TokenStream deep = nested_vec(100000);
  auto result = parse_derive_input(deep);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().message(), "nesting too deep");
  // The first `Vec` that is too deep: past the keyword, the name and the group.
  SpanId span = result.error().range().first;
  // Counting from 0, the `Vec` number i has handle 5 + 2 * i, so 5 + 2 * 1000 = 2005 is number
  // 1000. The error has to lie beyond it.
  EXPECT_GT(span.handle(), 5u + 2 * 1000);
  // Handles run 2 ahead of indexes, so this looks up the very token that the error names.
  EXPECT_EQ(deep[span.handle() - 2].text, "Vec");

  // Each row recurses through another part of the grammar: reference types, tuple types,
  // parenthesised bounds, expression blocks and qualified paths. A limit counted in one of them
  // alone would miss the others. These go through the lexer, which therefore has to cope with the
  // same depth.
  const struct {
    const char* name;
    std::string source;
  } cases[] = {
      {"references", "struct S(" + std::string(100000, '&') + "u8);"},
      {"tuples", "struct S(" + std::string(100000, '(') + "u8" + std::string(100000, ')') + ");"},
      {"paren_bounds", "struct S<T: " + std::string(100000, '(') + "Clone" + std::string(100000, ')') + ">;"},
      {"blocks", "enum E { A = " + std::string(100000, '{') + "1" + std::string(100000, '}') + " }"},
      {"qualified_paths", "struct S(" + qualified_path(100000) + ");"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParseAttempt parse(c.source);
    ASSERT_FALSE(parse.result.ok());
    EXPECT_EQ(parse.result.error().message(), "nesting too deep");
  }

  // The counterpart at an accepted depth, which keeps the limit from being set so low that
  // ordinary nesting fails.
  const struct {
    const char* name;
    std::string source;
  } shallow[] = {
      {"references", "struct S(" + std::string(1000, '&') + "u8);"},
      {"tuples", "struct S(" + std::string(1000, '(') + "u8" + std::string(1000, ')') + ");"},
      {"arrays", "struct S(" + std::string(1000, '[') + "u8" + [] {
         // Closes the arrays from the inside out: two rounds would turn `[[u8` into `[[u8; 1];
         // 1]`.
         std::string s;
         for (int i = 0; i < 1000; ++i) s += "; 1]";
         return s;
       }() + ");"},
      {"blocks", "enum E { A = " + std::string(1000, '{') + "1" + std::string(1000, '}') + " }"},
      {"qualified_paths", "struct S(" + qualified_path(1000) + ");"},
  };
  for (const auto& c : shallow) {
    SCOPED_TRACE(c.name);
    ParseAttempt parse(c.source);
    EXPECT_TRUE(parse.result.ok()) << parse.result.error().message();
  }
}

// A token stream with invisible groups, as `macro_rules!` forwards fragments.
class Builder {
 public:
  // Like the other appending methods, gives the token the next handle and returns the builder, so
  // that calls can be chained in source order.
  auto ident(std::string_view text) -> Builder& {
    out_.push(Token::ident(text, next_span()));
    return *this;
  }
  auto punct(char ch, Spacing spacing = Spacing::Alone) -> Builder& {
    out_.push(Token::punctuation(ch, spacing, next_span()));
    return *this;
  }
  auto literal(std::string_view text) -> Builder& {
    out_.push(Token::literal(text, next_span()));
    return *this;
  }
  auto open(Delimiter delimiter) -> Builder& {
    // Remembers the open group for the matching close. Callers keep at most eight groups open at
    // once, the size of `open_`; the streams below go two deep.
    open_[depth_++] = out_.open_group(delimiter, next_span());
    return *this;
  }
  auto close() -> Builder& {
    // Closes the innermost open group, so every call needs an earlier open without a close. It
    // takes no handle.
    out_.close_group(open_[--depth_]);
    return *this;
  }
  // Moves the stream out and ends the chain. Callers first close what they opened and do not go on
  // using the builder. The stream is returned by value and so outlives a temporary builder.
  auto take() -> TokenStream { return std::move(out_); }

 private:
  // Counts up from 2 like the test lexer, with one handle for a token and one for a whole group.
  auto next_span() -> SpanId { return SpanId(span_++); }

  TokenStream out_;
  // A stack: the entries below `depth_` are the groups still open, the innermost last.
  OpenGroup open_[8] = {};
  int depth_ = 0;
  uint32_t span_ = 2;
};

// Invisible groups have to be looked through wherever a macro may have put a fragment: an
// attribute value, the struct name, a reference target, a whole field type and the subject of a
// predicate.
TEST(SyntaxDeriveTest, InvisibleGroups) {
  // #[doc = ⟦"x"⟧] struct ⟦S⟧<T>(&'static ⟦dyn A + Send⟧, ⟦u8⟧) where ⟦T⟧: Clone;
  TokenStream tokens = Builder()
                           .punct('#')
                           .open(Delimiter::Bracket)
                           .ident("doc")
                           .punct('=')
                           .open(Delimiter::None)
                           .literal("\"x\"")
                           .close()
                           .close()
                           .ident("struct")
                           .open(Delimiter::None)
                           .ident("S")
                           .close()
                           .punct('<')
                           .ident("T")
                           .punct('>')
                           .open(Delimiter::Parenthesis)
                           .punct('&')
                           .punct('\'', Spacing::Joint)
                           .ident("static")
                           .open(Delimiter::None)
                           .ident("dyn")
                           .ident("A")
                           .punct('+')
                           .ident("Send")
                           .close()
                           .punct(',')
                           .open(Delimiter::None)
                           .ident("u8")
                           .close()
                           .close()
                           .ident("where")
                           .open(Delimiter::None)
                           .ident("T")
                           .close()
                           .punct(':')
                           .ident("Clone")
                           .punct(';')
                           .take();
  auto result = parse_derive_input(tokens);
  ASSERT_TRUE(result.ok()) << result.error().message();
  const DeriveInput& input = result.value();
  ASSERT_EQ(input.attrs.size(), 1u);
  // The string is found although a group lies between the `=` and the literal.
  ASSERT_TRUE(input.attrs[0].value_str.has_value());
  EXPECT_EQ(input.attrs[0].value_str->text, "\"x\"");
  EXPECT_EQ(input.ident.text, "S");
  // The group keeps `dyn A + Send` together behind the `&`, where source text would need
  // parentheses. The comma after it is the one that separates the two fields.
  EXPECT_EQ(expect_kind(input.data.as_struct()).fields.unnamed_count, 2u);
  const auto& predicate = expect_kind(input.generics.where_clause->predicates[0].as_type());
  // bare_ident gives null for a type that is not just an identifier, so the grouped `T` must count
  // as one. The check comes before the dereference below.
  ASSERT_NE(predicate.bounded_ty.bare_ident(), nullptr);
  EXPECT_EQ(predicate.bounded_ty.bare_ident()->text, "T");

  // enum E { A = ⟦1 + 2⟧, B = 1 as ⟦Foo<X, Y>⟧ }
  TokenStream variants = Builder()
                             .ident("enum")
                             .ident("E")
                             .open(Delimiter::Brace)
                             .ident("A")
                             .punct('=')
                             .open(Delimiter::None)
                             .literal("1")
                             .punct('+')
                             .literal("2")
                             .close()
                             .punct(',')
                             .ident("B")
                             .punct('=')
                             .literal("1")
                             .ident("as")
                             .open(Delimiter::None)
                             .ident("Foo")
                             .punct('<')
                             .ident("X")
                             .punct(',')
                             .ident("Y")
                             .punct('>')
                             .close()
                             .close()
                             .take();
  auto parsed = parse_derive_input(variants);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message();
  // The comma between `X` and `Y` lies inside the grouped type and must not start a third variant,
  // and the grouped `1 + 2` must pass as one complete expression.
  EXPECT_EQ(expect_kind(parsed.value().data.as_enum()).variants.size(), 2u);
}

}  // namespace
}  // namespace scrivet
