#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <typename Signature>
class Callback;

// A function with an identity: two callbacks are equal only when they are
// copies of one another, so a caller can later withdraw exactly the
// callback it registered (as `removeResListener` and `removeGetCall` need).
// An empty callback calls nothing.
template <typename R, typename... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT: implicit on purpose, "none"
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                                      std::is_invocable_r_v<R, F&, Args...>>>
    Callback(F&& function)  // NOLINT: implicit on purpose, like std::function
        : _function(std::make_shared<const std::function<R(Args...)>>(std::forward<F>(function))) {}

    explicit operator bool() const { return _function && *_function; }
    bool operator==(const Callback& other) const { return _function == other._function; }

    R operator()(Args... args) const {
        if (!*this) return R();
        // Held by a local copy: the call may drop the last other copy.
        auto keep = _function;
        return (*keep)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<const std::function<R(Args...)>> _function;
};

}  // namespace engine
