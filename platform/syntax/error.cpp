#include "platform/syntax/error.hpp"

#include "platform/tokens/string_literal.hpp"

namespace scrivet {

auto SyntaxError::spanning(const TokenStream& printed, std::string message) -> SyntaxError {
  TokenView view = printed.view();
  return SyntaxError(std::move(message), SpanRange{view.first_span(), view.last_span()});
}

static void append_hex(std::string& out, uint32_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  char buffer[8];
  int count = 0;
  do {
    buffer[count++] = kDigits[value & 0xf];
    value >>= 4;
  } while (value != 0);
  while (count > 0) out += buffer[--count];
}

auto SyntaxError::describe() const -> std::string {
  std::string out = "Error(\"";
  for (char ch : message_) {
    auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\u{";
          append_hex(out, byte);
          out += '}';
        } else {
          out += ch;
        }
    }
  }
  out += "\")";
  return out;
}

void SyntaxError::to_compile_error(TokenStream& out) const {
  SpanId first = range_.first;
  SpanId last = range_.last;
  out.push(Token::punctuation(':', Spacing::Joint, first));
  out.push(Token::punctuation(':', Spacing::Alone, first));
  out.push(Token::ident("core", first));
  out.push(Token::punctuation(':', Spacing::Joint, first));
  out.push(Token::punctuation(':', Spacing::Alone, first));
  out.push(Token::ident("compile_error", first));
  out.push(Token::punctuation('!', Spacing::Alone, first));
  OpenGroup group = out.open_group(Delimiter::Brace, last);
  out.push_interned(Token::literal(string_literal_source(message_), last));
  out.close_group(group);
}

}  // namespace scrivet
