
/** Parse error */
#[prefix_enum_doc_attributes]
enum Error<'a, T: ?Sized + 'a, const N: usize = 3> {
    /// at {line}:{col}
    At { line: usize, col: usize },
    #[scrivet("bad {0} {{literal}}")]
    Bad(&'a T),
    /// eof
    Eof = 1 << 2,
}
