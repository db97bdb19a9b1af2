#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The named parameters of a dialog's or a pop-over's render ("title",
// "renderWidth", "func" ...): values of any type, read with a default. The
// typed reads accept every arithmetic type as a number and std::string or
// const char* as a text; a value of another type reads as the default.
class RenderParams {
public:
    RenderParams() = default;
    RenderParams(std::initializer_list<std::pair<const std::string, std::any>> entries) : _entries(entries) {}

    // The parameters carried by a render's data, or null when it carries none.
    static const RenderParams* from(const std::any& data) { return std::any_cast<RenderParams>(&data); }

    void set(const std::string& key, std::any value) { _entries[key] = std::move(value); }
    bool has(std::string_view key) const { return _entries.find(key) != _entries.end(); }
    // The raw value, or null.
    const std::any* get(std::string_view key) const;
    template <typename T>
    const T* as(std::string_view key) const {
        const std::any* value = get(key);
        return value ? std::any_cast<T>(value) : nullptr;
    }

    std::string text(std::string_view key, const std::string& fallback = "") const;
    double number(std::string_view key, double fallback = 0) const;
    bool flag(std::string_view key, bool fallback) const;

private:
    std::map<std::string, std::any, std::less<>> _entries;
};

}  // namespace engine
