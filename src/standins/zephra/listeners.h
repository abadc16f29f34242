// The listener roles an app plays for the Zephra SDK, and their error and completion codes. The SDK only
// calls a listener that still exists, so an object may go away with loads or shows in flight.
#pragma once

#include <memory>
#include <string>

namespace zephra {

enum class InitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class LoadError { UNKNOWN, INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT };
enum class ShowError {
    UNKNOWN,
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR,
};
enum class ShowCompletionState { SKIPPED = 0, COMPLETED = 1, UNKNOWN = 2 };

// Gives each listener a token the SDK watches, so a destroyed listener is never called.
class ListenerLifetime {
public:
    ListenerLifetime() = default;
    ListenerLifetime(const ListenerLifetime&) {}
    ListenerLifetime& operator=(const ListenerLifetime&) { return *this; }
    std::weak_ptr<const void> Lifetime() const { return token_; }

protected:
    ~ListenerLifetime() = default;

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

class InitializationListener : public ListenerLifetime {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;

protected:
    ~InitializationListener() = default;
};

class LoadListener : public ListenerLifetime {
public:
    virtual void OnZephraAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnZephraAdsFailedToLoad(const std::string& placementId, LoadError error,
                                         const std::string& message) = 0;

protected:
    ~LoadListener() = default;
};

class ShowListener : public ListenerLifetime {
public:
    virtual void OnZephraAdsShowFailure(const std::string& placementId, ShowError error,
                                        const std::string& message) = 0;
    virtual void OnZephraAdsShowStart(const std::string& placementId) = 0;
    virtual void OnZephraAdsShowClick(const std::string& placementId) = 0;
    virtual void OnZephraAdsShowComplete(const std::string& placementId, ShowCompletionState state) = 0;

protected:
    ~ShowListener() = default;
};

}  // namespace zephra
