/*
 * Times the token layer's basic operations: converting string literals to and from source form,
 * appending a token sequence, walking it with cursors, and quoting a template. Inputs are
 * generated and lexed before the timed loop, so only the operation itself counts. The sized
 * benchmarks report throughput and fit their times to a linear cost, while the quote benchmark has
 * one fixed input.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/quote/quote.hpp"
#include "platform/tokens/cursor.hpp"
#include "platform/tokens/string_literal.hpp"
#include "tests/support/rust_lexer.hpp"

namespace {

// A doc-comment message of about `length` bytes with escapes and
// placeholders, as the compiler writes it.
auto message_value(int64_t length) -> std::string {
  // Whole 40-byte pieces are added until `length` is reached, so the result can overshoot by up to
  // 39 bytes: 64 gives 80.
  std::string value;
  while (static_cast<int64_t>(value.size()) < length) value += "Failed to open \"{path}\"\n\tbecause {0:?}\\ ";
  return value;
}

void BM_StringLiteralValue(benchmark::State& state) {
  scrivet::String source = scrivet::string_literal_source(message_value(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(scrivet::string_literal_value(source));
  // Throughput counts the escaped source, which is the input here; the reverse benchmark counts
  // the unescaped value.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(source.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StringLiteralValue)->Range(64, 64 << 10)->Complexity(benchmark::oN);

void BM_StringLiteralSource(benchmark::State& state) {
  std::string value = message_value(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(scrivet::string_literal_source(value));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(value.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StringLiteralSource)->Range(64, 64 << 10)->Complexity(benchmark::oN);

// `struct S { f0: Vec<u8>, f1: Vec<u8>, ... }` with `fields` fields.
auto struct_source(int64_t fields) -> std::string {
  std::string source = "/// Message {f0}\nstruct S {";
  for (int64_t i = 0; i < fields; ++i) source += " f" + std::to_string(i) + ": Vec<u8>,";
  return source + " }";
}

// Copying a whole definition, as printing a parsed node back does.
void BM_AppendView(benchmark::State& state) {
  LexedSource lexed = lex_rust(struct_source(state.range(0)));
  for (auto _ : state) {
    // A new stream on each pass makes the append start from empty, so any growth of the output is
    // part of the cost.
    scrivet::TokenStream out;
    out.append(lexed.tokens);
    benchmark::DoNotOptimize(out.size());
  }
  state.SetItemsProcessed(state.iterations() * lexed.tokens.size());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AppendView)->Range(8, 4096)->Complexity(benchmark::oN);

// Walking every token tree of a definition, entering each group.
void BM_CursorWalk(benchmark::State& state) {
  LexedSource lexed = lex_rust(struct_source(state.range(0)));
  for (auto _ : state) {
    uint32_t seen = 0;
    // One cursor per open nesting level, with the innermost at `depth - 1`. The walk ends when the
    // outermost cursor is used up and `depth` falls to 0.
    scrivet::Cursor stack[8];
    int depth = 0;
    stack[depth++] = scrivet::Cursor(lexed.tokens);
    while (depth > 0) {
      scrivet::Cursor& cursor = stack[depth - 1];
      if (cursor.eof()) {
        --depth;
        continue;
      }
      // With all 8 slots in use a group is stepped over as one token tree, which keeps the push
      // below within the array.
      if (auto group = cursor.any_group(); group && depth < 8) {
        // The outer cursor moves past the group before the inside is pushed. In `struct S { ... }`
        // it already stands after the braces when the inner cursor reaches its end and is popped,
        // so the group is not entered twice.
        cursor = group->rest;
        stack[depth++] = group->inside;
      } else {
        // The end was ruled out above, so a token tree is there to read.
        cursor = cursor.token_tree()->rest;
      }
      ++seen;
    }
    benchmark::DoNotOptimize(seen);
  }
  state.SetItemsProcessed(state.iterations() * lexed.tokens.size());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CursorWalk)->Range(8, 4096)->Complexity(benchmark::oN);

// The implementation header and method signature of a generated impl.
void BM_QuoteImplHeader(benchmark::State& state) {
  LexedSource name = lex_rust("OpenError");
  for (auto _ : state) {
    scrivet::TokenStream out;
    scrivet::quote(out,
                   "impl ::core::fmt::Display for $ { fn fmt(&self, formatter: &mut ::core::fmt::Formatter) "
                   "-> ::core::fmt::Result { } }",
                   name.tokens);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_QuoteImplHeader);

}  // namespace
