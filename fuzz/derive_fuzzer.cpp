// Feeds well-formed token buffers to the C entry. The first byte chooses how
// the rest is read: as Rust source lexed like the compiler does (inputs that do
// not lex are skipped), or as a program of token-building operations whose
// identifiers, punctuation and literals come from tables, so that the buffer is
// always one the compiler could hand over. Every output is checked for the
// shape the Rust side relies on.
//
//   CXX=clang++ cmake -S . -B /tmp/build-fuzz -DSCRIVET_FUZZ=ON
//   cmake --build /tmp/build-fuzz --target derive_fuzzer
//   /tmp/build-fuzz/derive_fuzzer -max_total_time=180 /tmp/fuzz-corpus fuzz/corpus
//
// Seed files in fuzz/corpus/ start with a line feed, an even byte, so they are
// read as source text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "include/scrivet/abi.h"
#include "platform/tokens/abi_stream.hpp"
#include "platform/tokens/string_literal.hpp"
#include "tests/support/rust_lexer.hpp"

namespace {

const char* const kIdents[] = {
    "struct", "enum", "union", "where", "doc", "scrivet", "pub", "crate", "for", "dyn", "impl",
    "const", "ignore_extra_doc_attributes", "prefix_enum_doc_attributes", "in", "super", "self",
    "Self", "fn", "unsafe", "extern", "mut", "static", "as", "_", "r#type", "r#struct", "T", "U",
    "E", "S", "A", "B", "a", "b", "x", "y", "Display", "Debug", "Sized", "Option", "Vec", "u8",
    "str", "core", "fmt", "derive", "allow", "cfg", "repr",
};

const char kPuncts[] = "=<>!~+-*/%^&|@.,;:#$?'";

const char* const kLiterals[] = {
    "\"Failed to open {path}\"", "\"{0} and {1:?}\"", "\"{\"", "\"}\"", "\"{{0}}\"", "\"{}\"",
    "\"{ x}\"", "\"{x\"", "\"{_0:>8}\"", "\"\"", "\"   \"", "\" * \"", "\"**\"", "\"a\\nb\"",
    "\"a\\r\\n\\n b\"", "\"\\u{7b}x}\"", "\"line\\\n   continued\"", "r\"raw {x}\"",
    "r#\"say \"{a}\"\"#", "\"\\\"{y}\\\"\"", "b\"bytes\"", "c\"cstr\"", "'c'", "b'x'", "0", "1",
    "0u8", "1.5", "1e3", "\"s\"suffix", "\"\xc3\xa9 {\xc3\xa9}\"",
};

// Characters for string literals built from input bytes.
const char kMessageChars[] = "{}{}0123_:?!xyab *\n\r\t\\\"";

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  auto done() const -> bool { return pos_ >= size_; }
  auto byte() -> uint8_t { return pos_ < size_ ? data_[pos_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

class BufferBuilder {
 public:
  void ident(std::string_view text, uint32_t span) { leaf(SCRIVET_TOKEN_IDENT, text, span); }
  void literal(std::string_view text, uint32_t span) { leaf(SCRIVET_TOKEN_LITERAL, text, span); }

  void punct(char ch, bool joint, uint32_t span) {
    scrivet_token token{};
    token.kind = SCRIVET_TOKEN_PUNCT;
    token.punct = static_cast<uint8_t>(ch);
    token.spacing = joint ? SCRIVET_SPACING_JOINT : SCRIVET_SPACING_ALONE;
    token.span = span;
    tokens_.push_back(token);
  }

  void open(uint8_t delimiter, uint32_t span) {
    scrivet_token token{};
    token.kind = SCRIVET_TOKEN_GROUP;
    token.delimiter = delimiter;
    token.span = span;
    open_.push_back(static_cast<uint32_t>(tokens_.size()));
    tokens_.push_back(token);
  }

  void close() {
    if (open_.empty()) return;
    uint32_t index = open_.back();
    open_.pop_back();
    tokens_[index].extent = static_cast<uint32_t>(tokens_.size()) - index - 1;
  }

  auto buffer() -> scrivet_buffer {
    while (!open_.empty()) close();
    return scrivet_buffer{tokens_.data(), static_cast<uint32_t>(tokens_.size()), text_.data(),
                          static_cast<uint32_t>(text_.size())};
  }

 private:
  void leaf(uint8_t kind, std::string_view text, uint32_t span) {
    scrivet_token token{};
    token.kind = kind;
    token.span = span;
    token.text_start = static_cast<uint32_t>(text_.size());
    token.text_len = static_cast<uint32_t>(text.size());
    text_.append(text);
    tokens_.push_back(token);
  }

  std::vector<scrivet_token> tokens_;
  std::vector<uint32_t> open_;
  std::string text_;
};

template <class T, size_t N>
auto pick(const T (&table)[N], uint8_t byte) -> const T& {
  return table[byte % N];
}

// Builds a buffer from a program: each operation byte chooses a token kind in
// its low three bits and a span in the rest (0, 1, or a fresh input span).
auto build_tokens(Reader& reader, BufferBuilder& builder) -> scrivet_buffer {
  uint32_t next_span = 2;
  while (!reader.done()) {
    uint8_t op = reader.byte();
    uint8_t span_choice = op >> 3;
    uint32_t span = span_choice == 0 ? 0 : span_choice == 1 ? 1 : next_span++;
    switch (op & 7) {
      case 0:
      case 1:
        builder.ident(pick(kIdents, reader.byte()), span);
        break;
      case 2: {
        uint8_t choice = reader.byte();
        builder.punct(kPuncts[(choice >> 1) % (sizeof(kPuncts) - 1)], (choice & 1) != 0, span);
        break;
      }
      case 3:
        builder.literal(pick(kLiterals, reader.byte()), span);
        break;
      case 4:
        builder.open(reader.byte() % 4, span);
        break;
      case 5:
        builder.close();
        break;
      case 6: {
        // `#[doc = "..."]` with a message from the table.
        builder.punct('#', false, span);
        builder.open(SCRIVET_DELIMITER_BRACKET, span);
        builder.ident("doc", span);
        builder.punct('=', false, span);
        builder.literal(pick(kLiterals, reader.byte()), span);
        builder.close();
        break;
      }
      case 7: {
        std::string value;
        size_t length = reader.byte() % 24;
        for (size_t i = 0; i < length && !reader.done(); ++i) {
          value += kMessageChars[reader.byte() % (sizeof(kMessageChars) - 1)];
        }
        builder.literal(std::string_view(scrivet::string_literal_source(value)), span);
        break;
      }
    }
  }
  return builder.buffer();
}

// Stops the run when the output could not be rebuilt into compiler tokens.
void check_output(const scrivet_output& output) {
  if (output.status == SCRIVET_STATUS_FAILURE) {
    if (output.message == nullptr && output.message_len != 0) abort();
    return;
  }
  if (output.status != SCRIVET_STATUS_TOKENS) abort();
  const scrivet_buffer& out = output.tokens;
  std::vector<uint32_t> group_ends;
  for (uint32_t i = 0; i < out.token_count; ++i) {
    while (!group_ends.empty() && group_ends.back() == i) group_ends.pop_back();
    const scrivet_token& token = out.tokens[i];
    uint32_t limit = group_ends.empty() ? out.token_count : group_ends.back();
    switch (token.kind) {
      case SCRIVET_TOKEN_GROUP:
        if (token.delimiter > SCRIVET_DELIMITER_NONE || token.extent > limit - i - 1) abort();
        group_ends.push_back(i + 1 + token.extent);
        break;
      case SCRIVET_TOKEN_PUNCT:
        if (token.punct == 0 || std::strchr(kPuncts, token.punct) == nullptr) abort();
        if (token.spacing > SCRIVET_SPACING_JOINT) abort();
        break;
      case SCRIVET_TOKEN_IDENT:
      case SCRIVET_TOKEN_LITERAL:
        if (token.text_len == 0 || token.text_start > out.text_len ||
            token.text_len > out.text_len - token.text_start) {
          abort();
        }
        break;
      default:
        abort();
    }
  }
}

void run(const scrivet_buffer& input) {
  scrivet_output output;
  scrivet_derive(&input, &output);
  check_output(output);
  scrivet_output_free(&output);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    std::string_view source(reinterpret_cast<const char*>(data + 1), size - 1);
    LexedSource lexed;
    try {
      lexed = lex_rust(source);
    } catch (const std::runtime_error&) {
      return 0;
    }
    scrivet::AbiOutput flat;
    scrivet_output exported{};
    scrivet::export_tokens(lexed.tokens, flat, exported);
    run(exported.tokens);
    return 0;
  }
  Reader reader(data + 1, size - 1);
  BufferBuilder builder;
  run(build_tokens(reader, builder));
  return 0;
}
