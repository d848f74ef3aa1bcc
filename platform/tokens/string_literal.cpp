#include "platform/tokens/string_literal.hpp"

#include <cstdint>

namespace scrivet {

// Literal text follows the compiler's lexer: escapes as the language defines
// them, a line feed after `\` skipping the whitespace that follows, and CRLF
// read as a line feed (the compiler normalises source line ends, so a bare
// carriage return is not a valid literal, raw or not).

static auto hex_value(char ch) -> int {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

static void append_utf8(String& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

static auto is_suffix_start(char ch) -> bool {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' ||
         static_cast<unsigned char>(ch) >= 0x80;
}

static auto is_suffix_continue(char ch) -> bool { return is_suffix_start(ch) || (ch >= '0' && ch <= '9'); }

// Whether `rest`, the text after the closing quote, is empty or an
// identifier-like suffix.
static auto valid_suffix(StringView rest) -> bool {
  if (rest.empty()) return true;
  if (!is_suffix_start(rest[0])) return false;
  for (char ch : rest) {
    if (!is_suffix_continue(ch)) return false;
  }
  return true;
}

// `\u{...}`: 1 to 6 hex digits, underscores allowed after the first; `i`
// indexes the `{`. Returns the code point, or -1.
static auto unicode_escape(StringView body, size_t& i) -> int32_t {
  if (i >= body.size() || body[i] != '{') return -1;
  ++i;
  uint32_t value = 0;
  int digits = 0;
  while (i < body.size() && body[i] != '}') {
    char ch = body[i++];
    if (ch == '_' && digits > 0) continue;
    int digit = hex_value(ch);
    if (digit < 0 || digits == 6) return -1;
    value = value * 16 + static_cast<uint32_t>(digit);
    ++digits;
  }
  if (i >= body.size() || digits == 0) return -1;
  ++i;
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return -1;
  return static_cast<int32_t>(value);
}

// The value of the text between the quotes of an ordinary literal.
static auto cooked_value(StringView body) -> Optional<String> {
  String out;
  out.reserve(body.size());
  size_t i = 0;
  while (i < body.size()) {
    char ch = body[i];
    if (ch == '"') return nullopt;
    if (ch == '\r') {
      if (i + 1 >= body.size() || body[i + 1] != '\n') return nullopt;
      ++i;
      continue;
    }
    if (ch != '\\') {
      size_t run = i + 1;
      while (run < body.size() && body[run] != '\\' && body[run] != '"' && body[run] != '\r') ++run;
      out.append(body.substr(i, run - i));
      i = run;
      continue;
    }
    if (i + 1 >= body.size()) return nullopt;
    char escape = body[i + 1];
    i += 2;
    switch (escape) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      case '0': out += '\0'; break;
      case '\'': out += '\''; break;
      case '"': out += '"'; break;
      case 'x': {
        if (i + 2 > body.size()) return nullopt;
        int high = hex_value(body[i]);
        int low = hex_value(body[i + 1]);
        if (high < 0 || high > 7 || low < 0) return nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      case 'u': {
        int32_t code = unicode_escape(body, i);
        if (code < 0) return nullopt;
        append_utf8(out, static_cast<uint32_t>(code));
        break;
      }
      case '\r':
        if (i >= body.size() || body[i] != '\n') return nullopt;
        [[fallthrough]];
      case '\n':
        while (i < body.size() &&
               (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' || body[i] == '\r')) {
          ++i;
        }
        break;
      default:
        return nullopt;
    }
  }
  return out;
}

// The value of the text between the quotes of a raw literal.
static auto raw_value(StringView body) -> Optional<String> {
  String out;
  out.reserve(body.size());
  size_t start = 0;
  for (size_t cr = body.find('\r'); cr != StringView::npos; cr = body.find('\r', start)) {
    if (cr + 1 >= body.size() || body[cr + 1] != '\n') return nullopt;
    out.append(body.substr(start, cr - start));
    start = cr + 1;
  }
  out.append(body.substr(start));
  return out;
}

auto string_literal_value(StringView source) -> Optional<String> {
  if (source.empty()) return nullopt;
  if (source[0] == '"') {
    // The closing quote is the first unescaped one.
    size_t i = 1;
    while (i < source.size() && source[i] != '"') i += source[i] == '\\' ? 2 : 1;
    if (i >= source.size() || !valid_suffix(source.substr(i + 1))) return nullopt;
    return cooked_value(source.substr(1, i - 1));
  }
  if (source[0] != 'r') return nullopt;
  size_t hashes = 0;
  while (1 + hashes < source.size() && source[1 + hashes] == '#') ++hashes;
  size_t open = 1 + hashes;
  if (open >= source.size() || source[open] != '"') return nullopt;
  // The literal ends at the first quote followed by as many hashes.
  for (size_t i = open + 1; i < source.size(); ++i) {
    if (source[i] != '"') continue;
    size_t run = 0;
    while (run < hashes && i + 1 + run < source.size() && source[i + 1 + run] == '#') ++run;
    if (run < hashes) continue;
    if (!valid_suffix(source.substr(i + 1 + hashes))) return nullopt;
    return raw_value(source.substr(open + 1, i - open - 1));
  }
  return nullopt;
}

auto string_literal_source(StringView value) -> String {
  static const char kHex[] = "0123456789abcdef";
  String out;
  out.reserve(value.size() + 2);
  out += '"';
  for (char ch : value) {
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default: {
        auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\u{";
          if (byte >= 0x10) out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
          out += '}';
        } else {
          out += ch;
        }
      }
    }
  }
  out += '"';
  return out;
}

}  // namespace scrivet
