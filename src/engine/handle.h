// Handles: references to scene objects and components that read as empty once the target is destroyed,
// so "test for presence before use" is always safe and no raw pointer outlives its target.
#pragma once

#include <memory>

namespace engine {

// Every object and component owns one; destroying the target ends it, and handles watch it. The shared
// token handles watch is made only when the first handle is, so the many objects nothing points at cost
// no allocation to make or to end.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    void End() {
        ended_ = true;
        token_.reset();
    }
    bool Alive() const { return !ended_; }
    std::weak_ptr<char> Watch() const {
        if (ended_) return {};
        if (!token_) token_ = std::make_shared<char>(0);
        return token_;
    }

private:
    mutable std::shared_ptr<char> token_;
    bool ended_ = false;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // T must expose `const Lifetime& GetLifetime() const`.
    Handle(T* target) : target_(target), watch_(target ? target->GetLifetime().Watch() : std::weak_ptr<char>{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return watch_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> watch_;
};

}  // namespace engine
