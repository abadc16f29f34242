// Outside JSON is parsed only within a nesting limit; anything else gives a reason instead of a value.
#include "engine/storage/bounded_json.h"

#include <gtest/gtest.h>

namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(BoundedJson, AcceptsNestingUpToTheLimit) {
    auto parsed = storage::ParseBoundedJson(Nested(8), 8);
    ASSERT_TRUE(parsed.value) << parsed.problem;
    EXPECT_TRUE(parsed.value->is_array());
    EXPECT_TRUE(storage::ParseBoundedJson(R"({"a": {"b": [1, 2]}, "c": "d"})", 3).value);
}

TEST(BoundedJson, RejectsDeeperNestingAndBadText) {
    for (const std::string& text : {Nested(9), Nested(1000000), std::string("{\"a\": [{}]"), std::string(""),
                                    std::string("{} x"), std::string("\x80\x81")}) {
        auto parsed = storage::ParseBoundedJson(text, 8);
        EXPECT_FALSE(parsed.value) << text.substr(0, 20);
        EXPECT_FALSE(parsed.problem.empty());
    }
}

}  // namespace
