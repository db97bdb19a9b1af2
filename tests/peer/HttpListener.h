#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/address.hpp>
#include <asio/ip/tcp.hpp>

namespace testpeer {

// The accepting side the peer's HTTP servers share: a listening socket on the
// peer's I/O context and the connections it accepted, finished ones let go
// as new ones arrive, all closed when it goes. `Connection` has `start`,
// `close` and `closed`.
template <class Connection>
class HttpListener {
public:
    using Make = std::function<std::shared_ptr<Connection>(asio::ip::tcp::socket)>;

    HttpListener(asio::io_context& io, const std::string& host, uint16_t port, Make make)
        : _host(host),
          _make(std::move(make)),
          _acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address(host), port), true) {
        _port = _acceptor.local_endpoint().port();
        accept();
    }
    ~HttpListener() {
        asio::error_code ignored;
        _acceptor.close(ignored);
        for (auto& connection : _connections) connection->close();
    }
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    uint16_t port() const { return _port; }
    std::string url(const std::string& path) const {
        return "http://" + _host + ":" + std::to_string(_port) + path;
    }
    const std::vector<std::shared_ptr<Connection>>& connections() const { return _connections; }

private:
    void accept() {
        _acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error) return;
            std::erase_if(_connections, [](const auto& c) { return c->closed(); });
            auto connection = _make(std::move(socket));
            _connections.push_back(connection);
            connection->start();
            accept();
        });
    }

    std::string _host;
    uint16_t _port = 0;
    Make _make;
    asio::ip::tcp::acceptor _acceptor;
    std::vector<std::shared_ptr<Connection>> _connections;
};

// The value of a header in a request head (the text before the blank line),
// its name matched without case and leading spaces dropped; none without it.
std::optional<std::string_view> headerValue(std::string_view head, std::string_view name);

}  // namespace testpeer
