#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/quote/quote.hpp"
#include "src/attr.hpp"

namespace scrivet {

static auto is_digit(char ch) -> bool { return ch >= '0' && ch <= '9'; }

static auto is_ident_start(char ch) -> bool {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
}

auto take_ident(std::string_view& rest) -> std::string {
  size_t len = 0;
  while (len < rest.size() && (is_ident_start(rest[len]) || is_digit(rest[len]))) ++len;
  std::string name(rest.substr(0, len));
  rest.remove_prefix(len);
  return name;
}

auto take_int(std::string_view& rest) -> std::string {
  size_t len = 0;
  while (len < rest.size() && is_digit(rest[len])) ++len;
  std::string name = "_";
  name.append(rest.substr(0, len));
  rest.remove_prefix(len);
  return name;
}

void Display::expand_shorthand() {
  SpanId span = template_.span;
  std::string text = template_.value();
  std::string_view rest = text;
  std::string out;
  TokenStream args;
  for (size_t brace = rest.find('{'); brace != std::string_view::npos; brace = rest.find('{')) {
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
    std::string name;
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
  arguments = std::move(args);
}

}  // namespace scrivet
