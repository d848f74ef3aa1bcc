//! Derived types written with CRLF line endings.

use scrivet::Display;

/// first line
/// second {0}
#[derive(Display)]
pub struct Lines(pub u8);

/**
 * block
 *
 * end
 */
#[derive(Display)]
pub struct Block;

#[derive(Display)]
#[scrivet("over
ride")]
pub struct Override;
