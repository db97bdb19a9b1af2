// sarnholt-peer: the local test peer as a program, for end-to-end runs of the
// client against the gateway, entrance and game servers on this machine.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

#include "peer/PeerInitialBatch.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerTutorial.h"
#include "peer/SampleWorld.h"
#include "peer/TestPeer.h"
#include "runtime/codec/Value.h"

namespace {

const char* const USAGE =
    "usage: sarnholt-peer [options]\n"
    "  --host ADDRESS          address to listen on (127.0.0.1)\n"
    "  --gateway-port N        gateway port (0: any free port)\n"
    "  --package-port N        package server port (0: any free port)\n"
    "  --direct-road           the gateway assigns the server (no server list)\n"
    "  --refuse-login          the gateway refuses the account's login\n"
    "  --entrance-port N       entrance server port (0: any free port)\n"
    "  --game-port N           game server port (0: any free port)\n"
    "  --advertise-host ADDR   game server address named by the entrance (127.0.0.1)\n"
    "  --line N                line named by the entrance (1)\n"
    "  --account NAME          game account name (player); \"newcomer\" is the sample\n"
    "                          account whose tutorial has not started\n"
    "  --password TEXT         game account password (secret)\n"
    "  --player-id N           player id (1)\n"
    "  --city ID:NAME          a city of the account; repeat for more (default: one city)\n"
    "  --buildings-per-page N  building records per frame of the city stream (2)\n"
    "  --server-time MS        server clock, milliseconds since 1970\n"
    "  --app-dir DIR           the client's app folder, whose configuration database the\n"
    "                          peer's rules read where they must agree with the client's\n"
    "  --check-multiplier N, --check-addend N, --check-modulus N\n"
    "                          check-value constants (the build settings' defaults)\n"
    "  --quiet                 no log lines\n";

template <typename T>
std::optional<T> number(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Parses the command line into `options`; returns an error text, or empty.
std::string parse(int argc, char** argv, testpeer::PeerOptions& options, bool& quiet, bool& direct,
                  bool& refuseLogin) {
    bool citiesGiven = false, passwordGiven = false, playerIdGiven = false;
    std::string accountName;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--quiet") {
            quiet = true;
            continue;
        }
        if (flag == "--help") return "help";
        if (flag == "--direct-road") {
            direct = true;
            continue;
        }
        if (flag == "--refuse-login") {
            refuseLogin = true;
            continue;
        }
        static const std::string_view valued[] = {
            "--host",        "--entrance-port",    "--gateway-port", "--package-port",
            "--game-port",   "--advertise-host",   "--line",         "--account",
            "--password",    "--player-id",        "--city",         "--buildings-per-page",
            "--server-time", "--check-multiplier", "--check-addend", "--check-modulus",
            "--app-dir"};
        if (std::find(std::begin(valued), std::end(valued), flag) == std::end(valued))
            return "unknown option " + std::string(flag);
        if (i + 1 >= argc) return "missing value after " + std::string(flag);
        std::string_view value = argv[++i];
        auto bad = [&] { return "bad value for " + std::string(flag) + ": " + std::string(value); };
        if (flag == "--host") {
            options.host = value;
        } else if (flag == "--app-dir") {
            options.configDatabase = std::string(value) + "/assetsPath/data/database.cfg";
        } else if (flag == "--advertise-host") {
            if (value.size() > 16) return bad();
            options.advertisedGameHost = value;
        } else if (flag == "--entrance-port" || flag == "--game-port" || flag == "--gateway-port" ||
                   flag == "--package-port") {
            auto port = number<uint16_t>(value);
            if (!port) return bad();
            if (flag == "--package-port") options.packagePort = *port;
            if (flag == "--entrance-port") options.entrancePort = *port;
            if (flag == "--game-port") options.gamePort = *port;
            if (flag == "--gateway-port") options.gatewayPort = *port;
        } else if (flag == "--line") {
            auto line = number<uint32_t>(value);
            if (!line) return bad();
            options.serverLine = *line;
        } else if (flag == "--account") {
            if (value.size() > 64) return bad();
            accountName = value;
        } else if (flag == "--password") {
            if (value.size() > 128) return "password longer than 128 bytes";
            options.account.userPass = value;
            passwordGiven = true;
        } else if (flag == "--player-id") {
            auto id = number<uint32_t>(value);
            if (!id) return bad();
            options.account.playerId = *id;
            playerIdGiven = true;
        } else if (flag == "--city") {
            auto colon = value.find(':');
            auto id = number<uint32_t>(value.substr(0, colon));
            if (!id || colon == std::string_view::npos || value.size() - colon - 1 > 32) return bad();
            if (!citiesGiven) options.account.cities.clear();
            citiesGiven = true;
            testpeer::PeerCity city = testpeer::PeerOptions::standard().account.cities.front();
            city.cityId = *id;
            city.cityName = value.substr(colon + 1);
            options.account.cities.push_back(city);
        } else if (flag == "--buildings-per-page") {
            auto count = number<size_t>(value);
            if (!count || *count == 0) return bad();
            options.buildingsPerPage = *count;
        } else if (flag == "--server-time") {
            auto ms = number<uint64_t>(value);
            if (!ms) return bad();
            options.serverTimeMs = *ms;
        } else if (flag == "--check-multiplier" || flag == "--check-addend" || flag == "--check-modulus") {
            auto n = number<uint64_t>(value);
            if (!n || (flag == "--check-modulus" && (*n == 0 || *n > 0xFFFFFFFFull))) return bad();
            if (flag == "--check-multiplier") options.check.multiplier = *n;
            if (flag == "--check-addend") options.check.addend = *n;
            if (flag == "--check-modulus") options.check.modulus = *n;
        }
    }
    if (!accountName.empty()) {
        // A sample account's name brings its city and tutorial; what the options gave stays.
        if (std::optional<testpeer::PeerAccount> sample = testpeer::PeerOptions::sampleAccount(accountName)) {
            testpeer::PeerAccount given = options.account;
            options.account = *sample;
            if (passwordGiven) options.account.userPass = given.userPass;
            if (playerIdGiven) options.account.playerId = given.playerId;
            if (citiesGiven) options.account.cities = given.cities;
        }
        options.account.userName = accountName;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    testpeer::PeerOptions options = testpeer::PeerOptions::standard();
    bool quiet = false;
    bool direct = false;
    bool refuseLogin = false;
    std::string error = parse(argc, argv, options, quiet, direct, refuseLogin);
    if (error == "help") {
        std::cout << USAGE;
        return 0;
    }
    if (!error.empty()) {
        std::cerr << "sarnholt-peer: " << error << "\n" << USAGE;
        return 2;
    }
    if (!quiet) options.log = [](const std::string& line) { std::cerr << "peer: " << line << "\n"; };
    // The sample player's city can open the country map; the newcomer's tutorial builds its own.
    const bool newcomer = options.account.userName == testpeer::PeerOptions::NEWCOMER;
    if (!newcomer) testpeer::SampleWorld::prepare(options);
    // The newcomer's city stands on the country map beside the campaign's checkpoint, for the tutorial's
    // world-map steps.
    if (newcomer) testpeer::PeerTutorial::prepare(options);
    try {
        testpeer::TestPeer peer(options);
        if (direct) peer.gateway().answer("getImeiResult", 1);
        // The gateway's answer without success: the client's refused sign-in.
        if (refuseLogin) peer.gateway().answer("login", rt::Value::array({false}));
        // The player-state requests of the initial batch get their answers.
        testpeer::PeerPlayerState playerState(peer);
        testpeer::PeerInitialBatch::answerSampleAccount(playerState, options);
        testpeer::PeerInitialBatch::install(peer);
        testpeer::SampleWorld world(peer, playerState);
        // Whoever plays the sample player finds today's sign-in reward waiting, as a server
        // always names the cycle's day (the roads' world leaves it out, so that neither the
        // sign-in window nor the gift-pack offer opens over the HUD at their logins).
        auto& signIns = world.economy.daily.signIns;
        if (options.account.userName != testpeer::PeerOptions::NEWCOMER &&
            std::none_of(signIns.begin(), signIns.end(), [](const auto& s) { return s.type == 1; }))
            signIns.insert(signIns.begin(), {1, 2, world.economy.daily.totalDays});
        if (newcomer) testpeer::PeerTutorial::welcome(world);
        asio::steady_timer marchClock(peer.io());
        std::function<void()> moveMarches = [&] {
            world.tick();
            marchClock.expires_after(std::chrono::milliseconds(250));
            marchClock.async_wait([&](const asio::error_code& e) {
                if (!e) moveMarches();
            });
        };
        moveMarches();
        std::cout << "gateway " << peer.gateway().url() << " entrance " << peer.port(testpeer::Role::Entrance)
                  << " game " << peer.port(testpeer::Role::Game) << " packages " << peer.packages().url()
                  << std::endl;
        asio::signal_set signals(peer.io(), SIGINT, SIGTERM);
        signals.async_wait([&peer](const asio::error_code&, int) { peer.stop(); });
        peer.run();
    } catch (const std::exception& e) {
        std::cerr << "sarnholt-peer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
