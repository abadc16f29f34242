/*
 * Reads the text twice: a SAX pass that stores no values checks syntax and counts open brackets,
 * and the tree is built once that pass succeeds. The first callback to return false ends the pass,
 * and the text it left in problem_ becomes the caller's reason.
 */
#include "engine/storage/bounded_json.h"

namespace storage {
namespace {
using Json = nlohmann::ordered_json;

// Checks syntax and nesting without building anything; the document is only built once it passed.
class DepthCheck : public nlohmann::json_sax<Json> {
public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}
    const std::string& problem() const { return problem_; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        problem_ = error.what();
        return false;
    }

private:
    // With maxDepth_ 2, the text [[[1]]] stops at its third bracket: depth_ becomes 3, the reason
    // is set and false ends the parse.
    bool Enter() {
        if (++depth_ <= maxDepth_) return true;
        problem_ = "nested more than " + std::to_string(maxDepth_) + " levels deep";
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    std::string problem_;
};
}  // namespace

ParsedJson ParseBoundedJson(std::string_view text, int maxDepth) {
    DepthCheck check(maxDepth);
    if (!Json::sax_parse(text, &check)) return {std::nullopt, check.problem()};
    // Exceptions are off, so a failure here would give a discarded value rather than throw; the
    // same text has just passed the check.
    return {Json::parse(text, nullptr, false), {}};
}

}  // namespace storage
