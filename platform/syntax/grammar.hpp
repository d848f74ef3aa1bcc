#pragma once

#include "platform/syntax/attr.hpp"
#include "platform/syntax/data.hpp"
#include "platform/syntax/generics.hpp"
#include "platform/syntax/parse_stream.hpp"
#include "platform/syntax/path.hpp"
#include "platform/syntax/ty.hpp"

namespace scrivet {

// The parse functions that one grammar area lends another. Each reads from
// the stream's position and leaves it after what it read; a null output only
// checks and skips.

enum class PathStyle : uint8_t {
  // Segments may carry `<...>`, `::<...>` and `(...) -> T` arguments.
  Type,
  // Segments may carry `<...>` and `::<...>` arguments only, so that a
  // following group stays outside the path.
  Attribute,
};

// path.cpp
auto parse_path(ParseStream& input, PathStyle style, Path* out) -> Status;
// `<...>` after a path segment: lifetimes, types, const arguments,
// associated type bindings and constraints.
auto parse_angle_arguments(ParseStream& input) -> Status;
// "expected `,` or `>`", where a list in angle brackets goes on.
auto comma_or_gt_error(const ParseStream& input) -> SyntaxError;

// ty.cpp
// `allow_plus`: whether a `+` after the type continues it with bounds.
auto parse_type(ParseStream& input, bool allow_plus, Type* out) -> Status;
// `for<'a, 'b>`.
auto parse_bound_lifetimes(ParseStream& input) -> Status;
// `-> Type`, when the stream is at `->`.
auto parse_return_type(ParseStream& input) -> Status;
// `<T as Trait>` or `<T>` starting a qualified path, from `<` to `>`.
auto parse_qself(ParseStream& input) -> Status;

// generics.cpp
// Bounds separated by `+`, possibly none and possibly ending with `+`.
auto parse_bounds(ParseStream& input, Bounds* out) -> Status;
// One bound, and which kind it is.
auto parse_bound(ParseStream& input, BoundKind* kind) -> Status;
auto parse_generics(ParseStream& input, Generics& out) -> Status;
// A where clause, when the stream is at `where`.
auto parse_where_clause(ParseStream& input, Optional<WhereClause>& out) -> Status;

// attr.cpp
auto parse_outer_attrs(ParseStream& input, Attributes* out) -> Status;

// expr.cpp
// An expression, up to a `,` outside any of its groups or the scope's end.
auto scan_expr(ParseStream& input) -> Status;
// A const generic argument or default: a literal, `-` and a literal, a
// block or a path.
auto parse_const_argument(ParseStream& input) -> Status;

// data.cpp
auto parse_visibility(ParseStream& input) -> Status;
// Braced, parenthesized or unit fields.
auto parse_fields(ParseStream& input, Fields& fields) -> Status;
// The variants inside an enum's braces.
auto parse_variants(ParseStream& input, DataEnum& data) -> Status;

// Copies a single-character punctuation token standing alone, so nothing
// appended later joins onto it.
inline void emit_alone(TokenStream& out, Token token) {
  if (token.kind == TokenKind::Punct) token.spacing = Spacing::Alone;
  out.push_interned(token);
}

}  // namespace scrivet
