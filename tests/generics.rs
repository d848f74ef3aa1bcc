//! Generic types: every type parameter without a trait bound gets a `Display`
//! bound, and the impl header repeats the generics as written.

#![allow(dead_code)]
// The impl header repeats `r#type`, outside the reach of the struct's own
// lint attributes.
#![allow(non_camel_case_types)]

use scrivet::Display;

fn check(cases: &[(&str, String, &str)]) {
    for (name, actual, expected) in cases {
        assert_eq!(actual, expected, "case `{name}`");
    }
}

/// {0}
#[derive(Display)]
struct Single<T>(T);

/// {0} {1}
#[derive(Display)]
struct Reversed<B, A>(B, A);

/// {0} {1}
#[derive(Display)]
struct Numbered<T2, T10>(T2, T10);

/// {0}
#[derive(Display)]
struct Defaulted<T = u8>(T);

/// {1}
#[derive(Display)]
struct PartlyBounded<T: Clone, U>(T, U);

/// {0}
#[derive(Display)]
struct WhereOnOther<T, U>(T, U)
where
    U: Clone;

/// {0}
#[derive(Display)]
struct BoundOnCompoundType<T>(T)
where
    Vec<T>: Clone;

/// {0}
#[derive(Display)]
struct EmptyPredicate<T>(T)
where
    T:;

/// {0}
#[derive(Display)]
struct TrailingSeparators<T, U,>(T, U)
where
    T: 'static +,
    U: Clone,;

/// {0}
#[derive(Display)]
struct EmptyWhere<T>(T)
where;

/// {0:?}
#[derive(Display)]
struct EmptyWhereBounded<T: std::fmt::Debug>(T)
where;

/// {1}
#[derive(Display)]
struct NestedDefaults<T: Clone = Vec<u8>, U = Option<Vec<u8>>>(T, U);

#[test]
fn unbounded_parameters_get_display() {
    check(&[
        ("integer", Single(5).to_string(), "5"),
        ("string", Single(String::from("s")).to_string(), "s"),
        ("two parameters", Reversed("b", 'a').to_string(), "b a"),
        ("numbered names", Numbered(2, 10).to_string(), "2 10"),
        ("default type", Defaulted(7u8).to_string(), "7"),
        ("other parameter bounded", PartlyBounded(vec![0u8], 3).to_string(), "3"),
        ("where clause on another parameter", WhereOnOther(1, vec![0u8]).to_string(), "1"),
        ("bound on a compound type", BoundOnCompoundType(4).to_string(), "4"),
        ("predicate without bounds", EmptyPredicate(6).to_string(), "6"),
        ("trailing separators", TrailingSeparators(8, vec![0u8]).to_string(), "8"),
        ("empty where clause", EmptyWhere(9).to_string(), "9"),
        ("empty where clause, bounded", EmptyWhereBounded(vec![1]).to_string(), "[1]"),
        ("nested defaults", NestedDefaults::<Vec<u8>, u8>(vec![], 1).to_string(), "1"),
    ]);
}

/// {0}
#[derive(Display)]
struct Outlives<'a, T>(&'a T)
where
    T: 'a;

/// {0} {1}
#[derive(Display)]
struct TwoOutlives<'a, 'b, T>(&'a T, &'b T)
where
    T: 'a,
    T: 'b;

/// {0}
#[derive(Display)]
struct InlineOutlives<'a, T: 'a>(&'a T);

/// {0} {1}
#[derive(Display)]
struct Lifetimes<'a, 'b: 'a>(&'a str, &'b str);

#[test]
fn lifetime_bounds_do_not_count() {
    check(&[
        ("where outlives", Outlives(&1).to_string(), "1"),
        ("two outlives predicates", TwoOutlives(&1, &2).to_string(), "1 2"),
        ("inline outlives", InlineOutlives(&3).to_string(), "3"),
        ("lifetimes only", Lifetimes("a", "b").to_string(), "a b"),
    ]);
}

/// unsized view
#[derive(Display)]
struct Unsized<'a, T: ?Sized>(&'a T);

/// unsized view
#[derive(Display)]
struct UnsizedWhere<'a, T>(&'a T)
where
    T: ?Sized;

/// {0}
#[derive(Display)]
struct UnsizedShown<'a, T: ?Sized + std::fmt::Display>(&'a T);

/// higher-ranked
#[derive(Display)]
struct HigherRanked<F>(F)
where
    F: for<'x> Fn(&'x u8) -> u8;

/// binder before the type
#[derive(Display)]
struct HigherRankedBinder<F>(F)
where
    for<'x> F: Fn(&'x u8) -> u8;

/// parenthesised bound
#[derive(Display)]
struct ParenthesisedBound<F>(F)
where
    F: (Fn(u8) -> u8);

/// {0}
#[derive(Display)]
struct ErrorBound<E: std::error::Error>(E);

#[test]
fn trait_bounds_count_and_add_nothing() {
    // `[u8]` and closures are not `Display`: these only implement it when
    // no bound was added for their parameter.
    let bytes: &[u8] = &[1, 2];
    check(&[
        ("relaxed inline", Unsized(bytes).to_string(), "unsized view"),
        ("relaxed in where clause", UnsizedWhere(bytes).to_string(), "unsized view"),
        ("relaxed with display", UnsizedShown("str").to_string(), "str"),
        ("higher-ranked bound", HigherRanked(|x: &u8| *x).to_string(), "higher-ranked"),
        (
            "higher-ranked predicate",
            HigherRankedBinder(|x: &u8| *x).to_string(),
            "binder before the type",
        ),
        ("parenthesised", ParenthesisedBound(|x: u8| x).to_string(), "parenthesised bound"),
        (
            "supertrait supplies display",
            ErrorBound(std::fmt::Error).to_string(),
            "an error occurred when formatting an argument",
        ),
    ]);
}

/// {0}
#[derive(Display)]
struct RawParameter<r#T>(r#T);

/// {0}
#[derive(Display)]
struct KeywordParameter<r#type>(r#type);

// The predicate names `T`, not `r#T`, so the raw parameter still receives
// its own bound.
/// {0}
#[derive(Display)]
struct RawParameterWithPlainPredicate<r#T>(T)
where
    T: Clone;

#[test]
fn raw_identifier_parameters() {
    check(&[
        ("raw parameter", RawParameter(1).to_string(), "1"),
        ("keyword parameter", KeywordParameter(2).to_string(), "2"),
        ("plain predicate", RawParameterWithPlainPredicate(3).to_string(), "3"),
    ]);
}

/// length {N}
#[derive(Display)]
struct ConstOnly<const N: usize>([u8; N]);

/// {0} of {N}
#[derive(Display)]
struct TypeAndConst<T, const N: usize>(T, [u8; N]);

/// {1} with {N}
#[derive(Display)]
struct DefaultsDropped<'a, T: Clone = u8, const N: usize = 3>(&'a [T; N], u8);

/// {N} {B} {C}
#[derive(Display)]
struct ConstDefaults<const N: usize = { 1 + 2 }, const B: bool = true, const C: char = 'x'>(
    [u8; N],
);

#[test]
fn const_parameters() {
    check(&[
        ("const only", ConstOnly([0; 2]).to_string(), "length 2"),
        ("type and const", TypeAndConst('x', [0; 1]).to_string(), "x of 1"),
        ("const defaults", ConstDefaults::<3>([0; 3]).to_string(), "3 true x"),
        ("defaults", DefaultsDropped::<'_>(&[0u8; 3], 9).to_string(), "9 with 3"),
    ]);
}
