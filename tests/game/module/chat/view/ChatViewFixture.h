#pragma once

// The chat views over the sample UI pack: the city panel fixture (own city 7
// with its city hall at level 3, a loopback server, the frame juggler) with
// the chat's texts, its cool-downs started on a test clock, a listed
// sensitive word, and helpers that feed lines to the store as the readers
// do and read the lines the client wrote.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../city/panel/CityPanelFixture.h"
#include "../../city/panel/KeyLanguage.h"
#include "game/common/PanelClass.h"
#include "game/core/CoolDownLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/chat/ChatVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChat.h"
#include "game/module/chat/view/ChatMediator.h"
#include "game/module/chat/view/ChatSkin.h"
#include "game/utils/CoolDownUtil.h"
#include "game/utils/WordUtils.h"
#include "runtime/app/Clock.h"
#include "runtime/codec/XmlTree.h"

namespace chatviewtest {

inline constexpr uint32_t OWN = 7;
inline constexpr uint32_t OTHER = 42;
inline constexpr uint32_t HOME_KINGDOM = 3;

// One line the client wrote: its 5130 action and text.
struct Written {
    uint32_t action = 0;
    std::string text;
    bool operator==(const Written&) const = default;
};

class ChatViewFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        rt::Clock::resetForTests(0);
        game::CoolDownUtil::getIntance().resetForTests();
        game::CoolDownLogic::getInstance().initialize();
        game::HintView::resetForTests();
        engine::Pools::languageWord = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><a>bad</a></w>"));
        game::WordUtils::analysisWord();
        game::CityData::player->oldServerGroup = HOME_KINGDOM;
        game::CityData::player->serverGroup = HOME_KINGDOM;
        game::ChatSkin::TEMP_INDEX = game::ChatSkin::WORLD;
        game::ChatData::getInstance().currentType = 0;
    }
    void TearDown() override {
        game::ChatSkin::TEMP_INDEX = game::ChatSkin::WORLD;
        game::ChatData::getInstance().currentType = 0;
        engine::Pools::languageWord.reset();
        game::WordUtils::resetForTests();
        game::CoolDownUtil::getIntance().resetForTests();
        game::HintView::resetForTests();
        rt::Clock::resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        return xml +
               citypanel::keysXml({"chat.world", "chat.alliance", "chat.send", "chat.loadMore", "chat.copy",
                                   "chat.copyOK", "chat.lookInfo", "chat.cannel", "chat.error1",
                                   "chat.error2", "chat.delSure", "tempWord397", "Kingdom",
                                   "alert.title.hint", "alliance.hasJoinAlliance.allianceComment.just",
                                   "alliance.hasJoinAlliance.allianceComment.min"}) +
               "</language>";
    }
    void inAlliance(int32_t rank = 1) {
        game::CityData::player->allianceId = 5;
        game::CityData::player->allianceName = "Wolves";
        game::CityData::player->allianceInitials = "WLF";
        game::CityData::player->sRank = rank;
    }
    // Opens the panel and lets its first tab show.
    std::shared_ptr<game::ChatSkin> openChat() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::ChatMediator>());
        frame(0.2);
        auto open = openPanel<game::ChatMediator>();
        return open ? std::dynamic_pointer_cast<game::ChatSkin>(open->panel()) : nullptr;
    }
    void closeChat() {
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    static std::shared_ptr<game::ChatVo> line(uint32_t sender, const std::string& name,
                                              const std::string& text, uint32_t type = 1, uint32_t room = 0) {
        auto vo = std::make_shared<game::ChatVo>();
        vo->nId = sender;
        vo->szName = name;
        vo->szContents = text;
        vo->type = type;
        vo->roomId = room;
        vo->lookFace = 2;
        vo->nSendTime = uint32_t(citypanel::kNow);
        return vo;
    }
    // A live line stored and told, as the 5130 reader does, and the frame in which the chat,
    // which draws its list once a frame at most, shows it.
    void arrive(const std::shared_ptr<game::ChatVo>& vo) {
        game::ChatData::getInstance().update(vo, true);
        game::InterFaceManager::getInstance().update(&game::IChat::update, vo->type, vo->roomId);
        frame(1.0 / 60);
    }
    // The chat lines among the first `count` frames the client wrote.
    static std::vector<Written> written(const nettest::LoopbackGameConnection& server, size_t count) {
        std::vector<Written> out;
        for (const auto& frame : server.frames(count)) {
            // Length, protocol, then the body: 78 bytes of fields, the text's length and the text.
            if (frame.size() < 84 || (frame[2] | frame[3] << 8) != 5130) continue;
            const size_t length = size_t(frame[82] | frame[83] << 8);
            std::string text(frame.begin() + 84, frame.begin() + 84 + std::min(length, frame.size() - 84));
            // The sized text's padding.
            while (!text.empty() && text.back() == '\0') text.pop_back();
            out.push_back({uint32_t(frame[4] | frame[5] << 8), text});
        }
        return out;
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
};

}  // namespace chatviewtest
