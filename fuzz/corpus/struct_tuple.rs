
/// Value {0} out of range {1:?}
struct Range(u32, (u8, u8));
