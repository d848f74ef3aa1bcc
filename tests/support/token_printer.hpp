#pragma once

#include <string>

#include "platform/tokens/token_stream.hpp"

// Tokens as text, the way proc_macro prints them: one space between tokens,
// none after joint punctuation, a group as its delimiters around its contents
// with a space inside each ("( a , b )", empty: "()"), an invisible group as
// its contents alone.
auto print_tokens(const scrivet::TokenStream& tokens) -> std::string;

// The same, each leaf token and each group's opening delimiter followed by
// `@` and its span handle: `write@0 !@0 (@0 formatter@1 ,@0 "a"@7 )`.
auto print_tokens_with_spans(const scrivet::TokenStream& tokens) -> std::string;
