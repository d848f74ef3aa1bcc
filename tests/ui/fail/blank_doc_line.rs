//! A blank `///` line ends the derive unless `#[ignore_extra_doc_attributes]`
//! is given.

use scrivet::Display;

/// The first paragraph.
///
/// The second paragraph.
#[derive(Display)]
pub struct Paragraphs {
    pub field: u8,
}
// panic: Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your type next to the derive
