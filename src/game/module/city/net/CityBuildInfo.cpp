/*
 * Writes building requests, whose parameter block changes with the action, and routes building
 * replies to CityNetLogic. The request record hands over all its values by name, and the writer
 * picks those its action needs. On the way back, `body` filters out error results and passes the
 * remaining bytes on undecoded.
 */
#include "game/module/city/net/CityBuildInfo.h"

#include "game/module/city/logic/CityNetLogic.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/core/WireWriter.h"
#include "game/net/manager/FieldsSend.h"

namespace game {

using A = BuildInfoActionType;

CityBuildInfoSendVo::CityBuildInfoSendVo() : SendVo(Protocol::CITY_BUILD_INFO) {}

void CityBuildInfoSendVo::fields(SendFields& out) const {
    // The writer looks these values up by the same names, so a name changed here must be changed
    // in `processor` too.
    out.n("action", action).i64("id", id).n("buildType", buildType).n("index", index);
    out.n("itemType", itemType).n("itemNum", itemNum).n("level", level);
}

bool CityBuildInfoSend::hasParameters(uint32_t action) {
    switch (action) {
        case A::BUILD_BUILDING:
        case A::BUILD_UPGRADE:
        case A::BUILD_DESTROY:
        case A::BUILD_IMMEDIATELY_BUILDING:
        case A::BUILD_IMMEDIATELY_UPGRADE:
        case A::BUILD_IMMEDIATELY_DESTROY:
            return true;
        default:
            return false;
    }
}

void CityBuildInfoSend::processor(const rt::Value& obj) {
    auto word = [&](const char* name) { return static_cast<uint32_t>(obj[name].asInt()); };
    const uint32_t action = word("action");
    SendAction::processor(obj);
    sendBytes.writeShort(static_cast<int32_t>(action));
    sendBytes.writeShort(0);
    // Each branch writes 8 + 8 + 4 = 20 bytes. With the 4 bytes of action and zero before it and
    // the 8 zero bytes after it, the body comes to 32 bytes; without the block it is 12.
    if (hasParameters(action)) {
        switch (action) {
            case A::BUILD_BUILDING:
            case A::BUILD_IMMEDIATELY_BUILDING:
                // Type and slot are 32-bit values here, so each is widened to a pair with 0 as its
                // second word.
                WireWriter::u64Pair(sendBytes, UInt64(word("buildType"), 0));
                WireWriter::u64Pair(sendBytes, UInt64(word("index"), 0));
                sendBytes.writeUnsignedInt(1);
                break;
            case A::BUILD_UPGRADE:
            case A::BUILD_IMMEDIATELY_UPGRADE:
                FieldsSend::writeFields(sendBytes, obj, {{"id", WireKind::U64Pair}});
                WireWriter::u64Pair(sendBytes, UInt64());
                sendBytes.writeUnsignedInt(word("level"));
                break;
            // Reached by demolitions alone because `hasParameters` has filtered the action. An
            // action added there without a case of its own here would be written as a demolition.
            default:  // the demolitions
                FieldsSend::writeFields(sendBytes, obj, {{"id", WireKind::U64Pair}});
                WireWriter::u64Pair(sendBytes, UInt64(word("itemType"), 0));
                sendBytes.writeUnsignedInt(word("itemNum"));
                break;
        }
    }
    sendBytes.writeUnsignedInt(0);
    sendBytes.writeUnsignedInt(0);
    sendByteArray();
}

void CityBuildInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // The two stream results are let through for whichever action carries them, not just for the
    // stream.
    if (result != 0 && result != CityNetLogic::RESULT_PAGE && result != CityNetLogic::RESULT_END) {
        showResultError(Protocol::CITY_BUILD_INFO, result, true);
        return;
    }
    CityNetLogic& city = CityNetLogic::getInstance();
    switch (action) {
        case A::BUILD_INFO:
            // The result goes along because a page and the end of the stream differ in nothing
            // else that is passed on.
            city.setBuildInfo(result, in.bytes());
            break;
        case A::BUILD_DESTROY:
            city.buildDestroy(in.bytes());
            break;
        case A::BUILD_UPDATE_INFO:
            city.buildUpdateInfo(in.bytes());
            break;
        // A successful reply to another action, such as an upgrade, changes nothing here and its
        // body stays unread; a failed one has already been shown above.
        default:
            break;
    }
}

}  // namespace game
