
/// Failed to open {path}
#[derive(Display)]
pub struct OpenError<T> where T: Clone {
    path: T,
}
