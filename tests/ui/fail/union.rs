//! A union cannot derive `Display`; the error covers the whole definition,
//! from its first attribute (else its visibility, else its keyword) to its
//! closing brace, and no message attribute is read first.

use scrivet::Display;

/// The bits of a number.
#[derive(Display)]
#[repr(C)]
pub union Bits {
    int: u32,
    float: f32,
}
// error: Unions are not supported @ 7:1-13:2

#[derive(Display)]
pub union Visible {
    int: u32,
}
// error: Unions are not supported @ 17:1-19:2

#[derive(Display)]
union Generic<T: Copy> where T: Clone {
    value: T,
}
// error: Unions are not supported @ 23:1-25:2

#[derive(Display)]
#[scrivet(malformed)]
union Malformed {
    int: u32,
}
// error: Unions are not supported @ 29:1-32:2
