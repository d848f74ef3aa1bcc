#include "src/expand.hpp"

#include <cstddef>
#include <cstdint>

#include "platform/base/optional.hpp"
#include "platform/base/string_view.hpp"
#include "platform/base/utility.hpp"
#include "platform/base/vector.hpp"
#include "platform/quote/quote.hpp"
#include "src/where_clause.hpp"

namespace scrivet {

static auto implementation(const DeriveInput& input) -> Result<TokenStream> {
  if (const auto* body = input.data.as_struct()) return impl_struct(input, *body);
  if (const auto* body = input.data.as_enum()) return impl_enum(input, *body);
  TokenStream printed;
  to_tokens(printed, input);
  return SyntaxError::spanning(printed, "Unions are not supported");
}

auto derive(const DeriveInput& input) -> Result<TokenStream> {
  SCRIVET_ASSIGN_OR_RETURN(TokenStream implementation_tokens, implementation(input));
  TokenStream specialization_tokens = specialization();
  TokenStream out;
  quote(out,
        "#[allow(non_upper_case_globals, unused_attributes, unused_qualifications)] "
        "const _: () = { $ $ };",
        specialization_tokens, implementation_tokens);
  return out;
}

auto specialization() -> TokenStream { return TokenStream(); }

// `impl<..> ::core::fmt::Display for Name<..> where .. { fn fmt(..) -> .. { body } }`,
// with `emit_body(out)` writing the method body in place. The `formatter`
// parameter has the mixed-site span, as have the `write!` arguments naming it,
// so that a field called `formatter` does not shadow it.
template <class EmitBody>
static void emit_display_impl(TokenStream& out, const DeriveInput& input, const SplitGenerics& split,
                              const WhereClause& where_clause, const EmitBody& emit_body) {
  quote(out, "impl $ ::core::fmt::Display for $ $ $", split.impl_generics, input.ident, split.ty_generics,
        where_clause);
  OpenGroup impl_block = out.open_group(Delimiter::Brace);
  quote(out, "fn fmt(&self, $: &mut ::core::fmt::Formatter) -> ::core::fmt::Result",
        Token::ident("formatter", SpanId::mixed_site()));
  OpenGroup method_body = out.open_group(Delimiter::Brace);
  emit_body(out);
  out.close_group(method_body);
  out.close_group(impl_block);
}

// `_` followed by `index` in decimal: the binding of a tuple field.
static void push_tuple_binding(TokenStream& out, uint32_t index) {
  char text[16];
  size_t start = sizeof(text);
  do {
    text[--start] = static_cast<char>('0' + index % 10);
    index /= 10;
  } while (index != 0);
  text[--start] = '_';
  out.push_interned(Token::ident(StringView(text + start, sizeof(text) - start)));
}

// `{ a, b }` binding every named field, `(_0, _1)` every tuple field; nothing
// for unit fields.
static void emit_field_bindings(TokenStream& out, const Fields& fields) {
  if (fields.kind == FieldsKind::Unit) return;
  bool named = fields.kind == FieldsKind::Named;
  OpenGroup group = out.open_group(named ? Delimiter::Brace : Delimiter::Parenthesis);
  uint32_t count = named ? static_cast<uint32_t>(fields.named.size()) : fields.unnamed_count;
  for (uint32_t i = 0; i < count; ++i) {
    if (i > 0) out.push(Token::punctuation(','));
    if (named) {
      out.push_interned(fields.named[i]);
    } else {
      push_tuple_binding(out, i);
    }
  }
  out.close_group(group);
}

auto impl_struct(const DeriveInput& input, const DataStruct& body) -> Result<TokenStream> {
  SplitGenerics split = split_for_impl(input.generics);
  WhereClause where_clause = generate_where_clause(input.generics, split.where_clause);
  AttrsHelper helper(input.attrs);
  SCRIVET_ASSIGN_OR_RETURN(Optional<Display> display, helper.display(input.attrs));
  TokenStream out;
  if (!display) return out;
  emit_display_impl(out, input, split, where_clause, [&](TokenStream& method) {
    quote(method, "#[allow(unused_variables, unused_assignments)] let");
    if (body.fields.kind == FieldsKind::Unit) {
      quote(method, "_");
    } else {
      quote(method, "Self");
      emit_field_bindings(method, body.fields);
    }
    quote(method, "= self;");
    display->emit_tokens(method);
  });
  return out;
}

auto impl_enum(const DeriveInput& input, const DataEnum& body) -> Result<TokenStream> {
  SplitGenerics split = split_for_impl(input.generics);
  WhereClause where_clause = generate_where_clause(input.generics, split.where_clause);
  AttrsHelper helper(input.attrs);

  // Every variant's message is read before anything else is decided, so a
  // failure in any of them comes before the missing-message errors.
  const auto& variants = body.variants.pairs();
  Vector<Optional<VariantDisplay>> messages;
  messages.reserve(variants.size());
  bool any_message = false;
  for (const auto& pair : variants) {
    SCRIVET_ASSIGN_OR_RETURN(Optional<VariantDisplay> message,
                             helper.display_with_input(input.attrs, pair.value.attrs));
    any_message = any_message || message.has_value();
    messages.push_back(move(message));
  }

  TokenStream out;
  if (variants.empty()) {
    emit_display_impl(out, input, split, where_clause, [](TokenStream& method) {
      quote(method, "unreachable!(\"empty enums cannot be instantiated and thus cannot be printed\")");
    });
    return out;
  }
  if (!any_message) {
    TokenStream printed;
    to_tokens(printed, input);
    return SyntaxError::spanning(printed, "Missing doc comments");
  }

  // All arms, each followed by `,`, are made before the implementation. Each
  // arm is copied into one stream as soon as it is made, so only one arm's
  // storage is alive at a time.
  TokenStream arms;
  for (size_t i = 0; i < variants.size(); ++i) {
    SCRIVET_ASSIGN_OR_RETURN(TokenStream arm, generate_match_arm(variants[i].value, move(messages[i])));
    arms.append(arm);
    arms.push(Token::punctuation(','));
  }
  emit_display_impl(out, input, split, where_clause, [&](TokenStream& method) {
    quote(method, "#[allow(unused_variables, unused_assignments)] match self { $ }", arms);
  });
  return out;
}

auto generate_match_arm(const Variant& variant, Optional<VariantDisplay> display) -> Result<TokenStream> {
  if (!display) {
    TokenStream printed;
    to_tokens(printed, variant);
    return SyntaxError::spanning(printed, "missing doc comment");
  }
  TokenStream out;
  quote(out, "Self::$", variant.ident);
  emit_field_bindings(out, variant.fields);
  quote(out, "=>");
  OpenGroup block = out.open_group(Delimiter::Brace);
  display->emit_tokens(out);
  out.close_group(block);
  return out;
}

}  // namespace scrivet
