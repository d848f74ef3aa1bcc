#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/syntax/error.hpp"
#include "platform/tokens/span.hpp"
#include "platform/tokens/token_stream.hpp"

// The source bytes one span handle covers: [begin, end) of LexedSource::text.
struct SourceRange {
  size_t begin = 0;
  size_t end = 0;
};

// Rust source lexed into the tokens the compiler hands a derive. Every token
// has its own span handle, 2, 3, ... in source order; a group's handle covers
// its delimiters and everything between them. Token text lives in the
// stream's arena.
struct LexedSource {
  // The source with CRLF line ends read as LF, as the compiler reads files.
  std::string text;
  scrivet::TokenStream tokens;
  // Indexed by span handle; entries 0 and 1 (call site, mixed site) cover
  // nothing.
  std::vector<SourceRange> spans;

  // The source text `span` covers; empty for the call-site and mixed-site
  // spans. Throws std::out_of_range for a handle this source never made.
  auto span_source(scrivet::SpanId span) const -> std::string_view;
  // The text from the start of the first span to the end of the last: what a
  // compile error with this range underlines. When either end is the call
  // site or mixed site, or the last span starts before the first, the first
  // span's text.
  auto range_source(scrivet::SpanRange range) const -> std::string_view;
};

// Lexes `source` as the compiler does for a derive's input: `///` and `/** */`
// become `# [doc = "..."]` (the text escaped as by `escape_debug`), `//!` and
// `/*! */` become `# ! [doc = "..."]`, all carrying the comment's span; other
// comments are dropped. A punctuation character is joint when another one
// follows directly; a lifetime's `'` is always joint. Throws
// std::runtime_error on input the compiler would not lex.
auto lex_rust(std::string_view source) -> LexedSource;

