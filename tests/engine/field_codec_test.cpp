// Field values read from scene data and written back (for the driver) keep their meaning.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/field_codec.h"
#include "engine/registry.h"

using namespace engine;
using nlohmann::json;

namespace {

// These tests read JSON text through Codec into a typed value and compare both the value and the
// problems reported, then write some values back and compare the JSON text. ReadValue carries the
// reading tests: it parses the text, runs the codec with a fresh LoadContext and returns the value
// with that context's problems. A refused input is expected to report a problem and leave the
// starting value alone. Arguments for operations go through ArgFromJson instead, which answers
// with a bool.
enum class Mood { calm, happy, proud };
// The parameter only selects the overload for this enum. The names must stay in the order of the
// enumerators, because a value's index is used to find its name.
constexpr auto EnumNames(Mood) { return std::array<std::string_view, 3>{"calm", "happy", "proud"}; }

// `start` is what the field holds before the read, so a caller can pass a recognisable value and
// see whether a refused read changed it.
template <class T>
std::pair<T, std::vector<std::string>> ReadValue(const char* text, T start = {}) {
    LoadContext ctx;
    T value = start;
    Codec<T>::Read(value, json::parse(text), ctx);
    return {value, ctx.problems};
}

TEST(FieldCodec, FloatsWriteAsTheirShortestDecimal) {
    struct Case { float value; const char* text; };
    // Widening a float to double before printing would expose extra digits, such as
    // 0.7799999713897705 for 0.78f. Whole numbers keep their ".0", and the list includes the
    // largest finite float and the smallest positive one.
    for (Case c : {Case{0.78f, "0.78"}, Case{1.0f / 60, "0.016666668"}, Case{2000.0f, "2000.0"}, Case{-0.1f, "-0.1"},
                   Case{3.4028235e38f, "3.4028235e+38"}, Case{1e-45f, "1e-45"}, Case{123456.79f, "123456.79"}})
        EXPECT_EQ(Codec<float>::Write(c.value).dump(), c.text);
    EXPECT_EQ(Codec<Vec3>::Write({0.1f, 2, -3.5f}).dump(), "[0.1,2.0,-3.5]");
}

TEST(FieldCodec, IntegersRejectFractionsAndOutOfRange) {
    struct Case { const char* text; int expected; bool problem; };
    // The two largest numbers catch unsigned values squeezed into a signed type:
    // 18446744073709551615 would wrap to -1, and 18446744071562067968 to -2147483648, which looks
    // like a valid int. A refused read leaves the starting 0.
    const Case cases[] = {{"7", 7, false},          {"7.0", 7, false},
                          {"7.5", 0, true},         {"3000000000", 0, true},
                          {"\"7\"", 0, true},       {"18446744073709551615", 0, true},
                          {"18446744071562067968", 0, true}, {"-2147483648", -2147483648, false}};
    for (const auto& c : cases) {
        auto [value, problems] = ReadValue<int>(c.text);
        EXPECT_EQ(value, c.expected) << c.text;
        EXPECT_EQ(!problems.empty(), c.problem) << c.text;
    }
}

TEST(FieldCodec, OperationArgumentsKeepTheirKindAndRange) {
    struct Case { const char* text; ArgKind kind; bool fits; };
    // A whole number fits Int even when written as 3.0, and an integer fits Float, but booleans
    // and numbers do not stand in for each other. 1e39 is refused because the largest float is
    // about 3.4028e38.
    const Case cases[] = {{"3", ArgKind::Int, true},           {"3.0", ArgKind::Int, true},
                          {"3.5", ArgKind::Int, false},        {"3000000000", ArgKind::Int, false},
                          {"18446744073709551615", ArgKind::Int, false}, {"2", ArgKind::Float, true},
                          {"true", ArgKind::Int, false},       {"\"x\"", ArgKind::String, true},
                          {"null", ArgKind::None, true},       {"1", ArgKind::Bool, false},
                          {"1e39", ArgKind::Float, false},     {"-3.4e38", ArgKind::Float, true}};
    for (const auto& c : cases) {
        Arg arg;
        EXPECT_EQ(ArgFromJson(json::parse(c.text), c.kind, arg), c.fits) << c.text;
    }
}

// A float field keeps its value when the number would be infinite as a float; a double takes what it holds.
TEST(FieldCodec, NumbersANumberFieldCannotHoldAreRefused) {
    struct Case { const char* text; bool floatFits; bool doubleFits; };
    // The 20-digit integer is accepted by both types, since it is within their range even though
    // it gets rounded.
    const Case cases[] = {{"3.4e38", true, true}, {"-1e39", false, true}, {"1e300", false, true},
                          {"18446744073709551615", true, true}, {"\"1\"", false, false}};
    for (const auto& c : cases) {
        auto [f, floatProblems] = ReadValue<float>(c.text, 7.0f);
        EXPECT_EQ(floatProblems.empty(), c.floatFits) << c.text;
        EXPECT_TRUE(std::isfinite(f)) << c.text;
        if (!c.floatFits) {
            EXPECT_EQ(f, 7.0f) << c.text;
        }
        auto [d, doubleProblems] = ReadValue<double>(c.text, 7.0);
        EXPECT_EQ(doubleProblems.empty(), c.doubleFits) << c.text;
    }
    auto [v, problems] = ReadValue<Vec3>("[1, 2, 1e39]", Vec3{4, 5, 6});
    EXPECT_FALSE(problems.empty());
    EXPECT_EQ(v.x, 4) << "a list with one bad number changes nothing";
    EXPECT_EQ(v.z, 6);
}

TEST(FieldCodec, EnumsReadByNameOrIndex) {
    struct Case { const char* text; Mood expected; bool problem; };
    // Valid indexes are 0 to 2, so 3 is just past the end and -1 just before the start. Refused
    // reads leave calm, the zero value, so only the reported problem shows the refusal.
    const Case cases[] = {{"\"proud\"", Mood::proud, false}, {"1", Mood::happy, false},
                          {"\"angry\"", Mood::calm, true}, {"3", Mood::calm, true}, {"-1", Mood::calm, true}};
    for (const auto& c : cases) {
        auto [value, problems] = ReadValue<Mood>(c.text);
        EXPECT_EQ(value, c.expected) << c.text;
        EXPECT_EQ(!problems.empty(), c.problem) << c.text;
    }
    EXPECT_EQ(Codec<Mood>::Write(Mood::happy), "happy");
}

TEST(FieldCodec, ColoursAndSprites) {
    // The last two digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
    // tolerance below.
    auto [hex, p1] = ReadValue<Color>("\"#ff000080\"");
    EXPECT_TRUE(p1.empty());
    EXPECT_FLOAT_EQ(hex.r, 1);
    EXPECT_NEAR(hex.a, 0.5f, 0.01f);
    auto [bad, p2] = ReadValue<Color>("\"#ff00zz\"");
    EXPECT_FALSE(p2.empty());

    auto [panel, p3] = ReadValue<Sprite>(R"({"path":"ui/panel.png","border":[10,12,10,12]})");
    EXPECT_TRUE(p3.empty());
    EXPECT_EQ(panel.path, "ui/panel.png");
    EXPECT_EQ(panel.borderTop, 12);
    // A border with one number instead of four is reported as a problem.
    auto [broken, p4] = ReadValue<Sprite>(R"({"path":"ui/panel.png","border":[10]})");
    EXPECT_FALSE(p4.empty());
}

}  // namespace
