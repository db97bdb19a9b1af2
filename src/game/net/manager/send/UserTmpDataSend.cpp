/*
 * Writes request 5007 by hand because its tail is a run of values whose length the caller gives.
 * The count is checked against `arrData` first, then the fixed fields, the count and the values
 * are written in order and sent.
 */
#include "game/net/manager/send/UserTmpDataSend.h"

#include <stdexcept>
#include <string>

namespace game {

void UserTmpDataSend::processor(const rt::Value& obj) {
    const rt::Value& values = obj["arrData"];
    // A negative count wraps to a large unsigned one, so -1 becomes 4294967295 and fails the check
    // below.
    const auto count = static_cast<uint32_t>(obj["nDataNum"].asInt());
    // Checked before anything is written, so a bad count leaves no partial body. A count below the
    // size is accepted, and the surplus values are left out: 2 with 5 values sends the first 2.
    if (count > values.size())
        throw std::invalid_argument("UserTmpDataSend: nDataNum " + std::to_string(count) + " but " +
                                    std::to_string(values.size()) + " values");
    SendAction::processor(obj);
    sendBytes.writeShort(static_cast<int32_t>(obj["sAction"].asInt()));
    sendBytes.writeShort(static_cast<int32_t>(obj["sResult"].asInt()));
    sendBytes.writeUnsignedInt(static_cast<uint32_t>(obj["nTmpDataID"].asInt()));
    sendBytes.writeUnsignedInt(static_cast<uint32_t>(obj["nEndFlag"].asInt()));
    sendBytes.writeUnsignedInt(count);
    for (uint32_t i = 0; i < count; ++i) {
        const rt::Value& v = values[i];
        // Booleans are mapped to 1 or 0 explicitly; other values keep their low 32 bits, so -1
        // goes out as 4294967295.
        sendBytes.writeUnsignedInt(v.isBool() ? (v.asBool() ? 1u : 0u) : static_cast<uint32_t>(v.asInt()));
    }
    sendByteArray();
}

}  // namespace game
