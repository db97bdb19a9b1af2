/*
 * Turns named settings from a JSON file or from KEY=VALUE text into one checked Settings record,
 * then copies that record into the globals other modules read. Both roads share the key table and
 * the assign helper and differ only in how a raw value is converted. Changes are made on a copy
 * and swapped in after checking, so a refused value never reaches the shared record. Loading and
 * setting come before initialize, because later changes stay in the record until it runs again.
 */
#include "game/GameData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <variant>

#include "engine/core/GameConfig.h"
#include "game/platform/PlatformConfig.h"
#include "game/pusher/zip/LoadZip.h"
#include "runtime/app/Log.h"
#include "runtime/io/File.h"

namespace game {

namespace {

using Json = nlohmann::json;
using Settings = GameData::Settings;

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr uint64_t kMaxSettingsBytes = 1 << 20;

// The kind picks the conversion and the check, and it must agree with the member's type in the key
// table: Flag with bool, Number and AppId with uint64_t, the others with std::string. A mismatch
// makes std::get throw.
enum class Kind { Text, Url, Os, LogLevel, Flag, Number, JsonObject, AppId, AppKey };

using Field = std::variant<std::string Settings::*, bool Settings::*, uint64_t Settings::*>;

struct Key {
    const char* name;
    Kind kind;
    Field field;
};

// The array size must equal the number of rows: a spare row would have a null name, which findKey
// cannot compare. Names match exactly, including case.
const std::array<Key, 15> kKeys = {{
    {"gatewayUrl", Kind::Url, &Settings::gatewayUrl},
    {"webRoot", Kind::Url, &Settings::webRoot},
    {"platform", Kind::Text, &Settings::platform},
    {"channel", Kind::Text, &Settings::channel},
    {"os", Kind::Os, &Settings::os},
    {"splash", Kind::Flag, &Settings::splash},
    {"debug", Kind::Flag, &Settings::debug},
    {"logLevel", Kind::LogLevel, &Settings::logLevel},
    {"loginData", Kind::JsonObject, &Settings::loginData},
    {"publisherAppId", Kind::AppId, &Settings::publisherAppId},
    {"publisherAppKey", Kind::AppKey, &Settings::publisherAppKey},
    {"maxPackageBytes", Kind::Number, &Settings::maxPackageBytes},
    {"checkMultiplier", Kind::Number, &Settings::checkMultiplier},
    {"checkAddend", Kind::Number, &Settings::checkAddend},
    {"checkModulus", Kind::Number, &Settings::checkModulus},
}};

const Key* findKey(std::string_view name) {
    for (const Key& key : kKeys)
        if (name == key.name) return &key;
    return nullptr;
}

using Typed = std::variant<std::string, bool, uint64_t>;

// Checks what the kind asks of a value already of the right type.
std::optional<std::string> valueProblem(Kind kind, const Typed& value) {
    if (kind == Kind::Url) {
        const std::string& url = std::get<std::string>(value);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. An empty address is accepted.
        if (!url.empty() && url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
            return "an address beginning with http:// or https://";
    } else if (kind == Kind::Os) {
        const std::string& os = std::get<std::string>(value);
        if (os != "android" && os != "ios" && os != "win") return "one of android, ios, win";
    } else if (kind == Kind::LogLevel) {
        if (!rt::logLevelNamed(std::get<std::string>(value))) return "one of error, warn, info, debug";
    } else if (kind == Kind::JsonObject) {
        const std::string& text = std::get<std::string>(value);
        // Malformed text is turned away here because the parse below would throw on it. "[1]"
        // passes this test and is refused by the next, being an array.
        if (!text.empty() && !Json::accept(text)) return "a JSON object";
        if (!text.empty() && !Json::parse(text).is_object()) return "a JSON object";
    } else if (kind == Kind::AppId) {
        // The bound keeps the later cast to int32_t in initialize lossless: 2147483647 passes,
        // 2147483648 is refused.
        if (std::get<uint64_t>(value) > uint64_t{std::numeric_limits<int32_t>::max()})
            return "a whole number up to 2147483647";
    } else if (kind == Kind::AppKey) {
        const std::string& key = std::get<std::string>(value);
        const bool hex = std::all_of(key.begin(), key.end(),
                                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
        // Empty is accepted as no key; uppercase digits are refused.
        if (!key.empty() && (key.size() != 32 || !hex)) return "32 lowercase hexadecimal digits";
    }
    return std::nullopt;
}

// The value of a settings-file entry, or the reason it is refused.
std::variant<Typed, std::string> fromJson(const Key& key, const Json& value) {
    switch (key.kind) {
        case Kind::Flag:
            if (!value.is_boolean()) return std::string("true or false");
            return Typed{value.get<bool>()};
        case Kind::Number:
        case Kind::AppId:
            // Only non-negative integers count as unsigned here: 5 passes, while -5, 1.5 and 5.0
            // are refused.
            if (!value.is_number_unsigned()) return std::string("a whole number");
            return Typed{value.get<uint64_t>()};
        case Kind::JsonObject:
            // The setting is stored as text, so an object is written back to JSON. A string is
            // taken as it is, and valueProblem then checks that it holds an object.
            if (value.is_object()) return Typed{value.dump()};
            if (value.is_string()) return Typed{value.get<std::string>()};
            return std::string("a JSON object");
        default:
            if (!value.is_string()) return std::string("a text");
            return Typed{value.get<std::string>()};
    }
}

// The value of a command-line setting, or the reason it is refused.
std::variant<Typed, std::string> fromText(const Key& key, std::string_view text) {
    if (key.kind == Kind::Flag) {
        if (text == "true") return Typed{true};
        if (text == "false") return Typed{false};
        return std::string("true or false");
    }
    if (key.kind == Kind::Number || key.kind == Kind::AppId) {
        uint64_t number = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Parsing stops at the first character that is not a digit, so "12x" yields 12 but ends
        // early and is refused. A number beyond 64 bits sets the error code, and a leading minus
        // is not accepted.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            return std::string("a whole number");
        return Typed{number};
    }
    // Other kinds pass through unchecked; valueProblem judges them next.
    return Typed{std::string(text)};
}

void store(Settings& settings, const Key& key, Typed value) {
    std::visit(
        [&](auto member) {
            using Member = std::remove_reference_t<decltype(settings.*member)>;
            // The member pointer held in the row decides the type taken out of the value, so one
            // function serves text, flag and number members.
            settings.*member = std::get<Member>(std::move(value));
        },
        key.field);
}

// Sets one entry in `settings`; the reason when it is refused.
template <typename Convert>
std::optional<std::string> assign(Settings& settings, std::string_view name, Convert convert) {
    const Key* key = findKey(name);
    if (!key) return "unknown setting \"" + std::string(name) + "\"";
    std::variant<Typed, std::string> value = convert(*key);
    // A string at this level is a refusal reason. A converted text sits one level deeper, inside
    // Typed, so the two cannot be confused.
    if (auto* reason = std::get_if<std::string>(&value))
        return "setting \"" + std::string(name) + "\" takes " + *reason;
    if (auto reason = valueProblem(key->kind, std::get<Typed>(value)))
        return "setting \"" + std::string(name) + "\" takes " + *reason;
    store(settings, *key, std::get<Typed>(std::move(value)));
    return std::nullopt;
}

// The three check constants are judged as a set, so this runs on the whole candidate record and
// not on a single entry.
std::optional<std::string> checkProblem(const Settings& s) {
    return FrameCheck::problem(s.checkMultiplier, s.checkAddend, s.checkModulus);
}

}  // namespace

bool GameData::loadSettings(const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code the lookup does not throw; a path that cannot be examined counts as
    // absent.
    if (!std::filesystem::exists(file, ec)) {
        rt::tracef("no settings file {}: the built-in defaults apply", file.string());
        return false;
    }
    std::string text;
    try {
        text = rt::File::readText(file, kMaxSettingsBytes);
    } catch (const std::exception& e) {
        rt::traceErrorf("settings file {} not read: {}", file.string(), e.what());
        return false;
    }
    return applySettings(text, file.string());
}

bool GameData::applySettings(std::string_view json, const std::string& source) {
    // The false argument turns a syntax error into a discarded value instead of an exception.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        rt::traceErrorf("{}: not a JSON object; no setting taken", source);
        return false;
    }
    bool whole = true;
    // Entries stand or fall one by one: with {"splash": true, "os": "mac"} the splash setting is
    // taken, os keeps its value and the result is false.
    Settings next = _settings;
    for (const auto& item : root.items()) {
        const Json& value = item.value();
        if (auto reason =
                assign(next, item.key(), [&value](const Key& key) { return fromJson(key, value); })) {
            // The value may be a credential: only the key is named.
            rt::traceErrorf("{}: {}; entry ignored", source, *reason);
            whole = false;
        }
    }
    // Checked after the loop, since a file may change all three constants and a test between
    // entries would see a half-changed set. On refusal only these three go back; the other entries
    // stay.
    if (auto reason = checkProblem(next)) {
        rt::traceErrorf("{}: {}; the check constants stay as they were", source, *reason);
        next.checkMultiplier = _settings.checkMultiplier;
        next.checkAddend = _settings.checkAddend;
        next.checkModulus = _settings.checkModulus;
        whole = false;
    }
    _settings = std::move(next);
    return whole;
}

std::optional<std::string> GameData::set(std::string_view key, std::string_view value) {
    Settings next = _settings;
    if (auto reason = assign(next, key, [value](const Key& k) { return fromText(k, value); })) return reason;
    // A constant set alone is judged with the current values of the other two, so changing several
    // takes an order in which each step is acceptable.
    if (auto reason = checkProblem(next)) return reason;
    _settings = std::move(next);
    return std::nullopt;
}

std::optional<std::string> GameData::setAssignment(std::string_view assignment) {
    size_t equals = assignment.find('=');
    // Only the first equals sign splits: "channel=a=b" sets channel to "a=b", and "channel=" sets
    // it to empty. "=a" is refused for lack of a key.
    if (equals == std::string_view::npos || equals == 0)
        return std::string("a setting is given as KEY=VALUE");
    return set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

// Publishes a snapshot of the record. The log level and login data are not copied here, and the
// server id starts at a fixed value.
void GameData::initialize() {
    engine::GameConfig::HTTP_URL = _settings.gatewayUrl;
    engine::GameConfig::PLATFORM = _settings.platform;
    engine::GameConfig::CHANNEL = _settings.channel;
    engine::GameConfig::SERVER_ID = "1";
    engine::GameConfig::OS = _settings.os;
    engine::GameConfig::SPLASH = _settings.splash;
    engine::GameConfig::DEBUG = _settings.debug;
    _webRoot = _settings.webRoot;
    PlatformConfig::HTTP_URL = _settings.webRoot;
    PlatformConfig::PELLAM_APP_ID = static_cast<int32_t>(_settings.publisherAppId);
    PlatformConfig::PELLAM_APP_KEY = _settings.publisherAppKey;
    LoadZip::maxPackageBytes = _settings.maxPackageBytes;
    FrameCheck::set(_settings.checkMultiplier, _settings.checkAddend, _settings.checkModulus);
}

void GameData::resetForTests() {
    _settings = Settings{};
    _webRoot.clear();
    PlatformConfig::resetForTests();
    // Read from a fresh Settings, so the default is written in one place only.
    LoadZip::maxPackageBytes = Settings{}.maxPackageBytes;
    FrameCheck::resetForTests();
}

}  // namespace game
