/*
 * Looks up type-erased values by key and converts them on reading; a missing key or an unsuitable
 * type gives the caller's fallback.
 */
#include "engine/display/RenderParams.h"

#include <cstdint>

namespace engine {
namespace {

// any_cast matches the exact stored type and converts nothing, so a stored int is not found as a
// double.
template <typename T>
bool readAs(const std::any& value, double& out) {
    if (const T* v = std::any_cast<T>(&value)) {
        out = static_cast<double>(*v);
        return true;
    }
    return false;
}

// Tries each type in turn. int64_t may be long, which leaves long long a distinct type, so both
// are listed. A bool reads as 1 or 0.
bool readNumber(const std::any& value, double& out) {
    return readAs<double>(value, out) || readAs<int>(value, out) || readAs<unsigned>(value, out) ||
           readAs<int64_t>(value, out) || readAs<uint64_t>(value, out) || readAs<float>(value, out) ||
           readAs<long long>(value, out) || readAs<unsigned long long>(value, out) ||
           readAs<bool>(value, out);
}

}  // namespace

const std::any* RenderParams::get(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

std::string RenderParams::text(std::string_view key, const std::string& fallback) const {
    const std::any* value = get(key);
    if (!value) return fallback;
    if (const auto* s = std::any_cast<std::string>(value)) return *s;
    // A null pointer gives the fallback, since a std::string must not be built from null.
    if (const auto* c = std::any_cast<const char*>(value)) return *c ? std::string(*c) : fallback;
    return fallback;
}

double RenderParams::number(std::string_view key, double fallback) const {
    const std::any* value = get(key);
    double out = fallback;
    if (!value || !readNumber(*value, out)) return fallback;
    return out;
}

bool RenderParams::flag(std::string_view key, bool fallback) const {
    const std::any* value = get(key);
    if (!value) return fallback;
    if (const bool* b = std::any_cast<bool>(value)) return *b;
    // Numbers count as flags: 0 is false, 2 or 0.5 is true, and a text gives the fallback.
    double out = 0;
    return readNumber(*value, out) ? out != 0 : fallback;
}

}  // namespace engine
