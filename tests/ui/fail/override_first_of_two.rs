use scrivet::Display;

// Only the first override attribute is parsed; the doc comment is not read.
/// docs
#[derive(Display)]
#[scrivet(1)]
#[scrivet("well formed")]
struct FirstMalformed;
// panic: #[scrivet("foo")] must contain string arguments: Error("expected string literal")
