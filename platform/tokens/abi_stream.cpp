/*
 * Copies tokens between the flat structs of the ABI and a TokenStream, field by field and in
 * order, so group extents carry over unchanged. Incoming text stays a view into the buffer;
 * outgoing texts are joined into one string, where a token is found by start and length.
 */
#include "platform/tokens/abi_stream.hpp"

#include "platform/base/string_view.hpp"

namespace scrivet {

auto token_stream_from_abi(const scrivet_buffer& buffer) -> TokenStream {
  TokenStream stream;
  for (uint32_t i = 0; i < buffer.token_count; ++i) {
    const scrivet_token& abi = buffer.tokens[i];
    Token token;
    token.kind = static_cast<TokenKind>(abi.kind);
    token.delimiter = static_cast<Delimiter>(abi.delimiter);
    token.spacing = static_cast<Spacing>(abi.spacing);
    token.punct = static_cast<char>(abi.punct);
    token.span = SpanId(abi.span);
    token.extent = abi.extent;
    if (token.kind == TokenKind::Ident || token.kind == TokenKind::Literal) {
      token.text = StringView(buffer.text + abi.text_start, abi.text_len);
    }
    stream.push(token);
  }
  return stream;
}

void export_tokens(const TokenStream& stream, AbiOutput& owner, scrivet_output& output) {
  owner.tokens.reserve(stream.size());
  for (const Token& token : stream.tokens()) {
    scrivet_token abi{};
    abi.kind = static_cast<uint8_t>(token.kind);
    abi.delimiter = static_cast<uint8_t>(token.delimiter);
    abi.spacing = static_cast<uint8_t>(token.spacing);
    abi.punct = static_cast<uint8_t>(token.punct);
    abi.span = token.span.handle();
    abi.extent = token.extent;
    // Taken before the append, so it is where this token's text will begin: after `ab` and `c` it
    // is 3.
    abi.text_start = static_cast<uint32_t>(owner.text.size());
    abi.text_len = static_cast<uint32_t>(token.text.size());
    owner.text.append(token.text);
    owner.tokens.push_back(abi);
  }
  output.status = SCRIVET_STATUS_TOKENS;
  // The pointers are taken after the loop because growing the vectors may move their storage;
  // `owner` must stay alive and unchanged while `output` is in use.
  output.tokens = scrivet_buffer{owner.tokens.data(), static_cast<uint32_t>(owner.tokens.size()),
                                 owner.text.data(), static_cast<uint32_t>(owner.text.size())};
}

}  // namespace scrivet
