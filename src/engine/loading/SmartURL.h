#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Splits an address into protocol, host, port, path and query. No loader
// consults it.
class SmartURL {
public:
    using QueryObject = std::map<std::string, std::optional<std::string>>;

    explicit SmartURL(std::string url);

    const std::string& url() const { return _url; }
    const std::string& protocol() const { return _protocol; }
    // Nothing when the address has no protocol or an empty host.
    const std::optional<std::string>& host() const { return _host; }
    int64_t port() const { return _port; }
    const std::string& path() const { return _path; }
    // The query without its "?"; nothing without a query.
    const std::optional<std::string>& queryString() const { return _queryString; }
    // Key to value (nothing for a part without "="); nothing without a query.
    const std::optional<QueryObject>& queryObject() const { return _queryObject; }
    int queryLength() const { return _queryLength; }

    std::string toString() const;

private:
    void parse();
    void parseQuery(const std::string& query);

    std::string _url;
    std::string _protocol = "http";
    std::optional<std::string> _host;
    int64_t _port = 80;
    std::string _path;
    std::optional<std::string> _queryString;
    std::optional<QueryObject> _queryObject;
    int _queryLength = 0;
};

}  // namespace engine
