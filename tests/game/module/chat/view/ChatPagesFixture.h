// The chat's side page and the pages laid over the chat, over the sample
// pack and the sample's words, with a loopback server that records the
// requests and the own city 4242.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/data/vo/chat/ChatRoomOperateVo.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/utils/WordUtils.h"

namespace chatpages {

using Requests = std::vector<std::pair<uint32_t, uint32_t>>;

// Gives tests of the chat's pages a clean chat store, a known own city and short helpers to fill
// the store. The helpers friendOf(), room() and member() build a value object and pass it to the
// same ChatData singleton that SetUp and TearDown empty, so data put there by a test does not
// reach the next one. What a page did is read back through toasts() for the hints and sent() for
// the requests.
class ChatPagesFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        // cityDataFull is dereferenced next, so a test the base has skipped must not get that far.
        if (IsSkipped()) return;
        game::CityData::cityDataFull->cityId = OWN_CITY;
        chat().dataDispose();
        game::HintView::resetForTests();
        game::WordUtils::resetForTests();
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
    }
    void TearDown() override {
        chat().dataDispose();
        game::HintView::resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }

    static game::ChatData& chat() { return game::ChatData::getInstance(); }
    // Reading also empties the hint record, so a second call returns just the toasts that came
    // after the first.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        game::HintView::resetForTests();
        return out;
    }
    Requests sent(size_t count) const { return requests(server, count); }

    static void friendOf(uint32_t id, uint32_t relation, const std::string& name, uint32_t online = 1) {
        auto vo = std::make_shared<game::ChatFriendVo>();
        vo->idFriend = id;
        vo->nRelation = relation;
        vo->szName = name;
        vo->sStatus = online;
        chat().updateFriends(vo);
    }
    // A talker of 0 stands for a room where nobody has spoken, and leaves the name and text empty.
    // Any other id gives a last line by Ann, with markup in it so that a page's handling of tags
    // can be seen.
    static void room(uint32_t id, const std::string& name, uint32_t unread = 0, uint32_t talker = 0) {
        auto vo = std::make_shared<game::ChatRoomListVo>();
        vo->idRoom = id;
        vo->szRoomName = name;
        vo->nUnReadCount = unread;
        vo->idTalker = talker;
        vo->szTalkerName = talker ? "Ann" : "";
        vo->szText = talker ? "hello <b>all</b>" : "";
        chat().updateRoom(vo);
    }
    // The room's id is not part of the value object, so it is passed to the store beside it.
    static void member(uint32_t roomId, uint32_t id, uint32_t identity, const std::string& name) {
        auto vo = std::make_shared<game::ChatRoomOperateVo>();
        vo->idMember = id;
        vo->sIdentify = identity;
        vo->szName = name;
        chat().updateRoomPlayer(vo, roomId);
    }

    static constexpr uint32_t OWN_CITY = 4242;
    // A member of the fixture, so it is there before SetUp runs and stays until after TearDown.
    nettest::LoopbackGameConnection server;
};

}  // namespace chatpages
