#pragma once

#include <cstddef>

#include "platform/base/optional.hpp"
#include "platform/base/string_view.hpp"
#include "platform/tokens/token_stream.hpp"

namespace scrivet {

// The template facility. A template is written as the Rust it emits:
//
//   quote(out, "impl $ ::core::fmt::Display for $ $ $ { $ }",
//         impl_generics, name, ty_generics, where_clause, body);
//
// - identifiers, punctuation and `(`, `[`, `{` groups are created with the
//   call-site span (or the span given to quote_spanned);
// - `::`, `->` and `=>` are joined pairs; every other punctuation stands alone;
// - `"..."` is a string literal from its source text;
// - each `$` is a hole, filled in order by `to_tokens(out, arg)`, which appends
//   the argument with its own spans. An empty optional appends nothing.
template <class... Args>
void quote(TokenStream& out, StringView tmpl, const Args&... args);
template <class... Args>
void quote_spanned(TokenStream& out, SpanId span, StringView tmpl, const Args&... args);

void to_tokens(TokenStream& out, const Token& token);
void to_tokens(TokenStream& out, const TokenView& view);
void to_tokens(TokenStream& out, const TokenStream& stream);
template <class T>
void to_tokens(TokenStream& out, const Optional<T>& value) {
  if (value) to_tokens(out, *value);
}

// One argument of a template, type-erased so that the template walk is
// compiled once.
struct QuoteHole {
  const void* value;
  void (*emit)(TokenStream& out, const void* value);
};

void quote_holes(TokenStream& out, SpanId span, StringView tmpl, const QuoteHole* holes,
                 size_t hole_count);

template <class... Args>
void quote_spanned(TokenStream& out, SpanId span, StringView tmpl, const Args&... args) {
  const QuoteHole holes[] = {
      QuoteHole{&args,
                [](TokenStream& o, const void* v) { to_tokens(o, *static_cast<const Args*>(v)); }}...,
      QuoteHole{nullptr, nullptr}};
  quote_holes(out, span, tmpl, holes, sizeof...(Args));
}

template <class... Args>
void quote(TokenStream& out, StringView tmpl, const Args&... args) {
  quote_spanned(out, SpanId::call_site(), tmpl, args...);
}

}  // namespace scrivet
