// The player information views over the sample UI pack: the city panel
// fixture with the information texts, the own city 7 and a loopback server,
// a profile (5115) fed as the server sends it, and the views' pieces found
// by their control names.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "game/common/PanelClass.h"
#include "game/configs/database/vo/HeroIconCfgVo.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/information/view/InformationSkin.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"

namespace informationtest {

inline constexpr uint32_t OWN = 7;  // the fixture city's id, the own player's
inline constexpr uint32_t OTHER = 42;

// A profile as 5115 carries it.
struct Profile {
    uint64_t player = OTHER;
    uint32_t alliance = 0;
    uint64_t power = 900, kills = 31, loyalty = 12;
    uint32_t vipLevel = 0, vipEnd = 0, rank = 0, fortress = 5, lookface = 2;
    std::string initials = "", name = "Vesna", signature = "Hello";
};

class InformationFixture : public citypanel::CityPanelFixture {
protected:
    // The sample portraits 1 and 2, so that the pages' portraits have their rows.
    void portraitRows() {
        for (uint32_t id : {1u, 2u}) {
            game::HeroIconCfgVo row;
            row.id = id;
            row.mode = 1;
            row.catalog = "hero";
            row.icon = id;
            store->heroIcon.add(id, row);
        }
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        return xml +
               citypanel::keysXml({"information.title", "information.message", "information.message1",
                                   "information.noVip", "information.alert", "information.chooseIcon",
                                   "information.del", "information.back", "information.commen",
                                   "information.send", "iconSus.tips", "iconSus.tipDes",
                                   "mainUi.mainButton.alliance", "alliance.hasJoinAlliance.editHeadline",
                                   "alliance.hasJoinAlliance.allianceHeadNum",
                                   "alliance.hasJoinAlliance.allianceComment.sendTitle",
                                   "alliance.hasJoinAlliance.allianceComment.just",
                                   "alliance.hasJoinAlliance.allianceManage.allianceZiliao"}) +
               "<cityDetail><btn4>_Hero_Bonus_Board</btn4><btn5>_Hero_Mail_Board_Friend</btn5>"
               "<word1>Power</word1><word2>Kills</word2><word3>VIP</word3><word4>Loyalty</word4>"
               "<titles><fight>Fights</fight></titles><fight><won06>Won</won06><rate08>Rate%</rate08></fight>"
               "</cityDetail></language>";
    }
    std::shared_ptr<game::InformationMediator> open(uint32_t player) {
        auto panel = engine::Mediator::create<game::InformationMediator>();
        panel->setPlayerId(player);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame();
        return openPanel<game::InformationMediator>();
    }
    // Hands a server frame of that protocol to the readers.
    static void receive(uint32_t protocol, const nettest::Bytes& body) {
        nettest::Bytes frame{uint8_t(protocol & 0xFF), uint8_t(protocol >> 8)};
        frame.insert(frame.end(), body.begin(), body.end());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    static void profile(const Profile& p) {
        nettest::WireBytes body;
        body.u64(uint32_t(p.player), uint32_t(p.player >> 32)).u64(p.alliance, 0);
        body.u64(uint32_t(p.power), 0).u64(uint32_t(p.kills), 0).u64(uint32_t(p.loyalty), 0);
        body.u32(p.vipLevel).u32(p.vipEnd).u32(p.rank).u32(p.fortress).u32(p.lookface);
        body.text(p.initials, 8).text(p.name, 32).text(p.signature, 64);
        receive(5115, body);
    }
    // The first descendant of that name, of that type.
    template <typename T>
    static std::shared_ptr<T> named(const rt::DisplayObjectPtr& root, const std::string& name) {
        auto* container = dynamic_cast<rt::DisplayObjectContainer*>(root.get());
        if (!container) return nullptr;
        for (const auto& child : container->children()) {
            if (child->name() == name)
                if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
            if (auto found = named<T>(child, name)) return found;
        }
        return nullptr;
    }
    // The names of the panels open, oldest first.
    static std::vector<std::string> openPanels() {
        std::vector<std::string> names;
        for (const auto& [name, mediator] : engine::PanelManager::instance().openPanels())
            names.push_back(name);
        return names;
    }
};

}  // namespace informationtest
