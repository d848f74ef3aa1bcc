//! A union cannot derive `Display`; the error covers the whole definition,
//! from its first attribute to its closing brace.

use scrivet::Display;

/// The bits of a number.
#[derive(Display)]
#[repr(C)]
pub union Bits {
    int: u32,
    float: f32,
}
// error: Unions are not supported @ 6:1-12:2
