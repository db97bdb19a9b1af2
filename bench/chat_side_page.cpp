// The chat's side page on the software renderer at 1136 x 640 over the
// sample UI pack, with hundreds of friends (the friend list open) and
// hundreds of rooms: one frame of the page scrolled, and the page's refresh
// (a room-list or friend reply) with its frame. Each must stay within a
// frame of 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SampleScene.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JScrollContainer.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/module/chat/view/side/FriendsPage.h"

namespace {

// The side page over hundreds of friends and rooms, the friend list open.
struct Screen : bench::SampleScreen {
    std::shared_ptr<game::FriendsPage> page;

    bool open(benchmark::State& state, uint32_t count) {
        if (!SampleScreen::open(state, false)) return false;
        fill(count);
        page = engine::ViewBaseSkin::create<game::FriendsPage>(WIDTH - 100, HEIGHT, nullptr, nullptr);
        stage->addChild(page);
        page->update();
        page->upperList()->setCurrentIndex(0);
        return true;
    }
    static void fill(uint32_t count) {
        auto& chat = game::ChatData::getInstance();
        chat.dataDispose();
        for (uint32_t i = 0; i < count; ++i) {
            auto player = std::make_shared<game::ChatFriendVo>();
            player->idFriend = 70000 + i;
            player->nRelation = i % 10 == 0 ? 4 : 1;
            player->sStatus = i % 3 == 0;
            player->szInitials = i % 4 ? "" : "NRD";
            player->szName = "北境 " + std::to_string(i);
            chat.updateFriends(player);
            auto room = std::make_shared<game::ChatRoomListVo>();
            room->idRoom = 300 + i;
            room->szRoomName = "Room " + std::to_string(i);
            room->nUnReadCount = i % 7;
            room->idTalker = i % 5 ? 70001 : 0;
            room->szTalkerName = "Ann";
            room->szText = "Meet at the east gate at dawn";
            chat.updateRoom(room);
        }
    }
    void close() {
        page->dispose();
        game::ChatData::getInstance().dataDispose();
        SampleScreen::close();
    }
};

// range(0): friends and rooms each; range(1): pixels scrolled per frame.
void scrollTheSidePage(benchmark::State& state) {
    Screen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    auto scroll = screen.page->scroll();
    scroll->validate();
    const double largest = scroll->maxVerticalScrollPosition();
    const double step = double(state.range(1));
    screen.frame();
    double position = 0;
    for (auto _ : state) {
        position += step;
        if (position > largest) position = 0;
        scroll->setVerticalScrollPosition(position);
        screen.frame();
    }
    state.counters["rooms"] = double(screen.page->lowerList()->datas().size());
    screen.close();
}

// range(0): friends and rooms each. One iteration: the page refreshed as a
// reply fires `IRoom`, and its frame.
void refreshTheSidePage(benchmark::State& state) {
    Screen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    screen.frame();
    for (auto _ : state) {
        screen.page->update();
        screen.frame();
    }
    screen.close();
}

}  // namespace

BENCHMARK(scrollTheSidePage)
    ->ArgNames({"each", "step"})
    ->Args({300, 12})
    ->Args({300, 640})
    ->Args({900, 12})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(refreshTheSidePage)->ArgNames({"each"})->Arg(300)->Unit(benchmark::kMillisecond);
