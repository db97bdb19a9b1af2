/*
 * Cuts an address into its parts from left to right, once, during construction. parse consumes a
 * view of _url: first protocol, host and port if "://" follows leading letters, then the path up
 * to the first "?", and it hands the remainder to parseQuery. Parts that are not found keep their
 * member defaults, so an address without a head is all path and query.
 */
#include "engine/loading/SmartURL.h"

#include <charconv>
#include <string_view>

namespace engine {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string orNull(const std::optional<std::string>& text) {
    return text ? *text : "null";
}

}  // namespace

SmartURL::SmartURL(std::string url) : _url(std::move(url)) {
    parse();
}

void SmartURL::parse() {
    std::string_view rest = _url;
    // An optional "letters://host[:digits]" head.
    size_t letters = 0;
    while (letters < rest.size() && isLetter(rest[letters])) ++letters;
    if (letters > 0 && rest.substr(letters, 3) == "://") {
        _protocol = std::string(rest.substr(0, letters));
        rest.remove_prefix(letters + 3);
        size_t hostEnd = rest.find_first_of(":/");
        if (hostEnd == std::string_view::npos) hostEnd = rest.size();
        if (hostEnd > 0) _host = std::string(rest.substr(0, hostEnd));
        rest.remove_prefix(hostEnd);
        // Counting starts at 1 to step over the colon, so digits > 1 means at least one digit
        // follows it.
        size_t digits = 1;
        while (digits < rest.size() && isDigit(rest[digits])) ++digits;
        if (!rest.empty() && rest[0] == ':' && digits > 1) {
            int64_t port = 0;
            // A port too long for a number keeps the default.
            auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + digits, port);
            if (error == std::errc()) _port = port;
            rest.remove_prefix(digits);
        }
    }
    size_t query = rest.find('?');
    _path = std::string(rest.substr(0, query));
    if (query != std::string_view::npos) parseQuery(std::string(rest.substr(query + 1)));
}

void SmartURL::parseQuery(const std::string& query) {
    _queryString = query;
    _queryObject.emplace();
    size_t start = 0;
    while (true) {
        size_t amp = query.find('&', start);
        std::string_view part =
            std::string_view(query).substr(start, amp == std::string::npos ? amp : amp - start);
        size_t eq = part.find('=');
        std::optional<std::string> value;
        if (eq != std::string_view::npos) {
            std::string_view after = part.substr(eq + 1);
            // The value ends at a second "=", so "k=a=b" gives "a"; "k=" gives an empty string,
            // while "k" alone gives no value.
            value = std::string(after.substr(0, after.find('=')));
        }
        (*_queryObject)[std::string(part.substr(0, eq))] = value;
        // Counts parts, not distinct keys: "a=1&a=2" leaves one entry, holding "2", and a length
        // of 2.
        ++_queryLength;
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
}

std::string SmartURL::toString() const {
    return "网址 :" + _url + ", 协议: " + _protocol + ", 端口: " + std::to_string(_port) +
           ", 主机头: " + orNull(_host) + ", 路径: " + _path + ". 查询字符串: " + orNull(_queryString);
}

}  // namespace engine
