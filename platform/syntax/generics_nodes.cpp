// The special members of the generics nodes and their lists, compiled once
// rather than in every file that copies or moves them.

#include "platform/syntax/generics.hpp"

#include "platform/base/utility.hpp"

// Each instantiation here pairs with an `extern template` line in the header, which stops
// including files from instantiating the list themselves. An extern line without its partner here
// can leave undefined symbols at link time.
template class scrivet::Punctuated<scrivet::TypeParamBound, scrivet::Token>;
template class scrivet::Punctuated<scrivet::GenericParam, scrivet::Token>;
template class scrivet::Punctuated<scrivet::WherePredicate, scrivet::Token>;

namespace scrivet {

// The tag and the member it names are set together, and the as_ accessors rely on that pairing.
// The other two members are default-constructed.
GenericParam::GenericParam(LifetimeParam param) : kind_(Kind::Lifetime), lifetime_(move(param)) {}
GenericParam::GenericParam(TypeParam param) : kind_(Kind::Type), type_(move(param)) {}
GenericParam::GenericParam(ConstParam param) : kind_(Kind::Const), const_(move(param)) {}
GenericParam::GenericParam(const GenericParam& other) = default;
// Memberwise, so a moved-from parameter still reports its old kind while the matching member has
// been moved out of.
GenericParam::GenericParam(GenericParam&& other) noexcept = default;
auto GenericParam::operator=(const GenericParam& other) -> GenericParam& = default;
auto GenericParam::operator=(GenericParam&& other) noexcept -> GenericParam& = default;
GenericParam::~GenericParam() = default;

// False selects lifetime_, so both as_type overloads return null.
WherePredicate::WherePredicate(PredicateLifetime predicate) : is_type_(false), lifetime_(predicate) {}
WherePredicate::WherePredicate(PredicateType predicate) : is_type_(true), type_(move(predicate)) {}
WherePredicate::WherePredicate(const WherePredicate& other) = default;
WherePredicate::WherePredicate(WherePredicate&& other) noexcept = default;
auto WherePredicate::operator=(const WherePredicate& other) -> WherePredicate& = default;
auto WherePredicate::operator=(WherePredicate&& other) noexcept -> WherePredicate& = default;
WherePredicate::~WherePredicate() = default;

}  // namespace scrivet
