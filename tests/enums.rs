//! Derived `Display` on enums: one message per variant, the marker flags and
//! the enum prefix.

#![allow(dead_code)]

use scrivet::Display;

fn check(cases: &[(&str, String, &str)]) {
    for (name, actual, expected) in cases {
        assert_eq!(actual, expected, "case `{name}`");
    }
}

fn implements_display<T: std::fmt::Display + ?Sized>() {}

#[derive(Display)]
enum Shapes {
    /// unit
    Unit,
    /// tuple {0} {1}
    Tuple(u8, &'static str),
    /// named {b} {a}
    Named { a: u8, b: u8 },
    /// empty braces
    EmptyBraces {},
    /// empty parentheses
    EmptyParens(),
    /// trailing comma {2}
    Trailing(u8, u8, u8,),
    /// unmentioned {used}
    Unmentioned { used: u8, unused: String },
}

#[test]
fn every_variant_shape_formats_its_message() {
    check(&[
        ("unit", Shapes::Unit.to_string(), "unit"),
        ("tuple", Shapes::Tuple(1, "x").to_string(), "tuple 1 x"),
        ("named", Shapes::Named { a: 1, b: 2 }.to_string(), "named 2 1"),
        ("empty braces", Shapes::EmptyBraces {}.to_string(), "empty braces"),
        ("empty parentheses", Shapes::EmptyParens().to_string(), "empty parentheses"),
        ("trailing comma", Shapes::Trailing(1, 2, 3).to_string(), "trailing comma 3"),
        (
            "unmentioned field",
            Shapes::Unmentioned { used: 4, unused: String::new() }.to_string(),
            "unmentioned 4",
        ),
    ]);
}

#[derive(Display)]
#[repr(u8)]
enum Discriminants {
    /// five
    Five = 5,
    /// sum
    Sum = 2 + 4,
    /// block
    Block = {
        const X: u8 = 9;
        X
    },
    /// cast
    Cast = 10u16 as u8,
    /// turbofish
    Turbofish = core::mem::size_of::<u64>() as u8,
    /// closure
    Closure = {
        let _f = |x: u8| x;
        3
    },
    /// qualified path
    Qualified = <u8>::MAX - 254,
}

#[derive(Display)]
#[allow(non_camel_case_types)]
enum RawNames {
    /// raw variant
    r#type,
    /// raw field {name}
    r#match { r#fn: u8, name: u8 },
    /// formatter field {formatter}
    r#Formatter { formatter: u8 },
}

#[test]
fn discriminants_and_raw_identifiers() {
    check(&[
        ("literal", Discriminants::Five.to_string(), "five"),
        ("sum", Discriminants::Sum.to_string(), "sum"),
        ("block", Discriminants::Block.to_string(), "block"),
        ("cast", Discriminants::Cast.to_string(), "cast"),
        ("turbofish", Discriminants::Turbofish.to_string(), "turbofish"),
        ("closure", Discriminants::Closure.to_string(), "closure"),
        ("qualified path", Discriminants::Qualified.to_string(), "qualified path"),
        ("raw variant", RawNames::r#type.to_string(), "raw variant"),
        ("raw field", RawNames::r#match { r#fn: 1, name: 2 }.to_string(), "raw field 2"),
        (
            "field named formatter",
            RawNames::r#Formatter { formatter: 3 }.to_string(),
            "formatter field 3",
        ),
    ]);
    assert_eq!(Discriminants::Turbofish as u8, 8);
}

#[derive(Display)]
enum Overrides {
    #[scrivet("override {0}")]
    Paren(u8),
    /// ignored docs
    #[scrivet["bracket"]]
    Bracket,
    #[scrivet{r"raw \ {x}"}]
    /// ignored docs
    Brace { x: u8 },
    #[scrivet("first")]
    #[scrivet(1)]
    FirstOfTwo,
}

#[test]
fn variant_override_attributes() {
    check(&[
        ("parentheses", Overrides::Paren(1).to_string(), "override 1"),
        ("brackets", Overrides::Bracket.to_string(), "bracket"),
        ("braces with a raw string", Overrides::Brace { x: 2 }.to_string(), "raw \\ 2"),
        ("first of two", Overrides::FirstOfTwo.to_string(), "first"),
    ]);
}

#[derive(Display)]
#[ignore_extra_doc_attributes]
enum Ignore {
    /// kept {0}
    ///
    /// dropped {missing}
    Cut(u8),
    ///
    /// dropped
    FirstBlank,
    /// kept
    ///
    #[doc(hidden)]
    NeverReadPastBlank,
}

/// enum docs with a blank line
///
/// are not read without the prefix flag
#[derive(Display)]
#[scrivet(1)]
#[doc(hidden)]
enum EnumAttributesUnread {
    /// variant
    V,
    /// flags on a variant do nothing
    #[prefix_enum_doc_attributes]
    W,
    #[cfg(any())]
    Removed,
    #[cfg_attr(all(), doc = "from cfg_attr")]
    Configured,
}

#[test]
fn ignore_flag_and_unread_enum_attributes() {
    check(&[
        ("cut at blank", Ignore::Cut(1).to_string(), "kept 1"),
        ("first attribute blank", Ignore::FirstBlank.to_string(), ""),
        ("later attributes unread", Ignore::NeverReadPastBlank.to_string(), "kept"),
        ("enum attributes unread", EnumAttributesUnread::V.to_string(), "variant"),
        (
            "prefix flag on a variant",
            EnumAttributesUnread::W.to_string(),
            "flags on a variant do nothing",
        ),
        ("cfg_attr doc", EnumAttributesUnread::Configured.to_string(), "from cfg_attr"),
    ]);
}

/// Failed
#[derive(Display)]
#[prefix_enum_doc_attributes]
enum Prefixed {
    /// unit
    Unit,
    /// code {0}
    Code(i32),
    /// named {reason}
    Named { reason: &'static str },
    #[scrivet("override")]
    Override,
    /// formatter {formatter}
    Formatter { formatter: u8 },
}

/// Error {0}
#[derive(Display)]
#[prefix_enum_doc_attributes]
enum PrefixWithPosition {
    /// first
    First(u8),
    /// second {1}
    Second(u8, u8),
}

/// Error {code}
#[derive(Display)]
#[prefix_enum_doc_attributes]
enum PrefixWithName {
    /// named {detail}
    Named { code: u8, detail: &'static str },
}

/// docs lose to the override
#[derive(Display)]
#[scrivet("Override")]
#[prefix_enum_doc_attributes]
enum PrefixFromOverride {
    /// variant
    V,
}

/// Enum message
///
/// dropped {missing}
#[derive(Display)]
#[prefix_enum_doc_attributes]
#[ignore_extra_doc_attributes]
enum BothFlags {
    /// variant
    ///
    /// dropped {missing}
    V,
}

///
/// dropped
#[derive(Display)]
#[ignore_extra_doc_attributes]
#[prefix_enum_doc_attributes]
enum EmptyPrefix {
    /// variant
    V,
}

#[test]
fn prefix_flag_writes_the_enum_message_first() {
    check(&[
        ("unit", Prefixed::Unit.to_string(), "Failed: unit"),
        ("tuple", Prefixed::Code(3).to_string(), "Failed: code 3"),
        ("named", Prefixed::Named { reason: "x" }.to_string(), "Failed: named x"),
        ("variant override", Prefixed::Override.to_string(), "Failed: override"),
        (
            "field named formatter",
            Prefixed::Formatter { formatter: 5 }.to_string(),
            "Failed: formatter 5",
        ),
        ("position in the prefix", PrefixWithPosition::First(1).to_string(), "Error 1: first"),
        (
            "position in both",
            PrefixWithPosition::Second(2, 3).to_string(),
            "Error 2: second 3",
        ),
        (
            "name in the prefix",
            PrefixWithName::Named { code: 4, detail: "d" }.to_string(),
            "Error 4: named d",
        ),
        ("override on the enum", PrefixFromOverride::V.to_string(), "Override: variant"),
        ("both flags", BothFlags::V.to_string(), "Enum message: variant"),
        ("empty enum message", EmptyPrefix::V.to_string(), ": variant"),
    ]);
}

#[derive(Display)]
enum Generic<T, E> {
    /// ok {0}
    Ok(T),
    /// err {error}
    Err { error: E },
    /// nothing
    Nothing,
}

/// Wrapped
#[derive(Display)]
#[prefix_enum_doc_attributes]
enum GenericPrefixed<'a, T: 'a> {
    /// value {0}
    Value(&'a T, u8),
}

#[test]
fn generic_enums() {
    check(&[
        ("ok", Generic::<u8, &str>::Ok(1).to_string(), "ok 1"),
        ("err", Generic::<u8, &str>::Err { error: "e" }.to_string(), "err e"),
        ("string payload", Generic::<String, u8>::Ok("s".into()).to_string(), "ok s"),
        ("unit variant", Generic::<u8, u8>::Nothing.to_string(), "nothing"),
        ("prefixed with a bound", GenericPrefixed::Value(&1u8, 0).to_string(), "Wrapped: value 1"),
    ]);
}

#[derive(Display)]
enum Empty {}

#[derive(Display)]
#[prefix_enum_doc_attributes]
enum EmptyPrefixedWithoutMessage {}

#[derive(Display)]
#[scrivet(1)]
#[doc(hidden)]
#[prefix_enum_doc_attributes]
enum EmptyWithMalformedAttributes {}

#[test]
fn empty_enums_implement_display() {
    implements_display::<Empty>();
    implements_display::<EmptyPrefixedWithoutMessage>();
    implements_display::<EmptyWithMalformedAttributes>();
}
