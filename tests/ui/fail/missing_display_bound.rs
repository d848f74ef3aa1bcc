use scrivet::Display;

// A parameter with a trait bound gets no `Display` bound of its own.
/// {0}
#[derive(Display)]
struct Cloned<T: Clone>(T);
// error: `T` doesn't implement `std::fmt::Display`

/// {0}
#[derive(Display)]
struct Copied<T>(T)
where
    T: Copy;
// error: `T` doesn't implement `std::fmt::Display`
