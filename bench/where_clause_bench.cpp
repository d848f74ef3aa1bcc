/*
 * Times generate_where_clause on structs with many type parameters, with and without a where
 * clause in the source. Both benchmarks share one body, which lexes, parses and splits the
 * generics once and then builds a new clause on each pass. The parameter counts double from 125 to
 * 8000 and are fitted to N log N.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/syntax/derive.hpp"
#include "src/where_clause.hpp"
#include "tests/support/rust_lexer.hpp"

namespace {

using scrivet::DeriveInput;
using scrivet::SplitGenerics;

// `struct S<T0, T1, ...>;`, with `where T0: 'static, T1: 'static, ...` when
// `with_predicates`: every parameter is unconstrained, so each one is looked
// up and either extended in place or given a new predicate.
auto definition(int params, bool with_predicates) -> std::string {
  // Separators are written after each item, the last included: two parameters with predicates give
  // `struct S<T0, T1, > where T0: 'static, T1: 'static, ;`.
  std::string source = "struct S<";
  for (int i = 0; i < params; ++i) source += "T" + std::to_string(i) + ", ";
  source += ">";
  if (with_predicates) {
    source += " where ";
    for (int i = 0; i < params; ++i) source += "T" + std::to_string(i) + ": 'static, ";
  }
  source += ";";
  return source;
}

void run(benchmark::State& state, bool with_predicates) {
  LexedSource lexed = lex_rust(definition(static_cast<int>(state.range(0)), with_predicates));
  auto parsed = scrivet::parse_derive_input(lexed.tokens);
  if (!parsed.ok()) {
    state.SkipWithError(std::string(parsed.error().message()).c_str());
    return;
  }
  // `input` refers into `parsed`, so `parsed` must stay alive and unchanged until the loop is
  // done.
  const DeriveInput& input = parsed.value();
  // Splitting is done outside the loop, so its cost stays out of the fit.
  SplitGenerics split = scrivet::split_for_impl(input.generics);
  for (auto _ : state) {
    scrivet::WhereClause clause = scrivet::generate_where_clause(input.generics, split.where_clause);
    benchmark::DoNotOptimize(clause.predicates.size());
  }
  state.SetComplexityN(state.range(0));
}

void BM_CompleteWhereClause(benchmark::State& state) { run(state, false); }
void BM_CompleteWhereClauseWithPredicates(benchmark::State& state) { run(state, true); }

BENCHMARK(BM_CompleteWhereClause)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_CompleteWhereClauseWithPredicates)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)
    ->Complexity(benchmark::oNLogN);

}  // namespace
