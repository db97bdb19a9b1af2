#pragma once

// The fixture of the tests that hand server replies to the reply registry:
// what RequestFrames gives, the language texts the replies show, and what
// the replies showed (toasts, the error dialog, refusals in the trace) and
// sent to the server.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "game/core/ErrorAlert.h"
#include "game/customUI/hint/HintView.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/RequestFrames.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/events/EventDispatcher.h"

namespace nettest {

class ReplyFrames : public RequestFrames {
protected:
    using Calls = std::vector<std::string>;

    // `language`: the language file's text the replies read.
    void SetUpReplies(const char* language) {
        RequestFrames::SetUp();
        game::ErrorAlert::resetForTests();
        game::HintView::resetForTests();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(language));
        if (!engine::Pools::eventDispatcher)
            engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        log = std::make_unique<rt::LogCapture>();
    }
    void TearDown() override {
        log.reset();
        game::HintView::resetForTests();
        game::ErrorAlert::resetForTests();
        RequestFrames::TearDown();
    }

    // Hands a server frame of that protocol to the reply registry.
    static void reply(uint32_t protocol, const Bytes& body) {
        Bytes frame = serverFrame(protocol, body);
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // The toasts shown since the last call.
    static Calls toasts() {
        Calls out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        game::HintView::resetForTests();
        return out;
    }
    // The error dialog's text, or empty; the dialog is closed.
    static std::string dialog() {
        if (!game::ErrorAlert::isOpen()) return {};
        std::string text = game::ErrorAlert::text();
        game::ErrorAlert::resetForTests();
        return text;
    }
    // Whether a refusal of that protocol and result reached the trace.
    bool traced(uint32_t protocol, uint32_t result) const {
        const std::string mark =
            "(protocol:" + std::to_string(protocol) + ",result:" + std::to_string(result) + ")";
        for (const auto& line : log->lines())
            if (line.rfind("[ERROR]", 0) == 0 && line.find(mark) != std::string::npos) return true;
        return false;
    }
    // The protocol and action of each request the server received, as
    // "5133/1", once `count` of them have arrived (or the wait ran out).
    Calls sent(size_t count = 0) const {
        Calls out;
        for (const Bytes& frame : server->frames(count)) {
            const uint32_t id = frame.size() >= 4 ? frame[2] | (frame[3] << 8) : 0;
            const uint32_t action = frame.size() >= 6 ? frame[4] | (frame[5] << 8) : 0;
            out.push_back(std::to_string(id) + "/" + std::to_string(action));
        }
        return out;
    }

    std::unique_ptr<rt::LogCapture> log;
};

}  // namespace nettest
