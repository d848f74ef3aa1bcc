
/// Unit
///
/// Details after a blank line
#[ignore_extra_doc_attributes]
struct Unit;
