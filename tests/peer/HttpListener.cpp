/*
 * Finds a header in the raw text of a request head by stepping from one line break to the next.
 * The result is a view into that text, so it is valid only as long as the caller keeps the text.
 */
#include "peer/HttpListener.h"

#include <algorithm>
#include <cctype>

namespace testpeer {

namespace {

bool sameWithoutCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
    // The characters are taken as unsigned, since std::tolower is undefined for negative values.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<std::string_view> headerValue(std::string_view head, std::string_view name) {
    // The request line comes first; the headers follow, one per line.
    for (size_t at = head.find("\r\n"); at != std::string_view::npos && at < head.size();) {
        // `at` stands on the line break before the line. In "GET / HTTP/1.1\r\nHost: x" it is 14,
        // the line starts at 16, and with no further break it runs to the end.
        const size_t next = head.find("\r\n", at + 2);
        const std::string_view line =
            head.substr(at + 2, next == std::string_view::npos ? std::string_view::npos : next - at - 2);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && sameWithoutCase(line.substr(0, colon), name)) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            // The first match wins if a header is repeated.
            return value;
        }
        at = next;
    }
    return std::nullopt;
}

}  // namespace testpeer
