use scrivet::Display;

// Every variant is read before undocumented variants are reported, so a
// failure in a later variant is the only diagnostic.
#[derive(Display)]
enum HiddenLater {
    A,
    #[doc(hidden)]
    B,
}
// panic: not implemented

#[derive(Display)]
enum MalformedLast {
    A,
    B,
    #[scrivet(1)]
    C,
}
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")

#[derive(Display)]
enum BlankAfterUndocumented {
    /// a
    A,
    B,
    /// c
    ///
    /// c
    C,
}
// panic: Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your type next to the derive
