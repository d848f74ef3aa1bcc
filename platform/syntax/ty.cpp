/*
 * Checks the syntax of types by recursive descent and prints types back. The parsers build no
 * tree: they move the stream past a well-formed type, and a caller that passes a Type gets the
 * tokens covered and, for a plain path, the path as well. Nested types come back through
 * parse_type, which guards the depth, deals with a type wrapped in an invisible group, and
 * otherwise lets the next token pick the form. The allow_plus flag says whether a `+` after the
 * type belongs to it or is left to the caller.
 */
#include "platform/syntax/ty.hpp"

#include "platform/syntax/grammar.hpp"

namespace scrivet {

auto Type::bare_ident() const -> const Token* { return path ? path->get_ident() : nullptr; }

void to_tokens(TokenStream& out, const Type& ty) {
  // A parsed path type has both fields set; the written tokens win, so it prints once and as
  // written.
  if (!ty.tokens.empty()) {
    out.append(ty.tokens);
  } else if (ty.path) {
    to_tokens(out, *ty.path);
  }
}

auto parse_bound_lifetimes(ParseStream& input) -> Status {
  SCRIVET_TRY(input.expect_ident("for"));
  SCRIVET_TRY(input.expect_punct('<'));
  // An empty `for<>` and a trailing comma as in `for<'a,>` both pass, since `>` is tested before
  // another lifetime is read.
  while (!input.peek_punct('>')) {
    SCRIVET_TRY(input.lifetime());
    if (input.peek_punct(',')) {
      input.next();
    } else if (!input.peek_punct('>')) {
      return comma_or_gt_error(input);
    }
  }
  input.next();
  return Parsed{};
}

auto parse_return_type(ParseStream& input) -> Status {
  // No arrow means no return type, which is a success with nothing consumed.
  if (!input.peek_punct2('-', '>')) return Parsed{};
  input.next();
  input.next();
  return parse_type(input, false, nullptr);
}

static auto peek_fn_pointer(const ParseStream& input) -> bool {
  return input.peek_ident("fn") || input.peek_ident("unsafe") || input.peek_ident("extern");
}

// `unsafe extern "C" fn(a: A, ...) -> R`, after any `for<...>`.
SCRIVET_NOINLINE static auto parse_fn_pointer(ParseStream& input) -> Status {
  if (input.peek_ident("unsafe")) input.next();
  if (input.peek_ident("extern")) {
    input.next();
    const Token* abi = input.peek();
    if (abi != nullptr && abi->is_literal()) input.next();
  }
  SCRIVET_TRY(input.expect_ident("fn"));
  if (!input.peek_group(Delimiter::Parenthesis)) return input.error("expected `(`");
  ParseStream args = input.enter(Delimiter::Parenthesis);
  while (!args.eof()) {
    SCRIVET_TRY(parse_outer_attrs(args, nullptr));
    if (args.peek_punct2('.', '.')) {
      // A variadic `...`.
      args.next();
      args.next();
      SCRIVET_TRY(args.expect_punct('.'));
    } else {
      const Token* name = args.peek();
      if (name != nullptr && name->is_ident()) {
        // The `name:` is tried on a copy and taken only when a single `:` follows, so for `a::B`
        // the stream stays at `a` and the type parser reads the path from its start.
        ParseStream after = args;
        after.next();
        if (after.peek_punct_not_followed(':', ':')) {
          after.next();
          args = after;
        }
      }
      SCRIVET_TRY(parse_type(args, true, nullptr));
    }
    if (args.eof()) break;
    SCRIVET_TRY(args.expect_punct(','));
  }
  return parse_return_type(input);
}

// `dyn` and `impl` bounds: all of them where a `+` may continue the type,
// else just one.
SCRIVET_NOINLINE static auto parse_object_bounds(ParseStream& input, bool allow_plus) -> Status {
  if (!allow_plus) {
    BoundKind kind;
    return parse_bound(input, &kind);
  }
  Cursor start = input.cursor();
  SCRIVET_TRY(parse_bounds(input, nullptr));
  // Reading no bounds at all still counts as success in parse_bounds, so an unmoved position is
  // what shows a `dyn` or `impl` with nothing after it.
  if (input.cursor().pos() == start.pos()) return input.error("expected trait bound");
  return Parsed{};
}

// The end of the invisible group whose contents start at the stream's
// position, or 0 when there is none.
static auto invisible_group_end(const ParseStream& input) -> uint32_t {
  Cursor cursor = input.cursor();
  if (cursor.eof() || cursor.pos() == 0) return 0;
  // Making a cursor steps over invisible group tokens, so at the start of such a group it stands
  // just after the group's token. With that token at index 4 and an extent of 3, the position is 5
  // and the end is 8. Of nested groups that start together, the innermost is found.
  const Token& before = (*cursor.stream())[cursor.pos() - 1];
  if (!before.is_group(Delimiter::None) || before.extent == 0) return 0;
  return cursor.pos() + before.extent;
}

SCRIVET_NOINLINE static auto parse_object_type(ParseStream& input, bool allow_plus) -> Status {
  input.next();
  return parse_object_bounds(input, allow_plus);
}

// Each form of type has its own function, so that the recursion through
// nested types keeps only the frame of the form at hand.

SCRIVET_NOINLINE static auto parse_tuple_type(ParseStream& input) -> Status {
  ParseStream inside = input.enter(Delimiter::Parenthesis);
  while (!inside.eof()) {
    SCRIVET_TRY(parse_type(inside, true, nullptr));
    if (inside.eof()) break;
    SCRIVET_TRY(inside.expect_punct(','));
  }
  return Parsed{};
}

SCRIVET_NOINLINE static auto parse_array_type(ParseStream& input) -> Status {
  ParseStream inside = input.enter(Delimiter::Bracket);
  SCRIVET_TRY(parse_type(inside, true, nullptr));
  // Both `[T]` and `[T; N]` come here; the `;` decides whether a length is read.
  if (inside.peek_punct(';')) {
    inside.next();
    SCRIVET_TRY(scan_expr(inside));
  }
  return inside.finish();
}

SCRIVET_NOINLINE static auto parse_reference_type(ParseStream& input) -> Status {
  input.next();
  if (input.peek_lifetime()) SCRIVET_TRY(input.lifetime());
  if (input.peek_ident("mut")) input.next();
  // With no plus allowed, `&A + B` ends before the `+`, which is left to the caller.
  return parse_type(input, false, nullptr);
}

SCRIVET_NOINLINE static auto pointer_mutability_error(const ParseStream& input) -> SyntaxError {
  Lookahead lookahead(input);
  lookahead.tried("`const`");
  lookahead.tried("`mut`");
  return lookahead.error();
}

SCRIVET_NOINLINE static auto parse_pointer_type(ParseStream& input) -> Status {
  input.next();
  if (!input.peek_ident("const") && !input.peek_ident("mut")) return pointer_mutability_error(input);
  input.next();
  return parse_type(input, false, nullptr);
}

// The caller must have seen the `<`, which is taken here unchecked. Success leaves the stream just
// after the `>`.
auto parse_qself(ParseStream& input) -> Status {
  input.next();
  SCRIVET_TRY(parse_type(input, true, nullptr));
  if (input.peek_ident("as")) {
    input.next();
    SCRIVET_TRY(parse_path(input, PathStyle::Type, nullptr));
  }
  SCRIVET_TRY(input.expect_punct('>'));
  return Parsed{};
}

// `<T as Trait>::Item`, `<T>::Item`.
SCRIVET_NOINLINE static auto parse_qualified_type(ParseStream& input) -> Status {
  SCRIVET_TRY(parse_qself(input));
  // The `::` is only looked at, so that parse_path still finds it at the start of the rest.
  if (!input.peek_punct2(':', ':')) return input.error("expected `::`");
  return parse_path(input, PathStyle::Type, nullptr);
}

// `for<'a> fn(&'a u8)`, or a trait object `for<'a> Trait<'a>`.
SCRIVET_NOINLINE static auto parse_for_type(ParseStream& input, bool allow_plus) -> Status {
  SCRIVET_TRY(parse_bound_lifetimes(input));
  if (peek_fn_pointer(input)) return parse_fn_pointer(input);
  SCRIVET_TRY(parse_path(input, PathStyle::Type, nullptr));
  if (!allow_plus || !input.peek_punct('+')) return Parsed{};
  input.next();
  return parse_bounds(input, nullptr);
}

// A path type, a macro in type position or a bare trait object `Trait +
// Send`; `path` is set for a path type when asked for.
SCRIVET_NOINLINE static auto parse_path_type(ParseStream& input, bool allow_plus, Optional<Path>* path) -> Status {
  Path* parsed = path != nullptr ? &path->emplace() : nullptr;
  SCRIVET_TRY(parse_path(input, PathStyle::Type, parsed));
  const Token* after = input.peek2();
  if (input.peek_punct_not_followed('!', '=') && after != nullptr && after->is_group()) {
    // A macro call is not a path type, so the path stored above is dropped; otherwise bare_ident
    // could report `m` for `m!()`.
    if (path != nullptr) path->reset();
    input.next();
    input.next();
  } else if (allow_plus && input.peek_punct('+')) {
    if (path != nullptr) path->reset();
    input.next();
    return parse_bounds(input, nullptr);
  }
  return Parsed{};
}

SCRIVET_NOINLINE static auto parse_single_token_type(ParseStream& input) -> Status {
  input.next();
  return Parsed{};
}

// The order of tests matters: `for`, `fn`, `dyn`, `impl` and `_` are identifier tokens too, so
// they must come before the general path case. Only that case is handed `path`; the other forms
// leave it as it came in.
static auto parse_type_form(ParseStream& input, bool allow_plus, Optional<Path>* path) -> Status {
  const Token* token = input.peek();
  if (token == nullptr) return input.error("expected type");
  if (token->is_group(Delimiter::Parenthesis)) return parse_tuple_type(input);
  if (token->is_group(Delimiter::Bracket)) return parse_array_type(input);
  if (token->is_punct('&')) return parse_reference_type(input);
  if (token->is_punct('*')) return parse_pointer_type(input);
  if (token->is_punct('<')) return parse_qualified_type(input);
  if (token->is_ident("for")) return parse_for_type(input, allow_plus);
  if (peek_fn_pointer(input)) return parse_fn_pointer(input);
  if (token->is_ident("dyn") || token->is_ident("impl")) return parse_object_type(input, allow_plus);
  // `!` and `_`.
  if (token->is_punct('!') || token->is_ident("_")) return parse_single_token_type(input);
  if (token->is_ident() || input.peek_punct2(':', ':')) return parse_path_type(input, allow_plus, path);
  return input.error("expected type");
}

static auto parse_visible_type(ParseStream& input, bool allow_plus, Type* out) -> Status {
  Cursor start = input.cursor();
  Status status = parse_type_form(input, allow_plus, out != nullptr ? &out->path : nullptr);
  if (status.ok() && out != nullptr) out->tokens = start.until(input.cursor());
  return status;
}

// The type that an invisible group holds, read as one whole type whatever
// follows the group.
SCRIVET_NOINLINE static auto parse_invisible_type(ParseStream& input, Type* out, uint32_t group_end) -> Status {
  Cursor cursor = input.cursor();
  const Token& group = (*cursor.stream())[cursor.pos() - 1];
  // The inner stream ends with the group and takes over the current depth, so nesting keeps
  // counting. It must go to parse_visible_type: parse_type would find the same group token before
  // the position and come straight back here. Plus is allowed inside, so a group holding `dyn A +
  // B` after `&` is read whole.
  ParseStream inside(Cursor(cursor.stream(), cursor.pos(), group_end), group.span, input.depth());
  SCRIVET_TRY(parse_visible_type(inside, true, out));
  SCRIVET_TRY(inside.finish());
  // Continues after the group, with the outer end bound restored.
  input.seek(Cursor(cursor.stream(), group_end, cursor.end()));
  return Parsed{};
}

auto parse_type(ParseStream& input, bool allow_plus, Type* out) -> Status {
  DepthGuard guard(input);
  if (guard.too_deep()) return input.error(kTooDeep);
  uint32_t group_end = invisible_group_end(input);
  if (group_end != 0) return parse_invisible_type(input, out, group_end);
  return parse_visible_type(input, allow_plus, out);
}

}  // namespace scrivet
