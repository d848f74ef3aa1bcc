use scrivet::Display;

#[derive(Display)]
enum LaterUndocumented {
    /// documented
    A,
    B,
    C,
}
// error: missing doc comment @ 7:5-7:6

#[derive(Display)]
enum FirstUndocumented {
    A(u8),
    /// documented
    B,
}
// error: missing doc comment @ 14:5-14:10

#[derive(Display)]
enum LintAttribute {
    /// documented
    A,
    #[allow(unused)]
    B { x: u8 },
}
// error: missing doc comment @ 24:5-25:16

#[derive(Display)]
#[repr(u8)]
enum Discriminant {
    /// documented
    A = 1,
    B = 5,
}
// error: missing doc comment @ 34:5-34:10

/// prefix
#[derive(Display)]
#[prefix_enum_doc_attributes]
enum PrefixedPartly {
    /// documented
    A,
    B(u8, u8),
}
// error: missing doc comment @ 44:5-44:14
