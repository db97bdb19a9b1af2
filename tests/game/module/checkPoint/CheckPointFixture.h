// The campaign views over the march set-up fixture (sample UI pack, three
// troop types, two free generals, march capacity 100, a recording game
// connection): a campaign of type 3 with four chapters of eight stages
// (stage costs 5, the boss 8, the boss fought at most 5 times), its
// checkpoint object 77 at (120, 400), 50 energy, and the tutorial over with
// its world-map section done.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/module/map/country/view/MarchSetUpFixture.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/support/PlayerTap.h"

namespace checkpointtest {

using nettest::Bytes;
using nettest::WireBytes;

// Base of the book and chooser tests. It fills the config store and the player's data, and offers
// two ways to set a stage's state: straight into the data, or through a received frame as the
// server would send it.
class CheckPointFixture : public marchsetup::MarchSetUpFixture {
protected:
    // The campaign type is part of the row ids: chapter 2 is 302 and stage 2005 is 302005.
    static constexpr uint32_t kType = 3;
    static constexpr uint32_t kChapters = 4;
    static constexpr uint32_t kObject = 77;

    void SetUp() override {
        MarchSetUpFixture::SetUp();
        if (IsSkipped()) return;
        // The checkpoint data, the remembered general and the tutorial's fields outlive a single
        // test, so they are put into a known state here instead of relying on the test that ran
        // before.
        game::CheckPointData::getInstance().dataDispose();
        game::GeneralsListData::getInstance().setCheckPointGeneralId(0);
        // Tests about the tutorial set both values again before they open a dialog.
        game::NoobData::index = game::NoobData::OVER;
        game::NoobData::outCmpl = true;
        for (uint32_t c = 1; c <= kChapters; ++c) chapter(kType, c, "30001_2&30002_1");
        item(30001);
        item(30002);
        item(30003);
        // Without this object the book finds no campaign and shows no pages.
        checkpointObject(kObject, 120, 400, kType);
        energy(50);
    }
    void TearDown() override {
        // Cleared before the base tears down its own part, the reverse of the order in SetUp.
        game::CheckPointData::getInstance().dataDispose();
        MarchSetUpFixture::TearDown();
    }

    // Maps each key to itself, so an expected text in a test shows which key was used and what was
    // joined to it, as in "sweep.canWar2/5".
    std::vector<std::pair<std::string, std::string>> moreTexts() const override {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const char* key : {"checkPoint.tips",
                                "checkPoint.tipsDes",
                                "checkPoint.tipsDesUP",
                                "checkPoint.checkPointInfo",
                                "checkPoint.chooseGeneral",
                                "checkPoint.enemyArmy",
                                "checkPoint.enemyProp",
                                "checkPoint.drop",
                                "checkPoint.attack",
                                "sweep.enegy",
                                "sweep.totalAward",
                                "sweep.passAward",
                                "sweep.receive",
                                "sweep.hasReceive",
                                "sweep.sweepName",
                                "sweep.canWar",
                                "sweep.tips",
                                "sweep.tipDes",
                                "sweep.enegyWarn",
                                "sweep.hintCheckPoint",
                                "sweep.enegyWar",
                                "sweep.startSweep",
                                "chooseMilitary.tips",
                                "chooseMilitary.tipsDes",
                                "chooseMilitary.tips3",
                                "chooseMilitary.tipsDes3",
                                "chooseMilitary.tips4",
                                "chooseMilitary.tipsDes4",
                                "chooseMilitary.detail",
                                "chooseMilitary.chooseGeneral",
                                "chooseMilitary.chooseToTal",
                                "chooseMilitary.startCheckPoint",
                                "chooseMilitary.armyLockMes",
                                "tipsMaxArmy",
                                "warResult.confirm",
                                "warResult.passCongratulations",
                                "warResult.passCongratulationsDesHead",
                                "warResult.passCongratulationsDesTail",
                                "warResult.passCongratulationsTotal",
                                "warResult.passCongratulationsDesTotalHead",
                                "warResult.passCongratulationsDesTotalTail",
                                "general.congratulations",
                                "heroAndSkill.energy.name",
                                "heroAndSkill.energy.tipsDes"})
            texts.emplace_back(key, key);
        return texts;
    }
    std::string namesXml() const override {
        std::string xml = MarchSetUpFixture::namesXml();
        // Cuts off the closing tag so that more names can be appended. This relies on the base
        // text ending in exactly that tag; trailing characters would leave part of it in the
        // middle.
        xml.resize(xml.size() - std::string("</names>").size());
        for (uint32_t c = 1; c <= kChapters; ++c) {
            xml += "<chapter" + std::to_string(c) + ">Chapter " + std::to_string(c) + "</chapter" +
                   std::to_string(c) + ">";
            for (uint32_t n = 1; n <= 8; ++n) {
                // The tags have to match the names that chapter() gives its rows: stage 5 of
                // chapter 2 is looked up as stage2005 and shown as "Stage 2005".
                const std::string id = std::to_string(c * 1000 + n);
                xml += "<stage" + id + ">Stage " + id + "</stage" + id + ">";
            }
        }
        return xml + "<boss>Warlord</boss><item30001>Stone</item30001><item30002>Wood</item30002></names>";
    }

    // A chapter's row and its eight stages (stage 1 needs the chapter before's boss).
    void chapter(uint32_t type, uint32_t c, const std::string& award, uint32_t cost = 5,
                 uint32_t bossCost = 8) {
        // Can be called again for a chapter that exists, as the sweep tests do to change the
        // costs. The rows are added under the same ids, so this has to happen before the dialog
        // that reads them is opened.
        game::CheckPointInfoCfgVo row;
        row.id = type * 100 + c;
        row.name = "chapter" + std::to_string(c);
        row.awardItem = award;
        store->checkPointInfo.add(row.id, row);
        for (uint32_t n = 1; n <= 8; ++n) {
            const uint32_t id = c * 1000 + n;
            game::CheckPointInfoCfgVo stage;
            // A stage has two ids: the long one with the campaign type keys its info row, and the
            // short typeId keys its detail row and is the one used in states and messages.
            stage.id = type * 100000 + id;
            stage.typeId = id;
            stage.name = "stage" + std::to_string(id);
            stage.type = type;
            stage.infotype = c;
            // The stage that has to be passed first: 2005 needs 2004, 2001 needs the boss 1008,
            // and 1001 needs none, written as 0.
            stage.pretypeId = n > 1 ? id - 1 : (c > 1 ? (c - 1) * 1000 + 8 : 0);
            // Just the boss has a number of fights set; the sweep test for an ordinary stage is
            // bound by energy alone.
            stage.maxAttact = n == 8 ? 5 : 0;
            store->checkPointInfo.add(stage.id, stage);
            game::CheckPointDetailInfoCfgVo detail;
            detail.id = id;
            detail.name = stage.name;
            detail.des = "boss";
            detail.catalog = "checkpoint";
            detail.icon = n;
            detail.bossName = n == 8 ? "boss" : "0";
            detail.armyInfo = "1_100&2_50";
            detail.armyProp = n == 8 ? "2125_250&2127_1000" : "0";
            detail.awardInfo = "30001_30002_30003_30004_30005";
            detail.ownerArmyInfo = "1_0&2_0&3_0";
            // The eighth stage is the boss and has a cost of its own, so the two can be changed
            // separately.
            detail.costEnergy = n == 8 ? bossCost : cost;
            store->checkPointDetailInfo.add(id, detail);
        }
    }
    void item(uint32_t id) {
        game::ItemCfgVo row;
        row.id = id;
        row.catalog = "item";
        row.icon = id;
        // The name is a key into namesXml, which has texts for items 30001 and 30002.
        row.name = "item" + std::to_string(id);
        store->item.add(id, row);
    }
    // Puts the campaign on the map. The type ties the object to the chapters made with the same
    // type, and the position is the one a march to it has to carry.
    static void checkpointObject(uint32_t id, uint32_t x, uint32_t y, uint32_t type) {
        auto vo = std::make_shared<game::MapBuildReceiveVo>();
        // The id fills the first half of the 64 bit value, which is why a book opened with the
        // text "77" finds object 77.
        vo->i64MapDataID = game::UInt64(id, 0);
        vo->sObjType = 7;
        vo->sType = type;
        vo->sServerGroup = 1;
        vo->sPosX = x;
        vo->sPosY = y;
        game::MapInfoData::getInstance().add(vo);
    }
    // Attribute 63 is the energy compared with the stage costs; 64 is set to 100 whatever the
    // value. Tests also call this with a dialog already open, and the next tap or start goes by
    // the new value.
    static void energy(uint32_t value) {
        game::CityData::player->userAtts.set(63, value);
        game::CityData::player->userAtts.set(64, 100);
    }
    // Writes the state straight into the data, without a frame. Tests that want the book to take
    // the states as known set initQuest themselves as well.
    static void stage(uint32_t id, uint32_t passed, uint32_t award = 0, uint32_t fights = 0) {
        auto vo = std::make_shared<game::CheckPointPassVo>();
        vo->nPassID = id;
        vo->sPassed = passed;
        vo->sGotFirstPassAward = award;
        vo->nFightCount = fights;
        game::CheckPointData::getInstance().updateNewCheckPoint(vo);
    }
    // A 5231 frame of that action with the stage entries (id, passed, award, fights).
    static void checkPointFrame(uint32_t action, const std::vector<std::vector<uint32_t>>& stages,
                                uint32_t result = 0) {
        WireBytes body;
        // The number of entries closes the head of the frame; an empty list, as in the action 5
        // frame that ends the states, writes 0 and nothing after it.
        body.u16(action).u16(result).u64(0, 0).u32(0).u32(0).u32(uint32_t(stages.size()));
        // The order on the wire differs from the order in the braces: id, a zero, fights, passed,
        // award. An entry needs at least three values, as the first three are read without a
        // check; the fights may be left out and count as 0.
        for (const auto& s : stages) body.u32(s[0]).u32(0).u32(s.size() > 3 ? s[3] : 0).u16(s[1]).u16(s[2]);
        receive(5231, body);
    }
    // The open dialog render of that type, newest first.
    template <typename T>
    static std::shared_ptr<T> dialog() {
        const auto& open = engine::JAlert::openAlerts();
        // Walks from the end of the list so that the dialog opened last wins when two of the same
        // type are open. The shared pointer keeps the render usable after its dialog is closed.
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (auto render = std::dynamic_pointer_cast<T>((*it)->itemRender())) return render;
        return nullptr;
    }
    // The newest plain dialog, its text, and a press on one of its buttons.
    static std::shared_ptr<engine::DefaultAlertRender> plain() {
        return dialog<engine::DefaultAlertRender>();
    }
    static std::string plainText() {
        auto render = plain();
        // Gives an empty text when no plain dialog is open or it has no content, so a comparison
        // fails with a readable message instead of a crash.
        return render && render->content() ? render->content()->text() : std::string();
    }
    static void press(uint32_t flag) {
        auto render = plain();
        ASSERT_TRUE(render);
        // The button data and the buttons are read by the same index; the flag is found in the one
        // and the press sent to the other.
        for (size_t i = 0; i < render->btnDatas().size(); ++i)
            if (render->btnDatas()[i].btnFlag == flag) {
                render->btns()[i]->dispatchEventWith(rt::PackButton::TRIGGERED, true);
                // Stops at the first match, since the press may have closed the dialog.
                return;
            }
        FAIL() << "no button " << flag;
    }
    // As a player presses it: a control no finger can press fails the test.
    template <typename T>
    static void tap(const std::shared_ptr<T>& button) {
        featuretest::tap(button);
    }
    static std::vector<std::string> toasts() {
        // Copies the words of the hints saved in HintView, in the order they are stored there.
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // Reads the protocol number from the first two bytes, low byte first: 5231 is 20 * 256 + 111,
    // so such a body begins with 111 and 20. Shorter bodies are passed over, not read past their
    // end.
    static size_t countOf(const std::vector<Bytes>& bodies, uint32_t protocol) {
        size_t n = 0;
        for (const Bytes& b : bodies)
            if (b.size() >= 2 && uint32_t(b[0] | b[1] << 8) == protocol) ++n;
        return n;
    }
};

}  // namespace checkpointtest
