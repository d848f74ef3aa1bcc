/*
 * Times the derive engine on Rust source that is lexed before the timed loop, so lexing is not
 * measured. One benchmark runs a fixed struct, and two run generated enums, either through the
 * whole call or through generation from a single parse. The enum sizes double from 625 to 10000
 * and the times are fitted to a linear cost.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/syntax/derive.hpp"
#include "src/expand.hpp"
#include "src/lib.hpp"
#include "tests/support/rust_lexer.hpp"

namespace {

// `enum E { /// Variant {0} failed\n V0(u32), ... }`.
auto enum_definition(int variants) -> std::string {
  std::string source = "enum E {\n";
  for (int i = 0; i < variants; ++i) {
    // Each variant adds the same text but for its number, so the input grows in step with
    // `variants`, which is the N of the fit.
    source += "    /// Variant {0} failed\n    V" + std::to_string(i) + "(u32),\n";
  }
  source += "}";
  return source;
}

// The whole engine call: parsing, generation, output tokens.
void BM_DeriveStruct(benchmark::State& state) {
  LexedSource lexed = lex_rust("/// Failed to open {path}: {reason}\nstruct OpenError { path: String, reason: u32 }");
  for (auto _ : state) {
    // `out` is built and destroyed on every pass, so its destruction is timed too.
    scrivet::TokenStream out = scrivet::derive_error(lexed.tokens);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_DeriveStruct);

void BM_DeriveEnum(benchmark::State& state) {
  LexedSource lexed = lex_rust(enum_definition(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    scrivet::TokenStream out = scrivet::derive_error(lexed.tokens);
    benchmark::DoNotOptimize(out.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeriveEnum)->Arg(625)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);

// Generation alone, from an input parsed once.
void BM_GenerateEnum(benchmark::State& state) {
  LexedSource lexed = lex_rust(enum_definition(static_cast<int>(state.range(0))));
  auto parsed = scrivet::parse_derive_input(lexed.tokens);
  if (!parsed.ok()) {
    // SkipWithError does not leave the function; the return below keeps `value()` from being read
    // after a failed parse.
    state.SkipWithError(std::string(parsed.error().message()).c_str());
    return;
  }
  for (auto _ : state) {
    auto out = scrivet::derive(parsed.value());
    benchmark::DoNotOptimize(out.ok());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GenerateEnum)->Arg(625)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);

}  // namespace
