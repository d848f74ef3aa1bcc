use scrivet::Display;

// Under the prefix flag the enum's own attributes fail before the first
// variant's are read.
/// enum
///
/// blank above
#[derive(Display)]
#[prefix_enum_doc_attributes]
enum EnumBlank {
    #[scrivet(1)]
    A,
}
// panic: Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your type next to the derive

#[derive(Display)]
#[prefix_enum_doc_attributes]
#[scrivet(x)]
enum EnumOverride {
    ///
    A,
}
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")

#[derive(Display)]
#[prefix_enum_doc_attributes]
#[doc(hidden)]
/// enum
enum EnumHidden {
    #[scrivet]
    A,
}
// panic: not implemented
