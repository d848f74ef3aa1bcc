/*
 * Turns Rust source text into a token stream and a table of byte ranges indexed by span handle.
 * `lex_rust` normalizes line ends, checks the encoding and reserves the first two table entries
 * before a `Lexer` runs. The lexer's `step` picks a scanner from the character at `pos_`; the
 * scanner appends spans and tokens and moves `pos_` past what it read. `span_source` and
 * `range_source` use the finished table to get from handles back to text, returning views into
 * `text` that last only while it stays unchanged and in place.
 */
#include "tests/support/rust_lexer.hpp"

#include <cstdint>
#include <stdexcept>

using scrivet::Delimiter;
using scrivet::OpenGroup;
using scrivet::Spacing;
using scrivet::SpanId;
using scrivet::SpanRange;
using scrivet::Token;

auto LexedSource::span_source(SpanId span) const -> std::string_view {
  uint32_t handle = span.handle();
  if (handle < 2) return {};
  if (handle >= spans.size()) throw std::out_of_range("span handle " + std::to_string(handle) + " is not from this source");
  const SourceRange& range = spans[handle];
  return std::string_view(text).substr(range.begin, range.end - range.begin);
}

auto LexedSource::range_source(SpanRange range) const -> std::string_view {
  std::string_view first = span_source(range.first);
  std::string_view last = span_source(range.last);
  // Past this check both handles are at least 2 and inside the table, so the lookups below can
  // index `spans` directly.
  if (first.empty() || last.empty()) return first;
  const SourceRange& a = spans[range.first.handle()];
  const SourceRange& b = spans[range.last.handle()];
  if (b.begin < a.begin) return first;
  // The first span may be a group that encloses the last one: [0, 10) and [3, 5) must give [0,
  // 10), so the larger end wins.
  size_t end = b.end > a.end ? b.end : a.end;
  return std::string_view(text).substr(a.begin, end - a.begin);
}

static auto is_ident_start(char ch) -> bool {
  // Every byte of a non-ASCII character is 0x80 or above, so scanning byte by byte takes such
  // characters whole. No Unicode identifier table is consulted.
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' ||
         static_cast<unsigned char>(ch) >= 0x80;
}

static auto is_ident_continue(char ch) -> bool { return is_ident_start(ch) || (ch >= '0' && ch <= '9'); }

static auto is_digit(char ch) -> bool { return ch >= '0' && ch <= '9'; }

static auto is_punct(char ch) -> bool {
  switch (ch) {
    case '=': case '<': case '>': case '!': case '~': case '+': case '-': case '*': case '/':
    case '%': case '^': case '&': case '|': case '@': case '.': case ',': case ';': case ':':
    case '#': case '$': case '?': case '\'':
      return true;
    default:
      return false;
  }
}

// Length of the UTF-8 sequence starting with `lead`, or 0 when it cannot
// start one.
static auto utf8_length(unsigned char lead) -> size_t {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, bytes above 0xF4 would pass 0x10FFFF,
  // and 0x80 to 0xBF only continue a sequence; all of them fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes the code point at `text[i]`, advancing `i`; throws on malformed
// UTF-8.
static auto decode_utf8(std::string_view text, size_t& i) -> uint32_t {
  auto lead = static_cast<unsigned char>(text[i]);
  size_t length = utf8_length(lead);
  if (length == 0 || i + length > text.size()) throw std::runtime_error("invalid UTF-8 in source");
  // The shift leaves just the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07
  // for 4. The bytes C3 A9 give 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    auto byte = static_cast<unsigned char>(text[i + k]);
    if ((byte & 0xC0) != 0x80) throw std::runtime_error("invalid UTF-8 in source");
    code = (code << 6) | (byte & 0x3F);
  }
  // Indexed by length, the smallest code point that needs that many bytes. E0 80 80 decodes to 0,
  // below 0x800, and is rejected as overlong; surrogates are rejected too.
  static const uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    throw std::runtime_error("invalid UTF-8 in source");
  }
  i += length;
  return code;
}

// Whether `escape_debug` writes the code point as `\u{...}`: control
// characters, and the non-printing and combining characters that matter for
// test inputs.
static auto escapes_as_unicode(uint32_t code) -> bool {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0xAD || (code >= 0x300 && code <= 0x36F) ||
         (code >= 0x200B && code <= 0x200F) || code == 0x2028 || code == 0x2029 || code == 0xFEFF;
}

// A doc comment's text as the compiler writes it into `#[doc = "..."]`: each
// character through `char::escape_debug`.
static auto escape_debug(std::string_view text) -> std::string {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    uint32_t code = decode_utf8(text, i);
    switch (code) {
      case '\t': out += "\\t"; continue;
      case '\r': out += "\\r"; continue;
      case '\n': out += "\\n"; continue;
      case '\\': out += "\\\\"; continue;
      case '\'': out += "\\'"; continue;
      case '"': out += "\\\""; continue;
      case 0: out += "\\0"; continue;
      default: break;
    }
    if (escapes_as_unicode(code)) {
      std::string digits;
      // Takes the low four bits first and inserts each digit in front, so 0x200B becomes `200b`
      // with no leading zeros. Zero would give no digits at all, but the switch has already
      // handled it.
      for (uint32_t rest = code; rest != 0; rest >>= 4) digits.insert(digits.begin(), kHex[rest & 0xF]);
      out += "\\u{" + digits + "}";
    } else {
      out += text.substr(start, i - start);
    }
  }
  out += '"';
  return out;
}

namespace {

// `src_` views `out_.text`, so that string must not change or move while the lexer runs; only the
// spans and tokens grow.
class Lexer {
 public:
  explicit Lexer(LexedSource& out) : out_(out), src_(out.text) {}

  void run() {
    while (pos_ < src_.size()) step();
    if (!open_.empty()) fail("unclosed delimiter");
  }

 private:
  // A group still waiting for its closer: what the stream needs to close it, the character that
  // must match, and the span entry to widen then.
  struct Open {
    OpenGroup group;
    char close;
    uint32_t handle;
  };

  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(what + " at byte " + std::to_string(pos_));
  }

  // Reading past the end gives NUL, which matches no character the scanners look for, so they can
  // look ahead without bounds checks and their loops stop at the end.
  auto at(size_t i) const -> char { return i < src_.size() ? src_[i] : '\0'; }

  auto new_span(size_t begin, size_t end) -> SpanId {
    out_.spans.push_back(SourceRange{begin, end});
    // The handle is the index of the entry just added, so handles follow the order in which spans
    // are made.
    return SpanId(static_cast<uint32_t>(out_.spans.size() - 1));
  }

  void push_text(Token token) { out_.tokens.push_interned(token); }

  void step() {
    // Comments are tested before punctuation because `/` is also a punctuation character.
    char ch = src_[pos_];
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f') {
      ++pos_;
    } else if (ch == '/' && at(pos_ + 1) == '/') {
      line_comment();
    } else if (ch == '/' && at(pos_ + 1) == '*') {
      block_comment();
    } else if (ch == '(' || ch == '[' || ch == '{') {
      open_group(ch);
    } else if (ch == ')' || ch == ']' || ch == '}') {
      close_group(ch);
    } else if (ch == '"') {
      quoted_literal(pos_, pos_);
    } else if (ch == '\'') {
      quote_mark();
    } else if (is_digit(ch)) {
      number();
    } else if (is_ident_start(ch)) {
      ident_or_prefixed_literal();
    } else if (is_punct(ch)) {
      punct();
    } else {
      fail(std::string("unexpected character '") + ch + "'");
    }
  }

  // Joint when the next character is punctuation that starts no comment,
  // lifetime or character literal.
  void punct() {
    char next = at(pos_ + 1);
    bool comment = next == '/' && (at(pos_ + 2) == '/' || at(pos_ + 2) == '*');
    // In `+= ` the `+` is joint and the `=` alone; in `&'a` and in `=// note` the first character
    // is alone.
    bool joint = is_punct(next) && next != '\'' && !comment;
    SpanId span = new_span(pos_, pos_ + 1);
    out_.tokens.push(Token::punctuation(src_[pos_], joint ? Spacing::Joint : Spacing::Alone, span));
    ++pos_;
  }

  void open_group(char ch) {
    Delimiter delimiter = ch == '(' ? Delimiter::Parenthesis : ch == '[' ? Delimiter::Bracket : Delimiter::Brace;
    char close = ch == '(' ? ')' : ch == '[' ? ']' : '}';
    SpanId span = new_span(pos_, pos_ + 1);
    open_.push_back(Open{out_.tokens.open_group(delimiter, span), close, span.handle()});
    ++pos_;
  }

  void close_group(char ch) {
    if (open_.empty() || open_.back().close != ch) fail(std::string("unmatched '") + ch + "'");
    // The entry made at the opening covers only that delimiter. Widening it here keeps the handle
    // in source order: for `(a)` at byte 0, [0, 1) becomes [0, 3).
    out_.spans[open_.back().handle].end = pos_ + 1;
    out_.tokens.close_group(open_.back().group);
    open_.pop_back();
    ++pos_;
  }

  void line_comment() {
    size_t start = pos_;
    size_t end = src_.find('\n', pos_);
    if (end == std::string_view::npos) end = src_.size();
    pos_ = end;
    char third = at(start + 2);
    if (third == '!') {
      doc_comment(start, end, src_.substr(start + 3, end - start - 3), true);
    } else if (third == '/' && at(start + 3) != '/') {
      // Exactly three slashes make an outer doc comment; four or more are an ordinary comment. A
      // bare `///` still yields a doc attribute, with empty text.
      doc_comment(start, end, src_.substr(start + 3, end - start - 3), false);
    }
  }

  void block_comment() {
    size_t start = pos_;
    size_t depth = 0;
    size_t i = pos_;
    while (true) {
      if (i + 1 >= src_.size()) fail("unterminated block comment");
      if (src_[i] == '/' && src_[i + 1] == '*') {
        ++depth;
        i += 2;
      } else if (src_[i] == '*' && src_[i + 1] == '/') {
        i += 2;
        if (--depth == 0) break;
      } else {
        ++i;
      }
    }
    pos_ = i;
    char third = at(start + 2);
    std::string_view body = src_.substr(start + 3, i >= start + 5 ? i - start - 5 : 0);
    if (third == '!') {
      doc_comment(start, i, body, true);
    } else if (third == '*' && i - start > 4 && at(start + 3) != '*' && at(start + 3) != '/') {
      doc_comment(start, i, body, false);
    }
  }

  // `# [doc = "..."]` (`# ! [...]` when inner), every token with the
  // comment's span.
  void doc_comment(size_t begin, size_t end, std::string_view text, bool inner) {
    // `lex_rust` has already turned CRLF into LF, so a CR found here has no LF after it.
    if (text.find('\r') != std::string_view::npos) fail("bare CR in doc comment");
    SpanId span = new_span(begin, end);
    out_.tokens.push(Token::punctuation('#', Spacing::Alone, span));
    if (inner) out_.tokens.push(Token::punctuation('!', Spacing::Alone, span));
    OpenGroup group = out_.tokens.open_group(Delimiter::Bracket, span);
    out_.tokens.push(Token::ident("doc", span));
    out_.tokens.push(Token::punctuation('=', Spacing::Alone, span));
    // The escaped text is a temporary that ends with this statement, so it is interned; `doc` is a
    // string literal and outlives the stream.
    push_text(Token::literal(escape_debug(text), span));
    out_.tokens.close_group(group);
  }

  void suffix(size_t& i) const {
    // An identifier directly after a literal belongs to the same token, as `u8` does in `1u8`.
    if (!is_ident_start(at(i))) return;
    while (is_ident_continue(at(i))) ++i;
  }

  void literal(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      if (src_[i] == '\r') fail("bare CR in literal");
    }
    SpanId span = new_span(begin, end);
    push_text(Token::literal(src_.substr(begin, end - begin), span));
    pos_ = end;
  }

  // `"..."` whose opening quote is at `quote`, prefix from `begin`.
  void quoted_literal(size_t begin, size_t quote) {
    // A backslash skips the character after it, so `\"` does not close the string. A final
    // backslash can push `i` one past the end, which is why the check below uses `>=`.
    size_t i = quote + 1;
    while (i < src_.size() && src_[i] != '"') i += src_[i] == '\\' ? 2 : 1;
    if (i >= src_.size()) fail("unterminated string literal");
    ++i;
    suffix(i);
    literal(begin, i);
  }

  // `r#*"..."#*` whose `r` is at `r`, prefix from `begin`.
  void raw_literal(size_t begin, size_t r) {
    size_t hashes = 0;
    while (at(r + 1 + hashes) == '#') ++hashes;
    size_t open = r + 1 + hashes;
    if (at(open) != '"') fail("malformed raw string literal");
    // Builds the quote plus as many hashes as the opening had: for `r##"a"##` the string starts as
    // `###` and becomes `"##`. Backslashes mean nothing here, so a plain search finds the end.
    std::string closing(hashes + 1, '#');
    closing[0] = '"';
    size_t close = src_.find(closing, open + 1);
    if (close == std::string_view::npos) fail("unterminated raw string literal");
    size_t i = close + closing.size();
    suffix(i);
    literal(begin, i);
  }

  auto starts_raw(size_t r) const -> bool {
    size_t i = r + 1;
    while (at(i) == '#') ++i;
    return at(i) == '"';
  }

  // A character literal whose opening quote is at `quote`, prefix from
  // `begin`.
  void char_literal(size_t begin, size_t quote) {
    size_t i = quote + 1;
    if (at(i) == '\\') {
      i += 2;
      if (at(i - 1) == 'u' || at(i - 1) == 'x') {
        while (i < src_.size() && src_[i] != '\'' && src_[i] != '\n') ++i;
      }
    } else if (i < src_.size()) {
      decode_utf8(src_, i);
    }
    if (at(i) != '\'') fail("malformed character literal");
    ++i;
    suffix(i);
    literal(begin, i);
  }

  void quote_mark() {
    size_t after = pos_ + 1;
    if (at(after) == '\\') {
      char_literal(pos_, pos_);
      return;
    }
    if (after >= src_.size()) fail("lone '");
    // A quote right after one whole code point makes a character literal, so `'a'` is one and `'a`
    // or `'ab` is a lifetime. Decoding, instead of stepping one byte, lets a non-ASCII character
    // work as well.
    size_t next = after;
    decode_utf8(src_, next);
    if (at(next) == '\'') {
      char_literal(pos_, pos_);
      return;
    }
    if (!is_ident_start(src_[after])) fail("malformed lifetime or character literal");
    // A lifetime becomes two tokens with separate spans, the quote and then the name.
    SpanId quote_span = new_span(pos_, after);
    out_.tokens.push(Token::punctuation('\'', Spacing::Joint, quote_span));
    pos_ = after;
    ident(pos_);
  }

  // `begin` may lie before `pos_`: for `r#type` the scan starts at the `t`, since `#` would stop
  // it, while the token's text and span keep the `r#`.
  void ident(size_t begin) {
    size_t i = pos_;
    while (is_ident_continue(at(i))) ++i;
    SpanId span = new_span(begin, i);
    push_text(Token::ident(src_.substr(begin, i - begin), span));
    pos_ = i;
  }

  void ident_or_prefixed_literal() {
    size_t start = pos_;
    char ch = src_[pos_];
    char next = at(pos_ + 1);
    if (ch == 'r' && next == '#' && is_ident_start(at(pos_ + 2))) {
      pos_ += 2;
      ident(start);
    } else if (ch == 'r' && starts_raw(pos_)) {
      raw_literal(start, pos_);
    } else if ((ch == 'b' || ch == 'c') && next == '"') {
      quoted_literal(start, pos_ + 1);
    } else if ((ch == 'b' || ch == 'c') && next == 'r' && starts_raw(pos_ + 1)) {
      raw_literal(start, pos_ + 1);
    } else if (ch == 'b' && next == '\'') {
      char_literal(start, pos_ + 1);
    } else {
      ident(start);
    }
  }

  void digits(size_t& i, bool hex) const {
    while (is_digit(at(i)) || at(i) == '_' ||
           (hex && ((at(i) >= 'a' && at(i) <= 'f') || (at(i) >= 'A' && at(i) <= 'F')))) {
      ++i;
    }
  }

  void number() {
    size_t i = pos_;
    char base = at(i + 1);
    if (src_[i] == '0' && (base == 'x' || base == 'o' || base == 'b')) {
      i += 2;
      // In hexadecimal, `e` and `f` are digits, so based numbers return before the fraction and
      // exponent handling below.
      digits(i, base == 'x');
      suffix(i);
      literal(pos_, i);
      return;
    }
    digits(i, false);
    // The dot joins the number only when neither another dot nor a name follows: `1..2` and
    // `1.max(2)` start with the integer `1`, while `1.` and `1.5` are floats.
    if (at(i) == '.' && at(i + 1) != '.' && !is_ident_start(at(i + 1))) {
      ++i;
      if (!is_digit(at(i))) {
        literal(pos_, i);
        return;
      }
      digits(i, false);
    }
    if (at(i) == 'e' || at(i) == 'E') {
      size_t exponent = i + 1;
      if (at(exponent) == '+' || at(exponent) == '-') ++exponent;
      size_t end = exponent;
      digits(end, false);
      bool has_digit = false;
      // Underscores alone make no exponent. `2e-3` is taken whole, but in `1e+` the position stays
      // at the `e`, which then becomes a suffix and leaves the `+` as its own token.
      for (size_t k = exponent; k < end; ++k) has_digit = has_digit || is_digit(src_[k]);
      if (has_digit) i = end;
    }
    suffix(i);
    literal(pos_, i);
  }

  LexedSource& out_;
  std::string_view src_;
  size_t pos_ = 0;
  std::vector<Open> open_;
};

}  // namespace

auto lex_rust(std::string_view source) -> LexedSource {
  LexedSource lexed;
  lexed.text.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    // Only a CR directly before an LF is dropped. Span offsets therefore count bytes of the
    // normalized `text`, not of the argument.
    if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;
    lexed.text += source[i];
  }
  // Decoding everything up front reports malformed UTF-8 even inside dropped comments, and lets
  // the scanners work on single bytes afterwards.
  for (size_t i = 0; i < lexed.text.size();) decode_utf8(lexed.text, i);
  // Has to come before the lexer runs: `new_span` takes handles from the table size, so the first
  // token gets handle 2.
  lexed.spans.resize(2);
  Lexer(lexed).run();
  return lexed;
}
