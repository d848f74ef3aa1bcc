/*
 * Prints a flat token stream as one line of text. A group token is followed by its contents,
 * `extent` tokens in all, so `print` walks the stream by index with a stack of open groups and
 * writes each closer once the index reaches that group's end. `need_space` carries the spacing
 * decision from one piece of output to the next.
 */
#include "tests/support/token_printer.hpp"

#include <vector>

using scrivet::Delimiter;
using scrivet::Token;
using scrivet::TokenKind;
using scrivet::TokenStream;

static auto open_char(Delimiter delimiter) -> char {
  switch (delimiter) {
    case Delimiter::Parenthesis: return '(';
    case Delimiter::Brace: return '{';
    case Delimiter::Bracket: return '[';
    case Delimiter::None: break;
  }
  // Zero marks an invisible group, for which `print` writes no delimiter.
  return 0;
}

static auto close_char(Delimiter delimiter) -> char {
  switch (delimiter) {
    case Delimiter::Parenthesis: return ')';
    case Delimiter::Brace: return '}';
    case Delimiter::Bracket: return ']';
    case Delimiter::None: break;
  }
  return 0;
}

static auto print(const TokenStream& tokens, bool with_spans) -> std::string {
  struct Frame {
    uint32_t end;
    char close;
    // The output length right after the opening delimiter.
    size_t contents_start;
  };
  std::vector<Frame> open;
  std::string out;
  bool need_space = false;
  auto separate = [&] {
    if (need_space) out += ' ';
  };
  auto close_frames_ending_at = [&](uint32_t index) {
    // Several groups can end at one index: in `((a))` both end at 3, and the inner one closes
    // first.
    while (!open.empty() && open.back().end <= index) {
      Frame frame = open.back();
      open.pop_back();
      if (frame.close == 0) continue;
      // Nothing written since the opener means an empty group, printed as `()` without an inner
      // space.
      if (out.size() != frame.contents_start) separate();
      out += frame.close;
      need_space = true;
    }
  };
  for (uint32_t i = 0; i < tokens.size(); ++i) {
    close_frames_ending_at(i);
    const Token& token = tokens[i];
    if (token.kind == TokenKind::Group) {
      char opening = open_char(token.delimiter);
      if (opening != 0) {
        separate();
        out += opening;
        if (with_spans) out += '@' + std::to_string(token.span.handle());
        need_space = true;
      }
      open.push_back(Frame{i + 1 + token.extent, close_char(token.delimiter), out.size()});
      continue;
    }
    separate();
    if (token.kind == TokenKind::Punct) {
      out += token.punct;
    } else {
      out += std::string_view(token.text);
    }
    if (with_spans) out += '@' + std::to_string(token.span.handle());
    // Joint punctuation suppresses the next space, so `+` and `=` print as `+=`.
    need_space = !token.is_joint();
  }
  // Groups that run to the end of the stream have no later token to trigger their closers.
  close_frames_ending_at(tokens.size());
  return out;
}

auto print_tokens(const TokenStream& tokens) -> std::string { return print(tokens, false); }

auto print_tokens_with_spans(const TokenStream& tokens) -> std::string { return print(tokens, true); }
