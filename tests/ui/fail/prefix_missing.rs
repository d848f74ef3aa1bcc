use scrivet::Display;

#[derive(Display)]
#[prefix_enum_doc_attributes]
enum Documented {
    /// a
    A,
}
// panic: Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the attribute or add a doc comment to the enum itself.

// The enum's message is read before the first variant's attributes.
#[derive(Display)]
#[prefix_enum_doc_attributes]
enum FirstMalformed {
    #[scrivet(1)]
    A,
    /// b
    B,
}
// panic: Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the attribute or add a doc comment to the enum itself.

#[derive(Display)]
#[prefix_enum_doc_attributes]
enum FirstBlank {
    ///
    A,
}
// panic: Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the attribute or add a doc comment to the enum itself.

#[derive(Display)]
#[prefix_enum_doc_attributes]
#[allow(dead_code)]
enum NoVariantDocumented {
    A,
    B,
}
// panic: Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the attribute or add a doc comment to the enum itself.
