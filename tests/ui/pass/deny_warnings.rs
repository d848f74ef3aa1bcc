//! A crate that denies warnings and still derives.

#![deny(warnings, unused_qualifications, missing_docs)]
#![forbid(unsafe_code)]

use scrivet::Display;

/// Unit {{done}}
#[derive(Display)]
pub struct Unit;

/// Pair {0}
#[derive(Display)]
pub struct Pair<T>(pub T, pub u8);

/// Field {formatter}
#[derive(Display)]
pub struct Formatter {
    /// Shares its name with the method's parameter.
    pub formatter: u8,
    /// Not mentioned by the message.
    pub other: u8,
}

/// Borrowed {{view}}
#[derive(Display)]
#[ignore_extra_doc_attributes]
pub struct Ignored<'a, T: ?Sized>(pub &'a T);

/// Error
#[derive(Display)]
#[prefix_enum_doc_attributes]
pub enum Error<E> {
    /// io {0}
    Io(E),
    /// parse at {line}
    Parse {
        /// Line of the fault.
        line: usize,
        /// Not mentioned by the message.
        column: usize,
    },
    /// unit
    Unit,
}

/// Never constructed.
#[derive(Display)]
pub enum Never {}
