// Every table case of the suite carries a readable name: a case listed only by its index ("/3") means an
// INSTANTIATE_TEST_SUITE_P without a name generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

TEST(TableCaseNames, NoTableCaseIsKnownOnlyByItsIndex) {
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& test = *suite.GetTestInfo(t);
            if (!test.value_param()) continue;
            const std::string name = test.name();
            const std::string last = name.substr(name.rfind('/') + 1);
            EXPECT_FALSE(std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); }))
                << suite.name() << "." << name << " needs a name generator on its INSTANTIATE_TEST_SUITE_P";
        }
    }
}

}  // namespace
