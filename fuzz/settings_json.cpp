// The settings file of the desktop build: any text is taken whole, in part
// (each refused entry with an error line) or not at all, and the settings
// that result are always usable: check constants that cannot overflow.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "game/GameData.h"
#include "game/net/core/FrameCheck.h"
#include "runtime/app/Log.h"

namespace {

fuzzsupport::Seeds seeds() {
    return {
        fuzzsupport::bytesOf(
            R"({"gatewayUrl":"http://127.0.0.1:8080/gateway","webRoot":"http://127.0.0.1:8080/",)"
            R"("platform":"desktop","channel":"1","os":"android","splash":false,"debug":true,)"
            R"("loginData":{"userName":"tester"},"checkMultiplier":7,"checkAddend":3,)"
            R"("checkModulus":65521})"),
        fuzzsupport::bytesOf(R"({"checkModulus":0,"os":"symbian","gatewayUrl":"ftp://x","loginData":"{}"})"),
        fuzzsupport::bytesOf(R"({"checkMultiplier":18446744073709551615,"unknown":1})"),
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::GameData::resetForTests();
    game::GameData::applySettings(std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed");
    const auto& settings = game::GameData::settings();
    if (game::FrameCheck::problem(settings.checkMultiplier, settings.checkAddend, settings.checkModulus))
        __builtin_trap();
    return 0;
}
