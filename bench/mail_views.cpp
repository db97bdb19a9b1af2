// The mail views on the software renderer at 1136 x 640 over the sample UI
// pack: one frame of the mail box scrolling a list of hundreds of mails, and
// a battle report sent in many parts laid out in the reader and drawn, and
// a mail's items, a few or thousands from one frame, shown in the reader.
// Each must stay within a frame of 16.7 ms.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>

#include "Instructions.h"
#include "SampleScene.h"
#include "engine/core/Pools.h"
#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/manager/PanelManager.h"
#include "game/common/MiniItems.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMiniItems.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/interfaces/IMail.h"
#include "game/module/mail/interfaces/IReadMail.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/mail/view/MailMediator.h"
#include "game/module/mail/view/MailPage.h"
#include "game/module/mail/view/MailSkin.h"
#include "game/module/mail/view/read/ReadMailMediator.h"
#include "game/module/mail/view/read/ReadMailSkin.h"
#include "game/module/mail/view/read/model/ListMailModels.h"

namespace {

// The panels over the sample UI; the mail box empties as they go.
struct Screen : bench::SampleScreen {
    bool open(benchmark::State& state) { return SampleScreen::open(state, true); }
    void close() {
        engine::PanelManager::instance().removeAllPanel();
        game::MailData::getInstance().clearAll();
        SampleScreen::close();
    }
};

std::shared_ptr<game::MailListInfoVo> header(uint32_t id, uint32_t subType) {
    auto vo = std::make_shared<game::MailListInfoVo>();
    vo->idMail = game::UInt64(id, 0);
    vo->sSubType = subType;
    vo->sStatus = id % 3 ? 1 : 0;
    vo->nSendTime = 1425459903 + id * 61;
    vo->idSender = 70000 + id;
    vo->szSender = "北境城 " + std::to_string(id);
    vo->szTitle = "Supplies for the north gate " + std::to_string(id);
    vo->szContent = "Send wood and stone before the siege begins at dawn, friend.";
    return vo;
}

// The box holding the one mail `id` of `subType` in the list of `type`, the one the reader shows.
void readTheOnlyMail(uint32_t id, uint32_t subType, uint32_t type) {
    auto& box = game::MailData::getInstance();
    box.clearAll();
    box.add(header(id, subType), true);
    box.currentType = type;
    box.currentList = box.getCurrentList(type);
    box.currentIndex = 0;
}

// The open reader, or none.
std::shared_ptr<game::ReadMailMediator> reader() {
    return std::dynamic_pointer_cast<game::ReadMailMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::ReadMailMediator>()));
}

// range(0): mails in the received list; range(1): pixels scrolled per frame.
void scrollTheBox(benchmark::State& state) {
    Screen screen;
    if (!screen.open(state)) return;
    const auto count = uint32_t(state.range(0));
    auto& box = game::MailData::getInstance();
    box.clearAll();
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      game::PanelClass::of<game::MailMediator>());
    for (uint32_t i = count; i >= 1; --i) box.add(header(i, 1), true);
    box.setTypeTotal(1, count);
    game::InterFaceManager::getInstance().update(&game::IMail::update);
    auto mail = std::dynamic_pointer_cast<game::MailMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::MailMediator>()));
    if (!mail) {
        state.SkipWithError("the mail box did not open");
        return;
    }
    auto list = mail->skin()->page()->list();
    list->validate();
    const double largest = list->maxVerticalScrollPosition();
    const double step = double(state.range(1));
    screen.frame();  // the first layout outside the timing
    double position = 0;
    for (auto _ : state) {
        position += step;
        if (position > largest) position = 0;
        list->setVerticalScrollPosition(position);
        screen.frame();
    }
    state.counters["mails"] = double(list->datas().size());
    screen.close();
}

game::MailFightReceiveVo side(uint32_t which, size_t parts) {
    game::MailFightReceiveVo vo;
    vo.idMail = game::UInt64(900, 0);
    vo.nAction = which;
    vo.nMoney = 1200, vo.nWood = 800, vo.nLostPower = 350, vo.nTotalLost = 140;
    vo.nTroopTotal = 1000, vo.nTroopSave = 60, vo.nTroopLost = 140, vo.nTroopAlive = 800;
    vo.nEndFlag = 1;
    // Every part adds its effects and troops, as the reply reader gathers them.
    std::string skills, techs, troops;
    for (size_t p = 0; p < parts; ++p) {
        skills += (p ? "&" : "") + std::string("2075_5&2125_10&2127_1");
        techs += (p ? "&" : "") + std::string("2012_3&2013_4");
        troops += (p ? "&" : "") + std::to_string(1 + p % 6) + "_" + std::to_string(100 + p);
    }
    vo.szData = {which == 1 ? "Harrowgate" : "Ann", "TAG", skills, techs, troops, troops, "#*#"};
    return vo;
}

// range(0): the parts each side of the battle was sent in. One iteration:
// the read record and the report's blocks appended and laid out in the open
// reader, then the frame that shows them drawn.
void layOutABattle(benchmark::State& state) {
    Screen screen;
    if (!screen.open(state)) return;
    const auto parts = size_t(state.range(0));
    readTheOnlyMail(900, 61, 2);
    const game::MailFightSides sides{side(1, parts), side(2, parts)};
    game::MailReadWriteReceiveVo read;
    read.sAction = 1;
    read.idData1 = game::UInt64(900, 0);
    read.sSubType = 61;
    size_t blocks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::ReadMailMediator>());
        // The reader's own first frame is drawn before its answers come.
        screen.frame();
        state.ResumeTiming();
        auto& observers = game::InterFaceManager::getInstance();
        observers.update(&game::IReadMail::update, &read, std::any());
        observers.update(&game::IReadMail::update, static_cast<const game::MailReadWriteReceiveVo*>(nullptr),
                         std::any(sides));
        screen.frame();
        state.PauseTiming();
        if (auto open = reader()) blocks = open->skin()->blocks().size();
        engine::PanelManager::instance().removeAllPanel();
        screen.frame();
        state.ResumeTiming();
    }
    state.counters["blocks"] = double(blocks);
    screen.close();
}

// range(0): the mail's items, as one items frame gives them (a 64 KiB frame
// holds some four thousand). One iteration: the reader opened on the mail,
// its items appended and drawn, then closed; one more is counted under
// "mail items <count>".
void showAMailsItems(benchmark::State& state) {
    Screen screen;
    if (!screen.open(state)) return;
    readTheOnlyMail(900, 1, 1);
    game::MiniItemsReceiveVo items;
    items.sAction = game::MiniItemsActionType::ACTION_MAIL_ITEM;
    items.i64RelatioID = game::UInt64(900, 0);
    for (int64_t i = 0; i < state.range(0); ++i) {
        game::ItemVo item;
        item.itemType = uint32_t(300001 + i % 7);
        item.amount = uint32_t(i + 1);
        items.items.push_back(item);
    }
    size_t rows = 0, entries = 0;
    auto show = [&] {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::ReadMailMediator>());
        game::InterFaceManager::getInstance().update(&game::IMiniItems::updateMiniItems, items);
        screen.frame();
        if (auto open = reader())
            for (const auto& block : open->skin()->blocks())
                if (auto shown = std::dynamic_pointer_cast<game::ItemMailModel>(block.model);
                    shown && shown->list()) {
                    rows = shown->list()->items().size();
                    entries = shown->list()->datas().size();
                }
        engine::PanelManager::instance().removeAllPanel();
        screen.frame();
    };
    for (auto _ : state) show();
    {
        const std::string name = "mail items " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        show();
    }
    state.counters["entries"] = double(entries);
    state.counters["rows"] = double(rows);
    screen.close();
}

}  // namespace

BENCHMARK(scrollTheBox)
    ->ArgNames({"mails", "step"})
    ->Args({300, 12})
    ->Args({300, 640})
    ->Args({900, 12})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(layOutABattle)->ArgNames({"parts"})->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(showAMailsItems)->ArgNames({"items"})->Arg(10)->Arg(4000)->Unit(benchmark::kMillisecond);
