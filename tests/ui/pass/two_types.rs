use scrivet::Display;

pub mod inner {
    use scrivet::Display;

    /// first
    #[derive(Display)]
    pub struct First;

    /// second {0}
    #[derive(Display)]
    pub enum Second {
        /// second {0}
        V(u8),
    }

    #[derive(Display)]
    pub struct NoMessage;
}

/// outer
#[derive(Display)]
pub struct Outer;

pub fn both() -> String {
    format!("{}{}{}", inner::First, inner::Second::V(1), Outer)
}
