//! Tokens of every kind cross to the engine and back intact: the generated
//! code repeats the input's names, generics and where clauses, so a token
//! that changed on the way would not compile or would print differently.

#![allow(non_camel_case_types, dead_code)]

use scrivet::Display;

/// keyword
#[derive(Display)]
struct r#struct {
    r#type: u8,
    r#match: u8,
}

#[derive(Display)]
enum r#enum {
    /// raw variant {0}
    r#fn(u8),
    /// raw fields
    r#loop { r#in: u8 },
}

/// {0} and {1}
#[derive(Display)]
struct Borrowed<'a, 'b: 'a, T: ?Sized + 'b>(&'a &'b T, &'static str)
where
    for<'c> &'c T: core::fmt::Display;

// Only `Marked` meets the bound, and only for the value the literals add up
// to, so a literal that changed on the way leaves the implementation unusable.
trait Tag<const N: usize> {}
impl Tag<1498> for Marked {}

/// literals {0}
#[derive(Display)]
struct Literals<T>(T)
where
    T: Tag<
            {
                let _ = (c"c string", -1i8);
                "str\n".len()
                    + r"raw".len()
                    + r#"raw "hashed""#.len()
                    + b"bytes".len()
                    + br#"raw bytes"#.len()
                    + 'c' as usize
                    + '\u{e9}' as usize
                    + b'a' as usize
                    + 0x10
                    + 0o7
                    + 0b1
                    + 1_000usize
                    + 2.5f64 as usize
                    + 1e1 as usize
            },
        > + core::fmt::Display;

struct Marked;

impl core::fmt::Display for Marked {
    fn fmt(&self, formatter: &mut core::fmt::Formatter) -> core::fmt::Result {
        formatter.write_str("marked")
    }
}

/// joint {0}
#[derive(Display)]
struct Joint<F, I>(I, F)
where
    F: Fn(u8) -> u8,
    I: Iterator,
    <I as Iterator>::Item: ::core::fmt::Debug,
    I: ::core::fmt::Display;

macro_rules! forwarded {
    ($name:ident, $ty:ty, $lifetime:lifetime, $message:literal) => {
        #[derive(Display)]
        #[scrivet($message)]
        struct $name<$lifetime, T>(&$lifetime T)
        where
            $ty: ::core::fmt::Display;
    };
}

// The message carries no placeholder: its arguments would take the span of
// the literal, which macro hygiene keeps apart from the derive's bindings.
forwarded!(Forwarded, &'a T, 'a, "forwarded");

struct Counter(u8);

impl Iterator for Counter {
    type Item = u8;
    fn next(&mut self) -> Option<u8> {
        None
    }
}

impl core::fmt::Display for Counter {
    fn fmt(&self, formatter: &mut core::fmt::Formatter) -> core::fmt::Result {
        write!(formatter, "counter {}", self.0)
    }
}

#[test]
fn raw_identifiers() {
    assert_eq!(
        r#struct {
            r#type: 1,
            r#match: 2
        }
        .to_string(),
        "keyword"
    );
    assert_eq!(r#enum::r#fn(3).to_string(), "raw variant 3");
    assert_eq!(r#enum::r#loop { r#in: 4 }.to_string(), "raw fields");
}

#[test]
fn lifetimes_and_higher_ranked_bounds() {
    let value = "text";
    assert_eq!(Borrowed(&&value, "tail").to_string(), "text and tail");
}

#[test]
fn literals_of_every_kind() {
    assert_eq!(Literals(Marked).to_string(), "literals marked");
}

#[test]
fn joint_punctuation() {
    assert_eq!(Joint(Counter(4), |x: u8| x).to_string(), "joint counter 4");
}

#[test]
fn macro_fragments_in_invisible_groups() {
    assert_eq!(Forwarded(&5).to_string(), "forwarded");
}
