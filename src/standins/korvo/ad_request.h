// A Korvo ad request: the targeting keywords sent with a load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvo {

// Carries a load's keywords, gathered in call order by the builder and read-only once built.
class AdRequest {
public:
    class Builder {
    public:
        Builder& AddKeyword(std::string keyword) {
            keywords_.push_back(std::move(keyword));
            return *this;
        }
        // Copies the list, so the builder can be reused and later keywords don't reach requests
        // already built.
        AdRequest Build() const { return AdRequest(keywords_); }

    private:
        std::vector<std::string> keywords_;
    };

    AdRequest() = default;
    const std::vector<std::string>& Keywords() const { return keywords_; }
    // Matches the whole keyword, case included; an empty request matches nothing.
    bool HasKeyword(std::string_view keyword) const {
        for (const auto& k : keywords_)
            if (k == keyword) return true;
        return false;
    }

private:
    explicit AdRequest(std::vector<std::string> keywords) : keywords_(std::move(keywords)) {}
    std::vector<std::string> keywords_;
};

}  // namespace korvo
