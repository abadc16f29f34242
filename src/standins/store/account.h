// The player's store account on this device: every payment the store took for this game, kept in a file
// of its own (not the game's save), so a reset of the game's progress or a new data folder keeps what
// was bought. Each change is written before the store tells anyone of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {

enum class PaymentState {
    Pending,    // waiting for approval
    Purchased,  // paid
};

struct Transaction {
    std::string id;  // unique across accounts: the account's identifier, a dash, a serial number
    std::string productId;
    PaymentState state = PaymentState::Pending;
    bool finished = false;  // the game said it granted what was bought
};

class Account {
public:
    // Limits on the file, which the player can edit or damage.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    static constexpr std::size_t kMaxTransactions = 1000;
    static constexpr std::size_t kMaxTextLength = 128;

    // Reads the file; a missing file is a new account. A file that cannot be read as an account is kept
    // aside as a damaged copy (the log says so) and a new account starts.
    static Account Load(const std::filesystem::path& file);
    // Parses an account from text; nothing when it is not an account (`problem` says why).
    static std::optional<Account> FromText(std::string_view text, std::string& problem);
    std::string ToText() const;
    // Writes the whole account atomically; an empty result means it is on the disk.
    std::optional<std::string> Save(const std::filesystem::path& file) const;

    const std::vector<Transaction>& Transactions() const { return transactions_; }
    Transaction* Find(std::string_view id);
    // A new transaction with a fresh identifier, not yet saved.
    Transaction& Open(std::string productId, PaymentState state);
    const std::string& Id() const { return id_; }

private:
    std::string id_;
    std::uint64_t nextSerial_ = 1;
    std::vector<Transaction> transactions_;
};

}  // namespace store
