// Driver commands for the store on this device:
//   {"cmd":"store"}  answers the behaviour, the sheet on screen (or null), the products and the account;
//   {"cmd":"store","outcome":"purchased"|"cancelled"|"failed"|"pending","reason":"...","pendingSeconds":3,
//    "reset":true}  sets how the next purchases go (every member or none; reset first restores the defaults);
//   {"cmd":"store","action":"buy"|"cancel"}  presses a button of the sheet on screen as the player would;
//   {"cmd":"store","action":"approve","product":ID}  approves that product's pending payment now.
#include <string>

#include "engine/automation/driver_args.h"
#include "engine/automation/driver_commands.h"
#include "standins/store/account.h"
#include "standins/store/product.h"
#include "standins/store/store.h"

namespace store {
namespace {

using automation::CommandError;
using nlohmann::json;

constexpr double kMaxPendingSeconds = 24 * 3600;
constexpr std::size_t kMaxReasonLength = 200;

json Describe() {
    const Behaviour& b = CurrentBehaviour();
    json products = json::array();
    for (const Product& p : Products()) products.push_back({{"id", p.id}, {"title", p.title}, {"price", p.price}});
    const Sheet* sheet = PurchaseSheet::Current();
    json transactions = json::array();
    for (const Transaction& t : Store::Payments())
        transactions.push_back({{"id", t.id},
                                {"product", t.productId},
                                {"state", t.state == PaymentState::Pending ? "pending" : "purchased"},
                                {"finished", t.finished}});
    return {{"behaviour",
             {{"outcome", OutcomeName(b.outcome)}, {"reason", b.failReason}, {"pendingSeconds", b.pendingSeconds}}},
            {"sheet", sheet ? json{{"product", sheet->productId}, {"title", sheet->title}, {"price", sheet->price}}
                            : json()},
            {"products", products},
            {"transactions", transactions}};
}

// Reads every member first, so a command with one bad member changes nothing.
void Apply(const json& command) {
    Behaviour next = command.value("reset", false) ? Behaviour{} : CurrentBehaviour();
    if (command.contains("reset") && !command["reset"].is_boolean()) throw CommandError("\"reset\" must be true or false");
    if (command.contains("outcome")) {
        if (!command["outcome"].is_string() || !OutcomeFromName(command["outcome"].get<std::string>(), next.outcome))
            throw CommandError("\"outcome\" must be purchased, cancelled, failed or pending");
    }
    if (command.contains("reason")) {
        const std::string reason = automation::StringArg(command, "reason");
        if (reason.empty() || reason.size() > kMaxReasonLength)
            throw CommandError("\"reason\" must be 1 to " + std::to_string(kMaxReasonLength) + " characters");
        next.failReason = reason;
    }
    if (command.contains("pendingSeconds")) {
        const json& s = command["pendingSeconds"];
        if (!s.is_number() || !(s.get<double>() >= 0) || s.get<double>() > kMaxPendingSeconds)
            throw CommandError("\"pendingSeconds\" must be a number from 0 to 86400");
        next.pendingSeconds = s.get<double>();
    }
    CurrentBehaviour() = next;
}

const automation::DriverCommand storeCommand{"store", [](const json& command) {
    if (!command.contains("action")) {
        Apply(command);
        return Describe();
    }
    const std::string action = automation::StringArg(command, "action");
    if (action == "approve") {
        if (!PurchaseSheet::Approve(automation::StringArg(command, "product")))
            throw CommandError("no payment of that product waits for approval");
    } else if (action == "buy" || action == "cancel") {
        if (!(action == "buy" ? PurchaseSheet::Buy() : PurchaseSheet::Cancel()))
            throw CommandError("no purchase sheet is on screen");
    } else {
        throw CommandError("\"action\" must be buy, cancel or approve");
    }
    return Describe();
}};

}  // namespace
}  // namespace store
