//! A struct without any message gets no implementation: the hand-written
//! ones below would conflict with a derived one.

use core::fmt;
use scrivet::Display;

#[derive(Display)]
pub struct Unit;

#[derive(Display)]
pub struct Tuple(pub u8, pub u16);

#[derive(Display)]
pub struct Named {
    /// A field's doc comment is not a message.
    pub field: u8,
}

#[derive(Display)]
#[ignore_extra_doc_attributes]
pub struct Generic<T>(pub T);

impl fmt::Display for Unit {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        formatter.write_str("unit")
    }
}

impl fmt::Display for Tuple {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        write!(formatter, "{} {}", self.0, self.1)
    }
}

impl fmt::Display for Named {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        write!(formatter, "{}", self.field)
    }
}

impl<T> fmt::Display for Generic<T> {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        formatter.write_str("generic")
    }
}
