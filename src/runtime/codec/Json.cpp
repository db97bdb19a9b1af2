/*
 * Turns JSON text into Value trees and Value trees into JSON text. For reading, nlohmann's event
 * parser drives a builder that keeps a stack of unfinished containers and hands over the root once
 * the parse has succeeded. Writing recurses over the tree into an ordered nlohmann document, which
 * is then dumped as text. Both directions bound the nesting: reading by the caller's limit,
 * writing by a fixed one that also stops a tree that holds itself.
 */
#include "runtime/codec/Json.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace rt {
namespace {

using Ordered = nlohmann::ordered_json;

// Builds the Value as the parser reports events, so that member order and
// integer kinds survive and nesting is bounded before anything is built.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(size_t maxDepth) : _maxDepth(maxDepth) {}

    // Assigned by put() when no container is open, so it is complete only once the outermost value
    // has ended.
    Value root;
    std::string error;

    bool null() override { return put(Value(nullptr)); }
    bool boolean(bool b) override { return put(Value(b)); }
    bool number_integer(number_integer_t n) override { return put(Value(static_cast<int64_t>(n))); }
    // Integers above INT64_MAX become doubles and may lose low digits: 9223372036854775807 stays
    // an integer, 9223372036854775808 does not.
    bool number_unsigned(number_unsigned_t n) override {
        return put(n <= static_cast<uint64_t>(INT64_MAX) ? Value(static_cast<int64_t>(n))
                                                         : Value(static_cast<double>(n)));
    }
    bool number_float(number_float_t d, const string_t&) override { return put(Value(d)); }
    bool string(string_t& s) override { return put(Value(std::move(s))); }
    // JSON text has no binary values; the override is here because the SAX interface declares it
    // pure virtual.
    bool binary(binary_t&) override { return put(Value()); }
    bool start_object(std::size_t) override { return open(Value::object()); }
    // The name waits here until its value is finished. Objects nested in that value push and pop
    // their own names above it, so the last entry belongs to the innermost open object.
    bool key(string_t& k) override {
        _keys.push_back(std::move(k));
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

private:
    // With a limit of 1, [1] parses and [[1]] stops at the second bracket. Returning false ends
    // the parse without a parse_error event, so the message has to be set here.
    bool open(Value container) {
        if (_open.size() >= _maxDepth) {
            error = fmt::format("nesting deeper than {}", _maxDepth);
            return false;
        }
        _open.push_back(std::move(container));
        return true;
    }
    // Takes the container off the stack before calling put(), which then attaches it to its parent
    // or makes it the root. The parser pairs start and end events, so the stack is not empty here.
    bool close() {
        Value done = std::move(_open.back());
        _open.pop_back();
        return put(std::move(done));
    }
    bool put(Value v) {
        if (_open.empty()) {
            root = std::move(v);
        } else if (auto* array = _open.back().asArray()) {
            array->dense.push_back(std::move(v));
        } else {
            // Only arrays and objects are ever opened, so this one is an object. A repeated name
            // is appended as another member, and a lookup by name finds the first.
            _open.back().asObject()->members.emplace_back(std::move(_keys.back()), std::move(v));
            _keys.pop_back();
        }
        return true;
    }

    size_t _maxDepth;
    std::vector<Value> _open;
    std::vector<std::string> _keys;
};

std::string isoDate(double millis) {
    using namespace std::chrono;
    // 8.64e15 ms is 100 million days on either side of 1970, the range of an ECMAScript date.
    if (!std::isfinite(millis) || std::fabs(millis) > 8.64e15) return "Invalid Date";
    auto total = static_cast<int64_t>(std::floor(millis));
    // Rounding down keeps the time of day non-negative before 1970: -1 ms gives day -1 and a rest
    // of 86399999, printed as 1969-12-31T23:59:59.999Z.
    auto days = static_cast<int64_t>(std::floor(static_cast<double>(total) / 86400000.0));
    int64_t rest = total - days * 86400000;
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), rest / 3600000,
                       rest / 60000 % 60, rest / 1000 % 60, rest % 1000);
}

Ordered toJson(const Value& v, int depth);

// `out` may already hold entries, such as the numbered elements of an array; a member of the same
// name replaces the value there and keeps its position.
Ordered membersToJson(const ValueMembers& members, Ordered out, int depth) {
    for (const auto& [name, value] : members)
        if (!value.isUndefined()) out[name] = toJson(value, depth + 1);
    return out;
}

Ordered toJson(const Value& v, int depth) {
    if (depth > 512) throw std::invalid_argument("Json: value nested too deep, or holding itself");
    switch (v.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null:
            return nullptr;
        case Value::Type::Bool:
            return v.asBool();
        case Value::Type::Int:
            return v.asInt();
        case Value::Type::Double: {
            double d = v.asDouble();
            if (!std::isfinite(d)) return nullptr;
            // Below 2^53 each whole double converts to an integer exactly, so 3.0 prints as 3;
            // larger ones stay doubles.
            if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0) return static_cast<int64_t>(d);
            return d;
        }
        case Value::Type::String:
            return v.asString();
        case Value::Type::Date:
            return isoDate(v.asDate()->millis);
        case Value::Type::Xml:
            return v.asXml()->text;
        case Value::Type::Bytes:
            return Ordered(*v.asBytes());
        case Value::Type::Array: {
            const ValueArray* a = v.asArray();
            if (a->associative.empty()) {
                Ordered out = Ordered::array();
                // An undefined element becomes null here, so that the ones after it keep their
                // positions.
                for (const auto& element : a->dense) out.push_back(toJson(element, depth + 1));
                return out;
            }
            // Dense elements take their index as name: 5, undefined, 7 with a member k gives the
            // names 0, 2 and k.
            Ordered out = Ordered::object();
            for (size_t i = 0; i < a->dense.size(); ++i)
                if (!a->dense[i].isUndefined()) out[std::to_string(i)] = toJson(a->dense[i], depth + 1);
            return membersToJson(a->associative, std::move(out), depth);
        }
        case Value::Type::Object:
            return membersToJson(v.asObject()->members, Ordered::object(), depth);
    }
    return nullptr;
}

}  // namespace

Value Json::parse(std::string_view text, size_t maxDepth) {
    ValueBuilder builder(maxDepth);
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok)
        throw DecodeError("JSON: " + (builder.error.empty() ? std::string("malformed text") : builder.error));
    return std::move(builder.root);
}

std::string Json::stringify(const Value& value) {
    // Indent -1 prints everything on one line, and false leaves non-ASCII characters unescaped.
    // The replace handler puts U+FFFD for ill-formed UTF-8, where the default would throw.
    return toJson(value, 0).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rt
