#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// A free list of finished short-lived views. Taking gives the last view put
// back, or a new one from the factory; putting back a view already in the
// list does nothing. The list has no bound and never shrinks.
template <typename T>
class ViewPool {
public:
    explicit ViewPool(std::function<std::shared_ptr<T>()> factory) : _factory(std::move(factory)) {}

    std::shared_ptr<T> take() {
        if (_free.empty()) return _factory();
        auto view = std::move(_free.back());
        _free.pop_back();
        return view;
    }
    void put(std::shared_ptr<T> view) {
        if (!view || std::find(_free.begin(), _free.end(), view) != _free.end()) return;
        _free.push_back(std::move(view));
    }
    size_t size() const { return _free.size(); }
    bool holds(const T* view) const {
        return std::any_of(_free.begin(), _free.end(),
                           [view](const auto& held) { return held.get() == view; });
    }
    void clear() { _free.clear(); }

private:
    std::function<std::shared_ptr<T>()> _factory;
    std::vector<std::shared_ptr<T>> _free;
};

}  // namespace game
