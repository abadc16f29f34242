// The store's catalogue and its behaviour on this device.
#include "standins/store/product.h"

#include <algorithm>
#include <array>

namespace store {
namespace {
// Holds the product catalogue and the current behaviour as function-local statics, created on
// first use and shared by all callers. The name table is indexed by the numeric value of Outcome,
// so its order must match the enumerators; both name conversions rely on it.
constexpr std::array<std::string_view, 4> kOutcomeNames = {"purchased", "cancelled", "failed", "pending"};
std::vector<Product>& Catalogue() {
    static std::vector<Product> products;
    return products;
}
}  // namespace

Behaviour& CurrentBehaviour() {
    static Behaviour behaviour;
    return behaviour;
}

void ResetBehaviour() { CurrentBehaviour() = Behaviour{}; }

std::string_view OutcomeName(Outcome outcome) { return kOutcomeNames[static_cast<std::size_t>(outcome)]; }

// An unknown name leaves out untouched.
bool OutcomeFromName(std::string_view name, Outcome& out) {
    auto found = std::find(kOutcomeNames.begin(), kOutcomeNames.end(), name);
    if (found == kOutcomeNames.end()) return false;
    out = static_cast<Outcome>(found - kOutcomeNames.begin());
    return true;
}

// A product with a known id replaces the old one in place and keeps its position; a new one goes
// last.
void AddProduct(Product product) {
    auto& products = Catalogue();
    auto found = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == product.id; });
    if (found != products.end())
        *found = std::move(product);
    else
        products.push_back(std::move(product));
}

// The pointer refers into the catalogue, so adding or clearing products can invalidate it.
const Product* FindProduct(std::string_view id) {
    const auto& products = Catalogue();
    auto found = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == id; });
    return found == products.end() ? nullptr : &*found;
}

const std::vector<Product>& Products() { return Catalogue(); }
void ClearProducts() { Catalogue().clear(); }

}  // namespace store
