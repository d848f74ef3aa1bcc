#pragma once

#include <string>

#include "platform/quote/quote.hpp"
#include "platform/tokens/token_stream.hpp"

// Tokens as text, the way proc_macro prints them: one space between tokens,
// none after joint punctuation, a group as its delimiters around its contents
// with a space inside each ("( a , b )", empty: "()"), an invisible group as
// its contents alone.
auto print_tokens(const scrivet::TokenStream& tokens) -> std::string;

// The same, each leaf token and each group's opening delimiter followed by
// `@` and its span handle: `write@0 !@0 (@0 formatter@1 ,@0 "a"@7 )`.
auto print_tokens_with_spans(const scrivet::TokenStream& tokens) -> std::string;

// A node's tokens, as `to_tokens` appends them, printed the same two ways.
template <class Node>
auto print_node(const Node& node) -> std::string {
  scrivet::TokenStream out;
  to_tokens(out, node);
  return print_tokens(out);
}

template <class Node>
auto print_node_with_spans(const Node& node) -> std::string {
  scrivet::TokenStream out;
  to_tokens(out, node);
  return print_tokens_with_spans(out);
}
