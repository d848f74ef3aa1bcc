#include "src/attr.hpp"

#include <cstddef>
#include <cstdint>

#include "platform/base/utility.hpp"
#include "platform/quote/quote.hpp"
#include "platform/tokens/failure.hpp"
#include "platform/tokens/string_literal.hpp"

namespace scrivet {

static const char kParagraphFailure[] =
    "Paragraph breaks in multi-line doc comments are disabled by default by scrivet. Please consider "
    "using block doc comments (/** */) or adding the #[ignore_extra_doc_attributes] attribute to your "
    "type next to the derive";
static const char kMissingEnumDocFailure[] =
    "Missing doc comment on enum with #[prefix_enum_doc_attributes]. Please remove the attribute or add "
    "a doc comment to the enum itself.";

static auto has_marker(const Attributes& attrs, StringView name) -> bool {
  for (const Attribute& attr : attrs) {
    if (attr.path.is_ident(name)) return true;
  }
  return false;
}

AttrsHelper::AttrsHelper(const Attributes& attrs)
    : ignore_extra_doc_attributes(has_marker(attrs, "ignore_extra_doc_attributes")),
      prefix_enum_doc_attributes(has_marker(attrs, "prefix_enum_doc_attributes")) {}

// The Unicode White_Space property.
static auto is_white_space(char32_t ch) -> bool {
  return (ch >= 0x09 && ch <= 0x0D) || ch == 0x20 || ch == 0x85 || ch == 0xA0 || ch == 0x1680 ||
         (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F ||
         ch == 0x205F || ch == 0x3000;
}

namespace {

struct Decoded {
  char32_t ch;
  size_t len;
};

}  // namespace

// The character that starts `text`, which is not empty. A malformed sequence
// decodes as one byte that is no white space.
static auto decode_front(StringView text) -> Decoded {
  auto byte = static_cast<uint8_t>(text[0]);
  if (byte < 0x80) return Decoded{byte, 1};
  size_t len = (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 0 || len > text.size()) return Decoded{0xFFFD, 1};
  char32_t ch = byte & (0x7F >> len);
  for (size_t i = 1; i < len; ++i) {
    auto next = static_cast<uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return Decoded{0xFFFD, 1};
    ch = (ch << 6) | (next & 0x3F);
  }
  return Decoded{ch, len};
}

// The character that ends `text`, which is not empty.
static auto decode_back(StringView text) -> Decoded {
  size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 && (static_cast<uint8_t>(text[start]) & 0xC0) == 0x80) --start;
  Decoded decoded = decode_front(text.substr(start));
  if (start + decoded.len != text.size()) return Decoded{0xFFFD, 1};
  return decoded;
}

static auto trim(StringView text) -> StringView {
  while (!text.empty()) {
    Decoded front = decode_front(text);
    if (!is_white_space(front.ch)) break;
    text.remove_prefix(front.len);
  }
  while (!text.empty()) {
    Decoded back = decode_back(text);
    if (!is_white_space(back.ch)) break;
    text.remove_suffix(back.len);
  }
  return text;
}

// One line of a doc comment without its white space and its leading run of
// asterisks.
static auto clean_line(StringView line) -> StringView {
  line = trim(line);
  size_t stars = 0;
  while (stars < line.size() && line[stars] == '*') ++stars;
  return trim(line.substr(stars));
}

// Appends the cleaned text of one doc attribute's value to `out`, after a
// space when `separate` is set: its cleaned lines joined by line feeds, without
// the empty lines at either end. Returns false, appending nothing, when the
// value is blank.
static auto append_cleaned(StringView value, String& out, bool separate) -> bool {
  bool any = false;
  size_t pending_breaks = 0;
  while (!value.empty()) {
    size_t lf = value.find('\n');
    StringView line = value.substr(0, lf);
    value = lf == StringView::npos ? StringView() : value.substr(lf + 1);
    // The CR of a CRLF break is white space, which the trimming removes.
    line = clean_line(line);
    if (line.empty()) {
      if (any) ++pending_breaks;
      continue;
    }
    if (any) {
      out.append(pending_breaks + 1, '\n');
    } else if (separate) {
      out.push_back(' ');
    }
    out.append(line);
    any = true;
    pending_breaks = 0;
  }
  return any;
}

// The value of a doc attribute, which must have the `doc = "..."` form.
static auto doc_value(const Attribute& attr) -> String {
  Optional<String> value;
  if (attr.form == AttrForm::NameValue && attr.value_str) value = string_literal_value(attr.value_str->text);
  if (!value) fail("not implemented");
  return move(*value);
}

auto AttrsHelper::display(const Attributes& attrs) const -> Result<Optional<Display>> {
  for (const Attribute& attr : attrs) {
    if (!attr.path.is_ident("scrivet")) continue;
    Result<Token> literal = parse_string_literal_args(attr);
    if (!literal.ok()) {
      fail("#[scrivet(\"foo\")] must contain string arguments: " + literal.error().describe());
    }
    Display display{LitStr::from_token(literal.value()), TokenStream()};
    display.expand_shorthand();
    return Optional<Display>(move(display));
  }

  Optional<SpanId> span;
  String joined;
  for (const Attribute& attr : attrs) {
    if (!attr.path.is_ident("doc")) continue;
    String value = doc_value(attr);
    if (!span) span = attr.value_str->span;
    if (!append_cleaned(value, joined, !joined.empty())) {
      if (!ignore_extra_doc_attributes) fail(kParagraphFailure);
      break;
    }
  }
  if (!span) return Optional<Display>();
  Display display{LitStr::from_value(joined, *span), TokenStream()};
  display.expand_shorthand();
  return Optional<Display>(move(display));
}

auto AttrsHelper::display_with_input(const Attributes& enum_attrs, const Attributes& variant_attrs) const
    -> Result<Optional<VariantDisplay>> {
  Optional<Display> enum_display;
  if (prefix_enum_doc_attributes) {
    SCRIVET_ASSIGN_OR_RETURN(enum_display, display(enum_attrs));
    if (!enum_display) fail(kMissingEnumDocFailure);
  }
  SCRIVET_ASSIGN_OR_RETURN(Optional<Display> variant_display, display(variant_attrs));
  if (!variant_display) return Optional<VariantDisplay>();
  return Optional<VariantDisplay>(VariantDisplay{move(enum_display), move(*variant_display)});
}

// The formatter parameter. Mixed-site, so that a field binding of the same
// name cannot shadow it.
static auto formatter() -> Token { return Token::ident("formatter", SpanId::mixed_site()); }

void Display::emit_tokens(TokenStream& out) const {
  quote(out, "write!($, $ $)", formatter(), template_, arguments);
}

void VariantDisplay::emit_tokens(TokenStream& out) const {
  if (enum_display) {
    enum_display->emit_tokens(out);
    quote(out, "?; write!($, \": \")?;", formatter());
  }
  variant_display.emit_tokens(out);
}

}  // namespace scrivet
