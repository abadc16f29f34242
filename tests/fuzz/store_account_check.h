// The property the store account reader must keep for any file content: it reads an account or says why
// not, never crashing; an account it reads writes text that reads back to the same account and the same
// text again. Shared by the fuzz target and the corpus replay test.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "standins/store/account.h"

inline void CheckStoreAccountInput(std::string_view bytes) {
    std::string problem;
    auto account = store::Account::FromText(bytes, problem);
    if (!account) {
        if (problem.empty()) std::abort();
        return;
    }
    if (account->Transactions().size() > store::Account::kMaxTransactions) std::abort();
    const std::string written = account->ToText();
    auto again = store::Account::FromText(written, problem);
    if (!again || again->ToText() != written) std::abort();
}
