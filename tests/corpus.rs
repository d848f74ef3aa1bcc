//! Hard but valid definitions: every construct of a struct, enum or union
//! definition that the parser must read, each deriving a working `Display`.

#![allow(dead_code, non_camel_case_types, unused_parens, unused_braces, clippy::all)]

use core::fmt;
use core::marker::PhantomData;
use scrivet::Display;

fn check(cases: &[(&str, String, &str)]) {
    for (name, actual, expected) in cases {
        assert_eq!(actual, expected, "case `{name}`");
    }
}

pub trait Tr {
    type X;
    const C: u8;
}
impl Tr for u8 {
    type X = u16;
    const C: u8 = 7;
}

macro_rules! ty_of {
    () => {
        u8
    };
}

const fn seven<A, B>() -> isize {
    7
}

// Generics with bounds, defaults and const parameters.

/// {0}
#[derive(Display)]
struct Defaults<'a, T: fmt::Display + 'a = u8, const N: usize = 3>(&'a T);

/// {0} {1}
#[derive(Display)]
struct ConstDefaults<const A: i8 = -1, const B: usize = { 2 + 1 }, const C: bool = true>(i8, usize);

/// {a}
#[derive(Display)]
struct LifetimeBounds<'a: 'b + 'c, 'b, 'c, T: ?Sized + fmt::Display + 'a> {
    a: &'a T,
    b: PhantomData<(&'b (), &'c ())>,
}

/// {0}
#[derive(Display)]
struct Unbounded<T>(T);

/// {0}
#[derive(Display)]
struct TrailingParams<T, U,>(T, PhantomData<U>,);

/// {0}
#[derive(Display)]
struct InlineAndWhere<T: Clone, U>(T, U)
where
    T: fmt::Display,
    U: Copy,;

/// {0}
#[derive(Display)]
struct WhereTrailingPlus<T>(T)
where
    T: fmt::Display + Clone +;

/// {0}
#[derive(Display)]
struct EmptyBounds<T:>(T)
where
    T:;

/// {0}
#[derive(Display)]
struct Hrtb<F, T>(T, F)
where
    F: for<'x> Fn(&'x u8) -> bool,
    for<'y> &'y T: fmt::Display;

/// {0}
#[derive(Display)]
struct ParenBounds<T: (fmt::Display) + (?Sized)>(Box<T>);

/// {0}
#[derive(Display)]
struct SizedBehindRef<'a, T: ?Sized + fmt::Display>(&'a T);

/// {0}
#[derive(Display)]
struct SizedInWhere<T>(Box<T>)
where
    T: ?Sized + fmt::Display;

/// {0}
#[derive(Display)]
struct FnBound<F: Fn(&u8) -> bool>(u8, F);

/// {0}
#[derive(Display)]
struct ParamAttrs<#[cfg(all())] 'a, #[allow(unused)] T: fmt::Display, #[cfg(all())] const N: usize>(&'a T);

/// {0}
#[derive(Display)]
struct LifetimePredicates<'a, 'b>(&'a str, &'b str)
where
    'a: 'b,
    'b:;

/// {0}
#[derive(Display)]
struct QualifiedPredicate<T: Tr>(u8, T::X)
where
    <T as Tr>::X: Clone;

/// {value}
#[derive(Display)]
struct ComplexPredicates<T>
where
    Vec<T>: Clone,
    T: fmt::Display,
{
    value: T,
}

/// {0}
#[derive(Display)]
struct AssocBindings<I: Iterator<Item = u8> + Clone, J: IntoIterator<Item: Clone>>(u8, I, J);

// Attributes on types, fields and variants.

/// Documented
/// over lines
#[derive(Display)]
#[allow(dead_code)]
#[cfg_attr(all(), allow(unused))]
struct Attributes {
    #[allow(dead_code)]
    a: u8,
    #[cfg(all())]
    b: u8,
}

/** block {0} */
#[derive(Display)]
struct BlockDoc(u8);

#[doc = "from attribute {0}"]
#[derive(Display)]
struct DocAttr(u8);

#[derive(Display)]
#[scrivet("override {x}")]
struct Override {
    x: u8,
}

#[derive(Display)]
#[scrivet["brackets {0}"]]
struct OverrideBrackets(u8);

// Raw identifiers and visibility.

/// raw
#[derive(Display)]
struct r#enum {
    r#type: u8,
}

mod inner {
    use scrivet::Display;

    /// {0}
    #[derive(Display)]
    pub struct PubTuple(pub u8, pub(crate) u8, pub(self) u8, pub(super) u8, pub(in crate::inner) u8);

    /// {a} {b}
    #[derive(Display)]
    pub(super) struct Restricted {
        pub(in crate::inner) a: u8,
        pub(crate) b: u8,
    }

    /// {0:?}
    #[derive(Display)]
    pub(crate) struct PubTupleType(pub (u8, u16));

    pub fn pub_tuple() -> PubTuple {
        PubTuple(6, 0, 0, 0, 0)
    }

    pub fn restricted() -> Restricted {
        Restricted { a: 1, b: 2 }
    }
}

// Field types of every kind.

/// {a}
#[derive(Display)]
struct Pointers<'a> {
    a: u8,
    b: *const u8,
    c: *mut &'a mut [u8],
    d: &'a &'a &'a u8,
}

/// {0}
#[derive(Display)]
struct Arrays<const N: usize>(u8, [u8; N], [[u8; 2]; { 1 + 1 }], [u8; core::mem::size_of::<ty_of!()>()], [u8; <u8 as Tr>::C as usize]);

/// {0}
#[derive(Display)]
struct Tuples(u8, (), (u8,), (u8, (u16, u32)), ((u8)));

/// {0}
#[derive(Display)]
struct FnPointers(
    u8,
    fn(u8) -> u8,
    Option<unsafe extern "C" fn(a: u8, _: u16, ...) -> u8>,
    for<'a> fn(&'a u8) -> &'a u8,
    extern "C" fn(),
);

/// {0}
#[derive(Display)]
struct Objects<'a>(
    u8,
    Box<dyn Fn() -> u8 + Send + 'a>,
    &'a (dyn fmt::Debug + Sync),
    Box<dyn for<'x> Fn(&'x u8) -> &'x u8>,
);

/// {0}
#[derive(Display)]
struct Never(u8, PhantomData<fn() -> !>);

/// {0}
#[derive(Display)]
struct Qualified<T: Iterator>(u8, <T as Iterator>::Item, <u8 as Tr>::X, PhantomData<<T>::Item>);

/// {0}
#[derive(Display)]
struct MacroTypes(ty_of!(), ty_of![], ty_of! {});

/// {0}
#[derive(Display)]
struct Paths(::core::primitive::u8, core::option::Option<u8>, Vec::<u8>, self::Never);

/// {0}
#[derive(Display)]
struct NestedGenerics(u8, Vec<Vec<Vec<u8>>>, Option<Result<Vec<u8>, Box<dyn fmt::Debug>>>);

/// {0}
#[derive(Display)]
struct ConstArgs<const N: usize>(u8, [u8; N], PhantomData<Arrays<3>>, PhantomData<Arrays<{ 1 + 2 }>>);

/// {0}
#[derive(Display)]
struct Unsized(u8, [u8]);

/// {0}
#[derive(Display)]
struct UnsizedDyn(u8, dyn fmt::Debug);

/// unit
#[derive(Display)]
struct Unit;

/// unit with generics
#[derive(Display)]
struct UnitWhere<const N: usize>
where
    [u8; N]: Copy;

/// braces
#[derive(Display)]
struct EmptyBraces {}

/// parens
#[derive(Display)]
struct EmptyParens();

// Types forwarded through `macro_rules!` arrive in invisible groups.

macro_rules! forward {
    ($name:ident, $t:ty, $e:expr, $l:lifetime, $p:path) => {
        /// {0} {2}
        #[derive(Display)]
        struct $name<$l, T: $p>(&$l $t, [u8; $e], T);
    };
}
forward!(Forwarded, str, 2 + 1, 'a, fmt::Display);

macro_rules! forward_dyn {
    ($t:ty) => {
        /// {0}
        #[derive(Display)]
        struct ForwardedDyn<'a>(u8, &'a $t, Box<$t>)
        where
            $t: 'a;
    };
}
forward_dyn!(dyn fmt::Debug + Send);

macro_rules! forward_enum {
    ($e:expr, $t:ty) => {
        /// first
        #[derive(Display)]
        #[repr(u8)]
        enum ForwardedEnum {
            /// a
            A = $e,
            /// b {0:?}
            B($t) = 9,
        }
    };
}
forward_enum!(1 + 2, Vec<(u8, u16)>);

// Enums: variants of every shape and discriminants of every kind.

#[derive(Display)]
enum Shapes<T> {
    /// unit
    Unit,
    /// tuple {0}
    Tuple(T, u8,),
    /// named {x}
    Named { x: T, },
    /// empty braces
    EmptyBraces {},
    /// empty parens
    EmptyParens(),
}

#[derive(Display)]
#[repr(isize)]
enum Discriminants {
    /// literal
    A = 1,
    /// cast with generics
    B = 2 as isize,
    /// turbofish
    C = seven::<u8, u16>() + 1,
    /// block
    D = { let x = 3; x * 3 },
    /// shifts
    E = (1 << 4) + (64 >> 1),
    /// comparison
    F = (1 < 2) as isize + 100,
    /// closure in a const block
    G = { const fn f() -> isize { let _g = |a: isize, b: isize| a + b; 0 } f() + 200 },
    /// qualified path
    H = <u8 as Tr>::C as isize + 300,
    /// if and match
    I = if 1 < 2 { 400 } else { match 3 { 3 => 401, _ => 402 } },
    /// negative
    J = -1,
    /// method call and indexing
    K = [500, 501][1] + "ab".len() as isize,
}

#[derive(Display)]
#[repr(u8)]
enum CastGenerics {
    /// a
    A = 1 as u8,
    /// b
    B = (2 as u8),
}

#[derive(Display)]
#[prefix_enum_doc_attributes]
/// Prefix
enum Prefixed<'a, T: ?Sized + fmt::Display>
where
    T: 'a,
{
    /// first {0}
    First(&'a T),
    /// second
    Second { r#type: u8 },
}

#[derive(Display)]
enum r#match {
    /// {0}
    r#fn(u8),
}

#[derive(Display)]
enum Attributed {
    /// a
    #[allow(dead_code)]
    A {
        #[allow(unused)]
        x: u8,
    },
    #[cfg(all())]
    /// b
    B,
}

#[derive(Display)]
enum WithGenerics<'a, T: 'a, const N: usize>
where
    T: Clone + fmt::Display,
{
    /// {0}
    A(&'a T),
    /// array
    B([u8; N]),
}

#[derive(Display)]
enum Empty {}

const DEFAULT_N: usize = 4;

/// {0}
#[derive(Display)]
struct PathDefault<const N: usize = DEFAULT_N>(usize);

/// {0}
#[derive(Display)]
struct RawParam<r#T>(r#T);

/// {0}
#[derive(Display)]
#[repr(C)]
#[must_use]
struct Callback<'a>(u8, Option<&'a dyn Fn(&str) -> String>, Option<&'static (dyn Fn() + Sync)>);

/// {0}
#[derive(Display)]
struct TupleWhereHrtb<F>(u8, F)
where
    for<'a> F: Fn(&'a str) -> &'a str,;

#[derive(Display)]
#[repr(isize)]
enum TurbofishCast {
    /// generic call
    A = seven::<Vec<u8>, (u8, u16)>() as isize,
    /// nested casts
    B = (1 as u8 as isize) << (2 as usize),
}

/// {x}
#[derive(Display)]
pub(crate) struct Everything<'a, 'b: 'a, T: ?Sized + fmt::Debug + 'b, U = (), const N: usize = 1>
where
    T: fmt::Display,
    U: Default + 'static,
    [u8; N]: Sized,
{
    x: &'a T,
    y: PhantomData<(&'b (), U)>,
}

// Unions are rejected by the derive, so they do not appear here.

#[test]
fn generics() {
    check(&[
        ("defaults", Defaults::<u8, 3>(&5).to_string(), "5"),
        ("const_defaults", ConstDefaults::<-1, 3, true>(-1, 3).to_string(), "-1 3"),
        (
            "lifetime_bounds",
            LifetimeBounds::<str> { a: "s", b: PhantomData }.to_string(),
            "s",
        ),
        ("unbounded", Unbounded("u").to_string(), "u"),
        ("trailing_params", TrailingParams::<u8, u8>(1, PhantomData).to_string(), "1"),
        ("inline_and_where", InlineAndWhere(2, 3).to_string(), "2"),
        ("where_trailing_plus", WhereTrailingPlus(4).to_string(), "4"),
        ("empty_bounds", EmptyBounds(5).to_string(), "5"),
        ("hrtb", Hrtb(6, |_: &u8| true).to_string(), "6"),
        ("paren_bounds", ParenBounds::<str>(Box::from("p")).to_string(), "p"),
        ("sized_behind_ref", SizedBehindRef::<str>("q").to_string(), "q"),
        ("sized_in_where", SizedInWhere::<str>(Box::from("r")).to_string(), "r"),
        ("fn_bound", FnBound(7, |_: &u8| false).to_string(), "7"),
        ("param_attrs", ParamAttrs::<u8, 1>(&8).to_string(), "8"),
        ("lifetime_predicates", LifetimePredicates("a", "b").to_string(), "a"),
        ("qualified_predicate", QualifiedPredicate::<u8>(9, 10).to_string(), "9"),
        ("complex_predicates", ComplexPredicates { value: 11 }.to_string(), "11"),
        (
            "assoc_bindings",
            AssocBindings(12, [1u8].into_iter(), vec![1u8]).to_string(),
            "12",
        ),
    ]);
}

#[test]
fn attributes_and_names() {
    check(&[
        ("attributes", Attributes { a: 0, b: 0 }.to_string(), "Documented over lines"),
        ("block_doc", BlockDoc(1).to_string(), "block 1"),
        ("doc_attr", DocAttr(2).to_string(), "from attribute 2"),
        ("override", Override { x: 3 }.to_string(), "override 3"),
        ("override_brackets", OverrideBrackets(4).to_string(), "brackets 4"),
        ("raw", r#enum { r#type: 5 }.to_string(), "raw"),
        ("pub_tuple", inner::pub_tuple().to_string(), "6"),
        ("restricted", inner::restricted().to_string(), "1 2"),
        ("pub_tuple_type", inner::PubTupleType((7, 8)).to_string(), "(7, 8)"),
    ]);
}

#[test]
fn field_types() {
    let x = 1u8;
    let r = &&x;
    extern "C" fn unit() {}
    check(&[
        (
            "pointers",
            Pointers { a: 1, b: core::ptr::null(), c: core::ptr::null_mut(), d: &r }.to_string(),
            "1",
        ),
        ("arrays", Arrays::<2>(2, [0; 2], [[0; 2]; 2], [0; 1], [0; 7]).to_string(), "2"),
        ("tuples", Tuples(3, (), (0,), (0, (0, 0)), 0).to_string(), "3"),
        (
            "fn_pointers",
            FnPointers(4, |a| a, None, |a| a, unit).to_string(),
            "4",
        ),
        (
            "objects",
            Objects(5, Box::new(|| 0), &0u8, Box::new(|a: &u8| a)).to_string(),
            "5",
        ),
        ("never", Never(6, PhantomData).to_string(), "6"),
        (
            "qualified",
            Qualified::<core::iter::Once<u8>>(7, 0, 0, PhantomData).to_string(),
            "7",
        ),
        ("macro_types", MacroTypes(8, 0, 0).to_string(), "8"),
        ("paths", Paths(9, None, Vec::new(), Never(0, PhantomData)).to_string(), "9"),
        ("nested_generics", NestedGenerics(10, Vec::new(), None).to_string(), "10"),
        ("const_args", ConstArgs::<1>(11, [0], PhantomData, PhantomData).to_string(), "11"),
        ("unit", Unit.to_string(), "unit"),
        ("unit_where", UnitWhere::<1>.to_string(), "unit with generics"),
        ("empty_braces", EmptyBraces {}.to_string(), "braces"),
        ("empty_parens", EmptyParens().to_string(), "parens"),
    ]);
    fn unsized_is_display<T: fmt::Display + ?Sized>() {}
    unsized_is_display::<Unsized>();
    unsized_is_display::<UnsizedDyn>();
}

#[test]
fn forwarded_through_macros() {
    check(&[
        ("forwarded", Forwarded::<u8>("s", [0; 3], 1).to_string(), "s 1"),
        (
            "forwarded_dyn",
            ForwardedDyn(2, &0u8, Box::new(0u8)).to_string(),
            "2",
        ),
        ("forwarded_enum_a", ForwardedEnum::A.to_string(), "a"),
        ("forwarded_enum_b", ForwardedEnum::B(vec![(1, 2)]).to_string(), "b [(1, 2)]"),
    ]);
}

#[test]
fn more_forms() {
    fn pass(s: &str) -> &str {
        s
    }
    check(&[
        ("path_default", PathDefault::<4>(1).to_string(), "1"),
        ("raw_param", RawParam(2).to_string(), "2"),
        ("callback", Callback(3, None, None).to_string(), "3"),
        ("tuple_where_hrtb", TupleWhereHrtb(4, pass).to_string(), "4"),
        ("turbofish_cast", TurbofishCast::A.to_string(), "generic call"),
        ("nested_casts", TurbofishCast::B.to_string(), "nested casts"),
        (
            "everything",
            Everything::<str, (), 1> { x: "e", y: PhantomData }.to_string(),
            "e",
        ),
    ]);
    assert_eq!(TurbofishCast::B as isize, 4);
}

#[test]
fn enums() {
    check(&[
        ("unit", Shapes::<u8>::Unit.to_string(), "unit"),
        ("tuple", Shapes::Tuple(1, 2).to_string(), "tuple 1"),
        ("named", Shapes::Named { x: 3 }.to_string(), "named 3"),
        ("empty_braces", Shapes::<u8>::EmptyBraces {}.to_string(), "empty braces"),
        ("empty_parens", Shapes::<u8>::EmptyParens().to_string(), "empty parens"),
        ("literal", Discriminants::A.to_string(), "literal"),
        ("cast", Discriminants::B.to_string(), "cast with generics"),
        ("turbofish", Discriminants::C.to_string(), "turbofish"),
        ("closure", Discriminants::G.to_string(), "closure in a const block"),
        ("indexing", Discriminants::K.to_string(), "method call and indexing"),
        ("cast_generics", CastGenerics::B.to_string(), "b"),
        ("prefixed_first", Prefixed::<str>::First("x").to_string(), "Prefix: first x"),
        (
            "prefixed_second",
            {
                let value: Prefixed<'_, str> = Prefixed::Second { r#type: 4 };
                value.to_string()
            },
            "Prefix: second",
        ),
        ("raw_names", r#match::r#fn(5).to_string(), "5"),
        ("attributed", Attributed::A { x: 0 }.to_string(), "a"),
        ("attributed_cfg", Attributed::B.to_string(), "b"),
        ("with_generics", WithGenerics::<u8, 2>::A(&6).to_string(), "6"),
        ("with_generics_array", WithGenerics::<u8, 2>::B([0; 2]).to_string(), "array"),
    ]);
    assert_eq!(Discriminants::C as isize, 8);
    assert_eq!(Discriminants::D as isize, 9);
    assert_eq!(Discriminants::E as isize, 48);
    assert_eq!(Discriminants::F as isize, 101);
    assert_eq!(Discriminants::G as isize, 200);
    assert_eq!(Discriminants::H as isize, 307);
    assert_eq!(Discriminants::I as isize, 400);
    assert_eq!(Discriminants::K as isize, 503);
    fn empty_is_display<T: fmt::Display>() {}
    empty_is_display::<Empty>();
}
