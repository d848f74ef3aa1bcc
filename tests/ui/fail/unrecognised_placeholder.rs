use scrivet::Display;

// `{}` abandons the rewriting: `{a}` stays a name for `format_args!` and the
// positional `{}` has no argument.
/// {a} and {}
#[derive(Display)]
struct Abandoned {
    a: u8,
}
// error: 1 positional argument in format string, but no arguments were given
