#![no_std]

use scrivet::Display;

/// Read {1} bytes of {0:?}
#[derive(Display)]
pub struct Tuple(pub &'static str, pub usize);

/// Read {len} bytes
#[derive(Display)]
pub struct Named {
    pub len: usize,
}

/// Failure
#[derive(Display)]
#[prefix_enum_doc_attributes]
pub enum Failure<T> {
    /// code {0}
    Code(T),
    /// unknown
    Unknown,
}

#[derive(Display)]
pub enum Never {}

pub fn write_into(out: &mut dyn core::fmt::Write) -> core::fmt::Result {
    write!(out, "{}{}", Named { len: 1 }, Failure::Code(2u8))
}
