// What Korvo reports back: load and show errors, the value an ad earned and the reward of a rewarded ad.
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

enum class ErrorCode {
    InternalError = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    AdNotReady = 4,
    AlreadyShowing = 5,
    PlaybackFailed = 6,
};

struct AdError {
    ErrorCode code = ErrorCode::InternalError;
    std::string message;
    std::string domain = "com.korvo.ads";

    ErrorCode GetCode() const { return code; }
    const std::string& GetMessage() const { return message; }
};

struct LoadAdError : AdError {};

// Revenue of one impression, in micro-units of the currency.
struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace korvo
