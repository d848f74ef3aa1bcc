// Expressions (discriminants, array lengths, const arguments) are not parsed
// into nodes: they are scanned for their end and kept as written. A group is
// skipped whole; only a `,` outside every group ends an expression, so the
// scanner reads the generic arguments of casts and turbofish paths, and the
// parameters of closures, as the type grammar does to keep their commas in.

#include "platform/base/vector.hpp"
#include "platform/syntax/grammar.hpp"

namespace scrivet {

// Fails when the group at the stream's position nests deeper than the depth
// left, at the group where the limit is hit.
static auto check_group_depth(const ParseStream& input) -> Status {
  Cursor cursor = input.cursor();
  const TokenStream& stream = *cursor.stream();
  uint32_t base = *input.depth();
  Vector<uint32_t> ends;
  uint32_t end = cursor.pos() + 1 + stream[cursor.pos()].extent;
  for (uint32_t i = cursor.pos(); i < end; ++i) {
    while (!ends.empty() && ends.back() <= i) ends.pop_back();
    const Token& token = stream[i];
    if (!token.is_group()) continue;
    ends.push_back(i + 1 + token.extent);
    if (base + ends.size() > kMaxDepth) return SyntaxError(String(kTooDeep), token.span);
  }
  return Parsed{};
}

static auto skip_group(ParseStream& input) -> Status {
  SCRIVET_TRY(check_group_depth(input));
  input.next();
  return Parsed{};
}

auto parse_const_argument(ParseStream& input) -> Status {
  const Token* token = input.peek();
  if (token != nullptr && token->is_group(Delimiter::Brace)) return skip_group(input);
  if (input.peek_punct('-')) input.next();
  token = input.peek();
  if (token != nullptr && token->is_literal()) {
    input.next();
    return Parsed{};
  }
  if (token != nullptr && (token->is_ident() || input.peek_punct2(':', ':'))) {
    return parse_path(input, PathStyle::Attribute, nullptr);
  }
  return input.error("expected const argument");
}

// Keywords after which an operand follows.
static auto is_operand_keyword(const Token& token) -> bool {
  static constexpr StringView kKeywords[] = {"if",     "else",  "match", "while",    "loop",   "for",
                                                   "in",     "unsafe", "const", "async",   "move",   "return",
                                                   "break",  "let",   "static", "continue", "yield", "mut"};
  for (StringView keyword : kKeywords) {
    if (token.is_ident(keyword)) return true;
  }
  return false;
}

// Takes a binary or postfix operator's punctuation: one token, or a joined
// run such as `<<=`, `&&`, `..`.
static void take_operator(ParseStream& input) {
  while (input.peek()->is_joint()) {
    const Token* after = input.peek2();
    if (after == nullptr || after->kind != TokenKind::Punct || after->is_punct('\'')) break;
    input.next();
  }
  input.next();
}

// `|a, b: T|`, after the opening `|`, up to and including the closing one.
static auto scan_closure_params(ParseStream& input) -> Status {
  while (!input.peek_punct('|')) {
    if (input.eof()) return input.error("expected `|`");
    if (input.peek_punct_not_followed(':', ':')) {
      input.next();
      SCRIVET_TRY(parse_type(input, false, nullptr));
    } else if (input.peek()->is_group()) {
      SCRIVET_TRY(skip_group(input));
    } else {
      input.next();
    }
  }
  input.next();
  return parse_return_type(input);
}

auto scan_expr(ParseStream& input) -> Status {
  if (input.eof() || input.peek_punct(',')) return input.error("expected expression");
  // Whether the next token starts an operand (else it follows one).
  bool operand = true;
  while (!input.eof() && !input.peek_punct(',')) {
    const Token& token = *input.peek();
    if (token.is_group()) {
      SCRIVET_TRY(skip_group(input));
      operand = false;
    } else if (token.is_literal()) {
      input.next();
      operand = false;
    } else if (token.is_ident()) {
      input.next();
      if (token.is_ident("as") && !operand) {
        SCRIVET_TRY(parse_type(input, false, nullptr));
        operand = false;
      } else {
        operand = is_operand_keyword(token);
      }
    } else if (input.peek_lifetime()) {
      // A label or a lifetime.
      input.next();
      input.next();
    } else if (input.peek_punct2(':', ':')) {
      input.next();
      input.next();
      if (input.peek_punct('<')) SCRIVET_TRY(parse_angle_arguments(input));
    } else if (operand && token.is_punct('<')) {
      // A qualified path: `<T as Trait>::NAME`.
      SCRIVET_TRY(parse_qself(input));
      operand = false;
    } else if (operand && token.is_punct('|')) {
      // A closure; `||` has no parameters.
      bool empty = input.peek_punct2('|', '|');
      input.next();
      if (empty) {
        input.next();
        SCRIVET_TRY(parse_return_type(input));
      } else {
        SCRIVET_TRY(scan_closure_params(input));
      }
    } else if (operand) {
      // A prefix operator: `-`, `!`, `*`, `&`, `..`.
      input.next();
    } else if (token.is_punct('?')) {
      input.next();
    } else if (token.is_punct('.') && !input.peek_punct2('.', '.')) {
      // A field or method name follows.
      input.next();
      if (input.peek() != nullptr && !input.peek()->is_group()) input.next();
    } else if (token.is_punct('!') && !input.peek_punct2('!', '=')) {
      // A macro call's `!`; its group follows.
      input.next();
    } else {
      take_operator(input);
      operand = true;
    }
  }
  return Parsed{};
}

}  // namespace scrivet
