use scrivet::Display;

/// The enum's own docs are not a variant's message
#[derive(Display)]
#[allow(dead_code)]
enum Undocumented {
    A,
    #[allow(unused)]
    B(u8),
}
// error: Missing doc comments @ 3:1-10:2

#[derive(Display)]
enum Single {
    Only,
}
// error: Missing doc comments @ 14:1-16:2

/// prefix
#[derive(Display)]
#[prefix_enum_doc_attributes]
pub enum Prefixed<T> {
    A(T),
}
// error: Missing doc comments @ 19:1-24:2
