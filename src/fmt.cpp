/*
 * Turns inline placeholders such as `{name}` and `{0}` into bare format placeholders plus a
 * matching argument list. The scanners take each name off the front of the remaining text, and the
 * expansion loop copies the rest through. Results gather in locals and reach the fields only at
 * the end, so an early return changes nothing.
 */
#include <cstddef>

#include "platform/base/string.hpp"
#include "platform/base/string_view.hpp"
#include "platform/base/utility.hpp"
#include "platform/quote/quote.hpp"
#include "src/attr.hpp"

namespace scrivet {

static auto is_digit(char ch) -> bool { return ch >= '0' && ch <= '9'; }

static auto is_ident_start(char ch) -> bool {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
}

auto take_ident(StringView& rest) -> String {
  size_t len = 0;
  while (len < rest.size() && (is_ident_start(rest[len]) || is_digit(rest[len]))) ++len;
  String name(rest.substr(0, len));
  rest.remove_prefix(len);
  return name;
}

auto take_int(StringView& rest) -> String {
  size_t len = 0;
  while (len < rest.size() && is_digit(rest[len])) ++len;
  // Matches the `_0`, `_1` bindings that the expansion gives tuple fields.
  String name = "_";
  name.append(rest.substr(0, len));
  rest.remove_prefix(len);
  return name;
}

void Display::expand_shorthand() {
  SpanId span = template_.span;
  String text = template_.value();
  StringView rest = text;
  String out;
  TokenStream args;
  // `{0} of {max:?}` becomes `{} of {:?}` with arguments `, _0, max`; a repeated name is passed
  // again each time.
  for (size_t brace = rest.find('{'); brace != StringView::npos; brace = rest.find('{')) {
    out.append(rest.substr(0, brace + 1));
    rest.remove_prefix(brace + 1);
    if (!rest.empty() && rest.front() == '{') {
      out.push_back('{');
      rest.remove_prefix(1);
      continue;
    }
    // Anything but a name after `{`, or a name that runs to the end, leaves
    // the record as it was.
    if (rest.empty()) return;
    String name;
    if (is_digit(rest.front())) {
      name = take_int(rest);
    } else if (is_ident_start(rest.front())) {
      name = take_ident(rest);
    } else {
      return;
    }
    if (rest.empty()) return;
    quote_spanned(args, span, ", $", Token::ident(name, span));
  }
  out.append(rest);
  template_ = LitStr::from_value(out, span);
  arguments = move(args);
}

}  // namespace scrivet
