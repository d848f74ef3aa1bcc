//! `#[derive(Display)]` that writes a type's doc comment.
//!
//! The derive implements [`core::fmt::Display`] for a struct or an enum. The
//! message is the type's doc comment, or the string of a `#[scrivet("...")]`
//! attribute when the type has one. Braces in the message name fields:
//!
//! ```
//! use scrivet::Display;
//!
//! /// Failed to open {path}
//! #[derive(Display)]
//! struct OpenError {
//!     path: String,
//! }
//!
//! let error = OpenError { path: "config.toml".to_owned() };
//! assert_eq!(error.to_string(), "Failed to open config.toml");
//! ```
//!
//! # Enums
//!
//! Every variant has its own message, and the one of the variant at hand is
//! written. Each variant needs a message.
//!
//! ```
//! use scrivet::Display;
//!
//! #[derive(Display)]
//! enum ParseError {
//!     /// unexpected end of input
//!     Eof,
//!     /// line {line}: expected {expected:?}
//!     Unexpected { line: usize, expected: char },
//!     /// bad number {0}
//!     Number(String),
//! }
//!
//! assert_eq!(ParseError::Eof.to_string(), "unexpected end of input");
//! let unexpected = ParseError::Unexpected { line: 3, expected: ';' };
//! assert_eq!(unexpected.to_string(), "line 3: expected ';'");
//! assert_eq!(ParseError::Number("1x".to_owned()).to_string(), "bad number 1x");
//! ```
//!
//! # Placeholders
//!
//! - `{name}` writes the named field `name`; `{0}`, `{1}`, ... write the
//!   fields of a tuple struct or tuple variant.
//! - Formatting options after the name stay in effect: `{name:?}`,
//!   `{0:>8}`, `{ratio:.2}`.
//! - `{{` writes a literal `{`, as in `format!`.
//! - A message holding any other `{`, such as `{}` or `{:?}`, is passed to
//!   `write!` as it is, without arguments, and the compiler reports the
//!   missing argument.
//!
//! # Doc comments
//!
//! Each `///` line is trimmed, a leading run of `*` is removed, and the lines
//! are joined with one space. A `/** */` block keeps its inner line breaks,
//! blank ones included:
//!
//! ```
//! use scrivet::Display;
//!
//! /// Could not read
//! /// the index
//! #[derive(Display)]
//! struct Lines;
//!
//! /**
//!  * first
//!  *
//!  * second
//!  */
//! #[derive(Display)]
//! struct Block;
//!
//! assert_eq!(Lines.to_string(), "Could not read the index");
//! assert_eq!(Block.to_string(), "first\n\nsecond");
//! ```
//!
//! A blank `///` line ends the derive with an error, so that a long
//! explanation below the first paragraph does not end up in the message:
//!
//! ```compile_fail
//! use scrivet::Display;
//!
//! /// The message.
//! ///
//! /// More documentation.
//! #[derive(Display)]
//! struct Paragraphs;
//! ```
//!
//! # Helper attributes
//!
//! - `#[scrivet("...")]` on the type or on a variant supplies the message in
//!   place of the doc comment, which is then not read. The text is used as
//!   written, placeholders included.
//! - `#[ignore_extra_doc_attributes]` on the type makes a blank doc line end
//!   the message instead of failing: only the lines above it are used.
//! - `#[prefix_enum_doc_attributes]` on an enum writes the enum's own message
//!   and `": "` before every variant's message. The enum then needs a message.
//!
//! ```
//! use scrivet::Display;
//!
//! /// Request failed
//! #[derive(Display)]
//! #[prefix_enum_doc_attributes]
//! enum RequestError {
//!     /// timed out after {0} s
//!     Timeout(u32),
//!     #[scrivet("status {code}")]
//!     Status { code: u16 },
//! }
//!
//! /// Disk full.
//! ///
//! /// Free some space and try again.
//! #[derive(Display)]
//! #[ignore_extra_doc_attributes]
//! struct DiskFull;
//!
//! assert_eq!(RequestError::Timeout(30).to_string(), "Request failed: timed out after 30 s");
//! assert_eq!(RequestError::Status { code: 503 }.to_string(), "Request failed: status 503");
//! assert_eq!(DiskFull.to_string(), "Disk full.");
//! ```
//!
//! # Generics
//!
//! Every type parameter that has no trait bound gets a `::core::fmt::Display`
//! bound in the implementation's where clause. A parameter with any trait
//! bound, inline or in a where clause, is left as written.
//!
//! ```
//! use scrivet::Display;
//!
//! /// {0} at {1}
//! #[derive(Display)]
//! struct Located<T, P: Copy + core::fmt::Display>(T, P);
//!
//! assert_eq!(Located("eof", 12).to_string(), "eof at 12");
//! ```
//!
//! # What it does not do
//!
//! - A struct without any message gets no implementation at all.
//! - Unions are rejected with "Unions are not supported".
//! - A `doc` attribute that is not a plain string, such as
//!   `#[doc = include_str!("...")]` or `#[doc(hidden)]`, ends the derive with
//!   "not implemented" when it is reached before the message ends.
//! - Attributes on fields are not read.
//! - Placeholders name fields only: no expressions, no extra format arguments.
//! - Bounds are added only for type parameters that have none; a bound that a
//!   field's type needs otherwise must be written by hand.
//!
//! ```compile_fail
//! use scrivet::Display;
//!
//! /// Bits
//! #[derive(Display)]
//! union Bits {
//!     int: u32,
//!     float: f32,
//! }
//! ```

mod bridge;

use proc_macro::TokenStream;

/// Implements `::core::fmt::Display` from doc comments or `#[scrivet("...")]`.
/// See the crate documentation.
#[proc_macro_derive(
    Display,
    attributes(ignore_extra_doc_attributes, prefix_enum_doc_attributes, scrivet)
)]
pub fn derive_error(input: TokenStream) -> TokenStream {
    bridge::derive(input)
}
