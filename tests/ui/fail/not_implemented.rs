use scrivet::Display;

#[derive(Display)]
#[doc(hidden)]
/// docs
struct HiddenFirst;
// panic: not implemented

#[derive(Display)]
#[ignore_extra_doc_attributes]
#[doc(hidden)]
/// docs
struct HiddenFirstWithIgnoreFlag;
// panic: not implemented

// Under the ignore flag the first doc attribute's form is still tested.
#[derive(Display)]
#[ignore_extra_doc_attributes]
#[doc(hidden)]
///
struct HiddenBeforeBlank;
// panic: not implemented

/// a
/// b
#[doc(hidden)]
#[derive(Display)]
struct HiddenAfterDocs;
// panic: not implemented

/// a
#[doc = concat!("b", "c")]
#[derive(Display)]
struct MacroValue;
// panic: not implemented
