use scrivet::Display;

#[derive(Display)]
#[scrivet]
struct BarePath;
// panic: #[scrivet("foo")] must contain string arguments: Error("expected attribute arguments in parentheses: #[scrivet(...)]")

#[derive(Display)]
#[scrivet = "x"]
struct NameValue;
// panic: #[scrivet("foo")] must contain string arguments: Error("expected parentheses: #[scrivet(...)]")

#[derive(Display)]
#[scrivet()]
struct EmptyParentheses;
// panic: #[scrivet("foo")] must contain string arguments: Error("unexpected end of input, expected string literal")

#[derive(Display)]
#[scrivet[]]
struct EmptyBrackets;
// panic: #[scrivet("foo")] must contain string arguments: Error("unexpected end of input, expected string literal")

#[derive(Display)]
#[scrivet(x)]
struct Identifier;
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")

#[derive(Display)]
#[scrivet(1)]
struct Number;
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")

#[derive(Display)]
#[scrivet(b"x")]
struct ByteString;
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")

#[derive(Display)]
#[scrivet(c"x")]
struct CString;
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")

#[derive(Display)]
#[scrivet('x')]
struct Char;
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")

#[derive(Display)]
#[scrivet(("x"))]
struct NestedGroup;
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")

#[derive(Display)]
#[scrivet("a", "b")]
struct TwoStrings;
// panic: #[scrivet("foo")] must contain string arguments: Error("unexpected token")

#[derive(Display)]
#[scrivet("a",)]
struct TrailingComma;
// panic: #[scrivet("foo")] must contain string arguments: Error("unexpected token")

#[derive(Display)]
#[scrivet["a" x]]
struct BracketsExtraToken;
// panic: #[scrivet("foo")] must contain string arguments: Error("unexpected token")

#[derive(Display)]
#[scrivet{"a" "b"}]
struct BracesTwoStrings;
// panic: #[scrivet("foo")] must contain string arguments: Error("unexpected token")

#[derive(Display)]
enum OnVariant {
    /// documented
    A,
    #[scrivet(x)]
    B,
}
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")
