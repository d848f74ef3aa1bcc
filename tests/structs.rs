//! Derived `Display` on structs: where the message comes from, how doc
//! comments are cleaned and joined, and how placeholders name fields.

#![allow(dead_code)]

use scrivet::Display;

mod crlf;

fn check(cases: &[(&str, String, &str)]) {
    for (name, actual, expected) in cases {
        assert_eq!(actual, expected, "case `{name}`");
    }
}

// Method lookup tries the by-value receiver `&Probe<T>` first, which only
// `ViaDisplay` offers and only when `T: Display`; otherwise autoref reaches
// `Fallback`.
struct Probe<T>(core::marker::PhantomData<T>);
trait ViaDisplay {
    fn implements_display(&self) -> bool {
        true
    }
}
impl<T: std::fmt::Display> ViaDisplay for Probe<T> {}
trait Fallback {
    fn implements_display(&self) -> bool {
        false
    }
}
impl<T> Fallback for &Probe<T> {}
macro_rules! implements_display {
    ($t:ty) => {
        (&Probe::<$t>(core::marker::PhantomData)).implements_display()
    };
}

/// A unit struct
#[derive(Display)]
struct Unit;

/// Tuple {0} then {1}
#[derive(Display)]
struct Tuple(u8, &'static str);

/// Named {b} before {a}
#[derive(Display)]
struct Named {
    a: u8,
    b: &'static str,
}

/// Empty braces
#[derive(Display)]
struct EmptyBraces {}

/// Empty parentheses
#[derive(Display)]
struct EmptyParens();

/// Eleven: {10} {0}
#[derive(Display)]
struct Eleven(u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8);

/// Raw name
#[derive(Display)]
#[allow(non_camel_case_types)]
struct r#struct;

/// Only {used}
#[derive(Display)]
struct Unmentioned {
    used: u8,
    unused: String,
}

#[test]
fn every_field_shape_formats_its_message() {
    check(&[
        ("unit", Unit.to_string(), "A unit struct"),
        ("raw type name", r#struct.to_string(), "Raw name"),
        ("tuple", Tuple(1, "two").to_string(), "Tuple 1 then two"),
        ("named", Named { a: 1, b: "two" }.to_string(), "Named two before 1"),
        ("empty braces", EmptyBraces {}.to_string(), "Empty braces"),
        ("empty parentheses", EmptyParens().to_string(), "Empty parentheses"),
        (
            "eleven fields",
            Eleven(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10).to_string(),
            "Eleven: 10 0",
        ),
        (
            "unmentioned field",
            Unmentioned { used: 1, unused: String::new() }.to_string(),
            "Only 1",
        ),
    ]);
}

#[derive(Display)]
struct Plain;

#[derive(Display)]
struct PlainTuple(u8);

#[derive(Display)]
#[allow(unused)]
#[ignore_extra_doc_attributes]
struct PlainNamed {
    /// Field docs are not the struct's message
    #[scrivet("nor is a field's override")]
    x: u8,
}

type Alias<T> = Vec<T>;
macro_rules! byte {
    () => {
        u8
    };
}

/// types {name}
#[derive(Display)]
pub(crate) struct FieldTypes<'a, T: Iterator> {
    pub(crate) name: &'a str,
    pub(in crate) a: fn(u8) -> u8,
    b: <T as Iterator>::Item,
    c: &'a dyn Fn(&u8) -> bool,
    d: [u8; 3],
    e: (u8, (u16,)),
    f: *const u8,
    g: byte!(),
    h: Alias<T>,
    i: &'a mut Option<Box<dyn std::error::Error + Send + 'static>>,
    j: T::Item,
    k: for<'x> fn(&'x str) -> &'x str,
    l: core::marker::PhantomData<dyn for<'x> Fn(&'x u8) -> bool + 'a>,
}

#[test]
fn only_a_message_gives_an_implementation() {
    assert!(implements_display!(Unit));
    assert!(implements_display!(Named));
    assert!(implements_display!(FieldTypes<'static, std::vec::IntoIter<u8>>));
    assert!(!implements_display!(Plain));
    assert!(!implements_display!(PlainTuple));
    assert!(!implements_display!(PlainNamed));
}

/// Hello
/// world {x}
#[derive(Display)]
struct Lines {
    x: u8,
}

/** Hello
 * world
 */
#[derive(Display)]
struct Block;

/**
 * a
 *
 b
   *  
 c
 */
#[derive(Display)]
struct BlockInnerBlank;

/**
 * *
 ***
 **bold** text
 */
#[derive(Display)]
struct Asterisks;

/// first
/** second
    third */
#[derive(Display)]
struct LineThenBlock;

#[doc = "  explicit  "]
#[derive(Display)]
struct DocAttribute;

#[doc = "first"]
#[doc = " second "]
#[derive(Display)]
struct TwoDocAttributes;

#[doc = "a\r\n  b\r\n"]
#[derive(Display)]
struct CarriageReturnLineFeed;

#[doc = "a\rb"]
#[derive(Display)]
struct LoneCarriageReturn;

#[doc = "\u{a0}no-break\u{a0}"]
#[doc = "\u{3000}ideographic\u{3000}"]
#[doc = "\u{2028}\u{85}\t others \u{205f}\u{2003}"]
#[derive(Display)]
struct UnicodeSpaceAttributes;

/// no-break indent 
///　ideographic indent
/**
　* block line
*/
#[derive(Display)]
struct UnicodeSpaceComments;

/// quote " backslash \ braces {{}}
#[derive(Display)]
struct NeedsEscapes;

/// Grüße — 你好 🦀 {x}
#[derive(Display)]
struct NonAscii {
    x: u8,
}

#[doc = "tab\tnul\0bell\x07del\x7f"]
#[derive(Display)]
struct ControlCharacters;

// U+001C..U+001F, U+200B and U+FEFF are not white space; U+000B, U+000C
// and U+1680 are.
#[doc = "\x0b\x0c\u{1680}\x1cseparators\x1f"]
#[doc = "\u{200b}zero width\u{feff}\u{1680}"]
#[derive(Display)]
struct NotWhiteSpace;

#[derive(Display)]
#[cfg_attr(all(), doc = "from cfg_attr {x}")]
#[cfg_attr(any(), doc = "")]
struct CfgAttrDoc {
    x: u8,
}

#[test]
fn doc_comments_are_cleaned_and_joined() {
    check(&[
        ("lines joined with a space", Lines { x: 5 }.to_string(), "Hello world 5"),
        ("block comment", Block.to_string(), "Hello\nworld"),
        ("inner blank lines of a block", BlockInnerBlank.to_string(), "a\n\nb\n\nc"),
        ("asterisk runs", Asterisks.to_string(), "*\n\nbold** text"),
        ("line then block", LineThenBlock.to_string(), "first second\nthird"),
        ("doc attribute", DocAttribute.to_string(), "explicit"),
        ("two doc attributes", TwoDocAttributes.to_string(), "first second"),
        ("crlf inside one attribute", CarriageReturnLineFeed.to_string(), "a\nb"),
        ("lone carriage return", LoneCarriageReturn.to_string(), "a\rb"),
        (
            "unicode white space in attributes",
            UnicodeSpaceAttributes.to_string(),
            "no-break ideographic others",
        ),
        (
            "unicode white space in comments",
            UnicodeSpaceComments.to_string(),
            "no-break indent ideographic indent block line",
        ),
        ("escaped characters", NeedsEscapes.to_string(), "quote \" backslash \\ braces {}"),
        ("non-ascii text", NonAscii { x: 1 }.to_string(), "Grüße — 你好 🦀 1"),
        ("control characters", ControlCharacters.to_string(), "tab\tnul\0bell\x07del\x7f"),
        (
            "characters that are not white space",
            NotWhiteSpace.to_string(),
            "\x1cseparators\x1f \u{200b}zero width\u{feff}",
        ),
        ("cfg_attr", CfgAttrDoc { x: 2 }.to_string(), "from cfg_attr 2"),
    ]);
}

#[test]
fn crlf_source_reads_like_lf_source() {
    check(&[
        ("lines", crlf::Lines(1).to_string(), "first line second 1"),
        ("block", crlf::Block.to_string(), "block\n\nend"),
        ("override", crlf::Override.to_string(), "over\nride"),
    ]);
}

#[derive(Display)]
#[scrivet("paren {0}")]
struct OverrideParen(u8);

#[derive(Display)]
#[scrivet["bracket {0}"]]
struct OverrideBracket(u8);

#[derive(Display)]
#[scrivet{"brace {0}"}]
struct OverrideBrace(u8);

#[derive(Display)]
#[scrivet(r#"raw "quoted" {x}"#)]
struct OverrideRaw {
    x: u8,
}

#[derive(Display)]
#[scrivet(r"raw \n {{kept}}")]
struct OverrideRawNoPlaceholder;

#[derive(Display)]
#[scrivet("")]
struct OverrideEmpty;

#[derive(Display)]
#[scrivet("  padded\n   *  lines  ")]
struct OverrideUncleaned;

#[derive(Display)]
#[scrivet("escaped \u{41} \" \\ \x7b0}")]
struct OverrideEscapes(u8);

/// Docs before
#[derive(Display)]
#[scrivet("override wins")]
/// Docs after
struct OverrideBeatsDocs;

#[doc(hidden)]
///
/// a
///
#[derive(Display)]
#[ignore_extra_doc_attributes]
#[scrivet("override beats malformed docs")]
#[doc = include_str!("structs.rs")]
struct OverrideBeatsMalformedDocs;

#[derive(Display)]
#[scrivet("first")]
#[scrivet("second")]
struct FirstOverride;

#[derive(Display)]
#[scrivet("first")]
#[scrivet(1)]
#[scrivet]
struct FirstOverrideBeforeMalformed;

#[test]
fn override_attribute_supplies_the_message() {
    check(&[
        ("parentheses", OverrideParen(1).to_string(), "paren 1"),
        ("brackets", OverrideBracket(2).to_string(), "bracket 2"),
        ("braces", OverrideBrace(3).to_string(), "brace 3"),
        ("raw string", OverrideRaw { x: 7 }.to_string(), "raw \"quoted\" 7"),
        ("raw string without placeholder", OverrideRawNoPlaceholder.to_string(), "raw \\n {kept}"),
        ("empty string", OverrideEmpty.to_string(), ""),
        ("text taken unchanged", OverrideUncleaned.to_string(), "  padded\n   *  lines  "),
        ("escapes resolved", OverrideEscapes(9).to_string(), "escaped A \" \\ 9"),
        ("beats doc comments", OverrideBeatsDocs.to_string(), "override wins"),
        (
            "beats malformed docs",
            OverrideBeatsMalformedDocs.to_string(),
            "override beats malformed docs",
        ),
        ("first of two", FirstOverride.to_string(), "first"),
        ("first before malformed", FirstOverrideBeforeMalformed.to_string(), "first"),
    ]);
}

struct Shown(&'static str);
impl std::fmt::Debug for Shown {
    fn fmt(&self, f: &mut std::fmt::Formatter) -> std::fmt::Result {
        write!(f, "<{}>", self.0)
    }
}

#[derive(Display)]
#[scrivet("{name:?}")]
struct DebugFormat {
    name: &'static str,
}

#[derive(Display)]
#[scrivet("expected {expected:?}, found {found:?}")]
struct TwoDebug {
    expected: Shown,
    found: Shown,
}

#[derive(Display)]
#[scrivet("{0:>8}|{1:<3}|{2:#x}")]
struct FormatOptions(u8, &'static str, u8);

#[derive(Display)]
#[scrivet("{n:>width$}")]
struct WidthFromField {
    n: u8,
    width: usize,
}

#[derive(Display)]
#[scrivet("{1} {0} {1}")]
struct Reordered(&'static str, &'static str);

#[derive(Display)]
#[scrivet("{a} and {a}")]
struct Repeated {
    a: u8,
}

#[derive(Display)]
#[scrivet("{{a}} {a} {{{a} {{}}")]
struct EscapedBraces {
    a: u8,
}

#[derive(Display)]
#[scrivet("a }} b")]
struct EscapedClosingBrace;

#[derive(Display)]
#[allow(non_snake_case)]
#[scrivet("{_x} {X1}")]
struct UnderscoreAndUpper {
    _x: u8,
    X1: u8,
}

/// {formatter} {formatter:?}
#[derive(Display)]
struct FieldNamedFormatter {
    formatter: &'static str,
}

/// {0} of {r#type}
#[derive(Display)]
#[scrivet("{0}")]
struct KeywordMessageOverridden(u8);

/// kind {name}
#[derive(Display)]
struct RawFields {
    r#type: u8,
    r#fn: u8,
    name: u8,
}

#[test]
fn placeholders_name_fields() {
    check(&[
        ("debug format", DebugFormat { name: "x" }.to_string(), "\"x\""),
        (
            "two debug formats",
            TwoDebug { expected: Shown("a"), found: Shown("b") }.to_string(),
            "expected <a>, found <b>",
        ),
        ("width, fill, alternate", FormatOptions(5, "ab", 255).to_string(), "       5|ab |0xff"),
        ("width from a field", WidthFromField { n: 7, width: 4 }.to_string(), "   7"),
        ("reordered positions", Reordered("a", "b").to_string(), "b a b"),
        ("repeated name", Repeated { a: 1 }.to_string(), "1 and 1"),
        ("escaped braces", EscapedBraces { a: 2 }.to_string(), "{a} 2 {2 {}"),
        ("escaped closing brace", EscapedClosingBrace.to_string(), "a } b"),
        ("underscore and upper case", UnderscoreAndUpper { _x: 1, X1: 2 }.to_string(), "1 2"),
        (
            "field named formatter",
            FieldNamedFormatter { formatter: "f" }.to_string(),
            "f \"f\"",
        ),
        ("docs unread under override", KeywordMessageOverridden(3).to_string(), "3"),
        ("raw field names", RawFields { r#type: 1, r#fn: 2, name: 3 }.to_string(), "kind 3"),
    ]);
}

/// {a} and {é}
#[derive(Display)]
struct AbandonedRewriting {
    a: u8,
    é: u8,
}

#[test]
fn unrecognised_placeholder_leaves_the_message_to_format_args() {
    // The literal reaches `write!` unchanged and its names are captured from
    // the bindings of the pattern.
    assert_eq!(AbandonedRewriting { a: 1, é: 2 }.to_string(), "1 and 2");
}

/// kept {x}
///
/// dropped {missing}
#[derive(Display)]
#[ignore_extra_doc_attributes]
struct IgnoreCutsAtBlank {
    x: u8,
}

///
/// dropped
#[derive(Display)]
#[ignore_extra_doc_attributes]
struct IgnoreFirstBlank;

/// kept
///
#[doc(hidden)]
#[derive(Display)]
#[ignore_extra_doc_attributes]
struct IgnoreNeverReadsPastBlank;

/// kept
/** */
/// dropped
#[derive(Display)]
#[ignore_extra_doc_attributes]
struct IgnoreBlankBlock;

/// kept
///
/// dropped
#[derive(Display)]
#[ignore_extra_doc_attributes(x)]
struct IgnoreWithArguments;

/// kept
///
/// dropped
#[derive(Display)]
#[ignore_extra_doc_attributes = "x"]
struct IgnoreWithValue;

#[test]
fn ignore_flag_cuts_at_the_first_blank_doc_attribute() {
    check(&[
        ("cut at blank", IgnoreCutsAtBlank { x: 1 }.to_string(), "kept 1"),
        ("first attribute blank", IgnoreFirstBlank.to_string(), ""),
        ("later attributes unread", IgnoreNeverReadsPastBlank.to_string(), "kept"),
        ("blank block comment", IgnoreBlankBlock.to_string(), "kept"),
        ("marker with arguments", IgnoreWithArguments.to_string(), "kept"),
        ("marker with a value", IgnoreWithValue.to_string(), "kept"),
    ]);
}

// The messages hold no placeholders: the bindings carry the derive's call
// site inside the macro, which names from the invocation cannot see.
macro_rules! forwarded {
    ($doc:literal, $name:ident, $ty:ty) => {
        #[doc = $doc]
        #[derive(Display)]
        struct $name($ty);
    };
}
forwarded!("forwarded literal", ForwardedLiteral, u8);

macro_rules! forwarded_expr {
    ($doc:expr, $name:ident) => {
        #[doc = $doc]
        #[derive(Display)]
        struct $name(u8);
    };
}
forwarded_expr!("forwarded expression", ForwardedExpr);

#[test]
fn macro_fragments_reach_the_derive() {
    check(&[
        ("literal fragment", ForwardedLiteral(4).to_string(), "forwarded literal"),
        ("expression fragment", ForwardedExpr(5).to_string(), "forwarded expression"),
    ]);
}
