// What the store sells this game and how it answers a purchase on this device. The catalogue holds the
// products the game configured (identifier, title, price text as the store shows it); the behaviour is
// how the next purchase goes, set by QA and tests from the automation driver.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace store {

struct Product {
    std::string id;
    std::string title;
    std::string price;  // as the store shows it, "$4.99"
};

// What happens when the player presses Buy on the purchase sheet.
enum class Outcome {
    Purchased,  // the payment goes through at once
    Cancelled,  // the player backs out of the payment
    Failed,     // the store refuses the payment (with a reason)
    Pending,    // the payment waits for approval, then goes through
};

struct Behaviour {
    Outcome outcome = Outcome::Purchased;
    std::string failReason = "Payment declined";
    double pendingSeconds = 3;  // from Buy to the approval of a pending payment
};

Behaviour& CurrentBehaviour();
void ResetBehaviour();
std::string_view OutcomeName(Outcome outcome);
bool OutcomeFromName(std::string_view name, Outcome& out);

// The products the game configured; adding an identifier again replaces its title and price.
void AddProduct(Product product);
const Product* FindProduct(std::string_view id);
const std::vector<Product>& Products();
void ClearProducts();

}  // namespace store
