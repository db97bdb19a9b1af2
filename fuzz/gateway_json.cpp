// The gateway's JSON answers (server list, server state, announcement,
// version) as the sign-in reads them: any text is either refused with an
// error line or read record by record, and whatever parses prints as JSON
// that parses again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "game/net/session/GatewayValues.h"
#include "game/net/session/ServerRecord.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Json.h"

namespace {

// The input is parsed once, and the result is passed to the loose conversions and the record
// accessors, first as a whole and then, if it is an array, element by element. What they return is
// dropped, since only their getting through any value matters here. A value that isRecord() turns
// down skips the accessors, and status() is called only after hasStatus() agrees. Last, the parsed
// value is printed and parsed again.
void readRecord(const rt::Value& record) {
    if (!game::ServerRecord::isRecord(record)) return;
    game::ServerRecord::id(record);
    game::ServerRecord::name(record);
    game::ServerRecord::entranceIp(record);
    game::ServerRecord::entrancePort(record);
    game::ServerRecord::belongId(record);
    game::ServerRecord::isSuggestion(record);
    game::ServerRecord::isDisplay(record);
    if (game::ServerRecord::hasStatus(record)) game::ServerRecord::status(record);
    game::ServerRecord::content(record);
}

// Has no guard, unlike readRecord(), so the conversions meet whatever kind of value was parsed.
void readLoosely(const rt::Value& value) {
    game::GatewayValues::hasValue(value);
    game::GatewayValues::toNumber(value);
    game::GatewayValues::toUnsigned(value);
    game::GatewayValues::truthy(value);
    game::GatewayValues::equalsZero(value);
    game::GatewayValues::text(value);
}

// The first seed mixes strings and numbers for the same fields, and its second record leaves
// fields out and has a port above 65535. The last seed puts several values in a row, which is not
// one JSON document.
fuzzsupport::Seeds seeds() {
    return {
        fuzzsupport::bytesOf(
            R"([{"id":"1","name":"Sarnholt 1","entrance_ip":"127.0.0.1","entrance_port":"7001","belong_id":"1",)"
            R"("is_suggestion":"Y","is_display":"1","status":1,"content":""},{"id":2,"entrance_port":70000,)"
            R"("status":"0"}])"),
        fuzzsupport::bytesOf(
            R"({"id":"1","entrance_ip":"10.0.0.1","entrance_port":7001,"status":0,"content":"closed"})"),
        fuzzsupport::bytesOf(R"({"version":"1.2.3","url":"http://x/y.zip","size":12,"md5":"00"})"),
        fuzzsupport::bytesOf(R"("text" 1.5e308 -0 [[[]]] {"a":null,"b":true})"),
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built from pointer and size, as the input has no terminator and may hold zero bytes.
    rt::Value answer(std::string(reinterpret_cast<const char*>(data), size));
    auto parsed = game::GatewayValues::parseJson(answer, "fuzzed");
    if (!parsed) return 0;
    readLoosely(*parsed);
    readRecord(*parsed);
    // Goes one level down only; arrays nested inside an element are not walked.
    if (const rt::ValueArray* list = parsed->asArray()) {
        for (const rt::Value& record : list->dense) {
            readLoosely(record);
            readRecord(record);
        }
    }
    std::string again = rt::Json::stringify(*parsed);
    try {
        // Checks only that the text parses, not that it gives an equal value.
        rt::Json::parse(again);
    } catch (const rt::DecodeError&) {
        std::abort();  // printed JSON that the reader refuses
    }
    return 0;
}
