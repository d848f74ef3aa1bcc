#pragma once

#include "platform/base/optional.hpp"
#include "platform/syntax/derive.hpp"
#include "platform/syntax/error.hpp"
#include "src/attr.hpp"

namespace scrivet {

// The output item: the implementation inside an anonymous constant with lint
// allowances.
auto derive(const DeriveInput& input) -> Result<TokenStream>;
// Tokens that stand first inside the anonymous constant's block: none.
auto specialization() -> TokenStream;

auto impl_struct(const DeriveInput& input, const DataStruct& body) -> Result<TokenStream>;
auto impl_enum(const DeriveInput& input, const DataEnum& body) -> Result<TokenStream>;
auto generate_match_arm(const Variant& variant, Optional<VariantDisplay> display) -> Result<TokenStream>;

}  // namespace scrivet
