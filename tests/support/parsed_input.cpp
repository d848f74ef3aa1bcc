/*
 * Lexes the text into `source` before parsing it into the next member, which relies on `source`
 * being declared first.
 */
#include "tests/support/parsed_input.hpp"

ParseAttempt::ParseAttempt(std::string_view text)
    : source(lex_rust(text)), result(scrivet::parse_derive_input(source.tokens)) {}

ParsedInput::ParsedInput(std::string_view text)
    : source(lex_rust(text)), input(value_or_fail(scrivet::parse_derive_input(source.tokens), "parse")) {}
