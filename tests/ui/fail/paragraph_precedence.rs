use scrivet::Display;

// The blank line ends the reading before `#[doc(hidden)]` is examined.
/// a
///
#[doc(hidden)]
#[derive(Display)]
struct BlankBeforeHidden;
// panic: Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your type next to the derive

/// a
/** */
#[derive(Display)]
struct BlankBlock;
// panic: Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your type next to the derive

/// ***
#[derive(Display)]
struct AsterisksOnly;
// panic: Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your type next to the derive

#[doc = "\u{a0}\r\n\u{3000}*\u{2003}\n"]
#[derive(Display)]
struct UnicodeWhiteSpaceOnly;
// panic: Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your type next to the derive

// Marker attributes count only on the type itself.
#[derive(Display)]
enum MarkerOnVariant {
    /// a
    ///
    /// b
    #[ignore_extra_doc_attributes]
    V,
}
// panic: Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your type next to the derive

/// a
///
/// b
#[derive(Display)]
struct MarkerOnField {
    #[ignore_extra_doc_attributes]
    x: u8,
}
// panic: Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your type next to the derive
