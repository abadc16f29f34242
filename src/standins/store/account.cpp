// The account file: {"account": "...", "next": 3, "transactions": [{"id", "product", "state", "finished"}]}.
#include "standins/store/account.h"

#include <random>

#include "engine/log.h"
#include "engine/storage/bounded_json.h"
#include "engine/storage/text_file.h"

namespace store {
namespace {

// Turns a store account into JSON text and back, and keeps it in a file. Load reads the text with
// a size limit and passes it to FromText, which accepts the whole account or nothing; Save writes
// what ToText produces. Open and Find change only the account in memory, so the caller must call
// Save afterwards for a change to last.
constexpr int kMaxDepth = 4;

std::string NewAccountId() {
    std::random_device device;
    // Two draws are joined to fill 64 bits, which make the 16 hex digits below.
    std::uint64_t value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Takes the lowest four bits first, so a value ending in 1a gives an identifier starting with
    // "a1".
    for (int i = 0; i < 16; ++i, value >>= 4) id.push_back(kHex[value & 15]);
    return id;
}

// Accepts 1 to 128 bytes; the size counts bytes, not characters.
bool ShortText(const nlohmann::ordered_json& value) {
    return value.is_string() && !value.get_ref<const std::string&>().empty() &&
           value.get_ref<const std::string&>().size() <= Account::kMaxTextLength;
}

}  // namespace

std::optional<Account> Account::FromText(std::string_view text, std::string& problem) {
    auto parsed = storage::ParseBoundedJson(text, kMaxDepth);
    if (!parsed.value) {
        problem = parsed.problem;
        return std::nullopt;
    }
    const auto& root = *parsed.value;
    // Each contains comes before its lookup, because indexing a const JSON object by a missing key
    // is undefined. The unsigned check on "next" also turns away negative and fractional numbers.
    if (!root.is_object() || !root.contains("account") || !ShortText(root["account"]) || !root.contains("next") ||
        !root["next"].is_number_unsigned() || !root.contains("transactions") || !root["transactions"].is_array()) {
        problem = "not a store account";
        return std::nullopt;
    }
    if (root["transactions"].size() > kMaxTransactions) {
        problem = "more than " + std::to_string(kMaxTransactions) + " transactions";
        return std::nullopt;
    }
    Account account;
    account.id_ = root["account"].get<std::string>();
    account.nextSerial_ = root["next"].get<std::uint64_t>();
    for (const auto& entry : root["transactions"]) {
        if (!entry.is_object() || !entry.contains("id") || !ShortText(entry["id"]) || !entry.contains("product") ||
            !ShortText(entry["product"]) || !entry.contains("state") || !entry["state"].is_string() ||
            !entry.contains("finished") || !entry["finished"].is_boolean()) {
            problem = "a transaction is not whole";
            return std::nullopt;
        }
        const std::string state = entry["state"].get<std::string>();
        if (state != "pending" && state != "purchased") {
            // The state comes from the file and has no length check of its own, so it is cut
            // before it enters the message.
            problem = "a transaction has the unknown state \"" + state.substr(0, kMaxTextLength) + "\"";
            return std::nullopt;
        }
        account.transactions_.push_back({entry["id"].get<std::string>(), entry["product"].get<std::string>(),
                                         state == "pending" ? PaymentState::Pending : PaymentState::Purchased,
                                         entry["finished"].get<bool>()});
    }
    return account;
}

std::string Account::ToText() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Transaction& t : transactions_)
        list.push_back({{"id", t.id},
                        {"product", t.productId},
                        {"state", t.state == PaymentState::Pending ? "pending" : "purchased"},
                        {"finished", t.finished}});
    nlohmann::ordered_json root = {{"account", id_}, {"next", nextSerial_}, {"transactions", std::move(list)}};
    // Invalid UTF-8 is replaced, because the default handler would throw and the account could not
    // be saved.
    return root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Account Account::Load(const std::filesystem::path& file) {
    // Prepared first, since both a missing and an unreadable file end with this new account.
    Account fresh;
    fresh.id_ = NewAccountId();
    if (!storage::FileExists(file)) return fresh;
    storage::ReadResult read = storage::ReadTextFile(file, kMaxFileBytes);
    std::string problem;
    if (!read.failure) {
        if (auto account = Account::FromText(read.text, problem)) return std::move(*account);
    } else {
        problem = *read.failure;
    }
    std::string error;
    // Moved away before returning, so that a later Save to the same path does not overwrite the
    // damaged file.
    auto aside = storage::MoveAsideAsDamaged(file, error);
    engine::Log("Store account " + file.string() + " could not be read (" + problem + "); " +
                (aside ? "kept as " + aside->string() : "it could not be kept aside: " + error) +
                "; a new account starts");
    return fresh;
}

std::optional<std::string> Account::Save(const std::filesystem::path& file) const {
    return storage::WriteTextFile(file, ToText());
}

// The pointer is good only until the list grows, so do not keep it across a call to Open.
Transaction* Account::Find(std::string_view id) {
    for (Transaction& t : transactions_)
        if (t.id == id) return &t;
    return nullptr;
}

// With the serial at 3, the identifier ends in "-3" and the serial becomes 4; it is saved as
// "next", so numbering continues after a reload. The next Open may invalidate the returned
// reference.
Transaction& Account::Open(std::string productId, PaymentState state) {
    transactions_.push_back({id_ + "-" + std::to_string(nextSerial_++), std::move(productId), state, false});
    return transactions_.back();
}

}  // namespace store
