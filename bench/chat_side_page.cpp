// The chat's side page on the software renderer at 1136 x 640 over the
// sample UI pack, with hundreds of friends (the friend list open) and
// hundreds of rooms: one frame of the page scrolled, and the page's refresh
// (a room-list or friend reply) with its frame. Each must stay within a
// frame of 16.7 ms.
//
// How the cost follows the length: the page at 100 and 1,000 friends and
// rooms (the store keeps at most 1,000 friends and 100 rooms), and a list of
// the page's friend rows alone at 100 to 100,000 entries: a scrolled frame,
// a refresh of one row, a refresh with new data for every entry, and the
// process's peak of resident memory beside each. Each length runs in a
// process of its own for the memory (bench/instructions.sh), as a peak only
// grows; the instruction counts are marked per length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Instructions.h"
#include "PeakMemory.h"
#include "SampleScene.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JScrollContainer.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/data/vo/chat/ChatRoomListVo.h"
#include "game/module/chat/view/side/FriendsListItem.h"
#include "game/module/chat/view/side/FriendsPage.h"

namespace {

std::shared_ptr<game::ChatFriendVo> friendNumber(uint32_t i) {
    auto player = std::make_shared<game::ChatFriendVo>();
    player->idFriend = 70000 + i;
    player->nRelation = i % 10 == 0 ? 4 : 1;
    player->sStatus = i % 3 == 0;
    player->szInitials = i % 4 ? "" : "NRD";
    player->szName = "北境 " + std::to_string(i);
    return player;
}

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
            chat.updateFriends(friendNumber(i));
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
    auto frame = [&] {
        position += step;
        if (position > largest) position = 0;
        scroll->setVerticalScrollPosition(position);
        screen.frame();
    };
    for (auto _ : state) frame();
    {
        const std::string name = "side page scroll " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < 30; ++i) frame();
    }
    state.counters["rooms"] = double(screen.page->lowerList()->datas().size());
    state.counters["peak_MiB"] = bench::peakMiB();
    screen.close();
}

// range(0): friends and rooms each. One iteration: the page refreshed as a
// reply fires `IRoom` (one room's unread count changed), and its frame.
void refreshTheSidePage(benchmark::State& state) {
    Screen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    screen.frame();
    auto room = game::ChatData::getInstance().roomList().front();
    auto refresh = [&] {
        room->nUnReadCount = (room->nUnReadCount + 1) % 7;
        screen.page->update();
        screen.frame();
    };
    for (auto _ : state) refresh();
    {
        const std::string name = "side page refresh " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < 10; ++i) refresh();
    }
    state.counters["peak_MiB"] = bench::peakMiB();
    screen.close();
}

// The page's friend rows in a list of their own, as long as the store
// would never hold, scrolled in the page's frame.
constexpr uint32_t STORE_FRIENDS = 1000;
struct ListScreen : bench::SampleScreen {
    std::shared_ptr<engine::JOpenList> list;
    std::vector<std::any> values;

    bool open(benchmark::State& state, uint32_t count) {
        if (!SampleScreen::open(state, false)) return false;
        const double width = WIDTH - 100;
        list = std::make_shared<engine::JOpenList>(
            [width] { return engine::JOpenListItem::create<game::FriendsListItem>(width); });
        list->setGap(0);
        list->setShowItemNum(count);
        list->setSize(width, HEIGHT - 80);
        list->setY(60);
        stage->addChild(list);
        // Past the store's 1,000 friends the entries repeat its friends, so
        // that the peak memory tells the list's own cost per entry from the
        // records' (which a longer store would hold anyway).
        std::vector<std::shared_ptr<game::ChatFriendVo>> records;
        for (uint32_t i = 0; i < std::min<uint32_t>(count, STORE_FRIENDS); ++i)
            records.push_back(friendNumber(i));
        values.reserve(count);
        for (uint32_t i = 0; i < count; ++i) values.emplace_back(records[i % records.size()]);
        list->setDatas(values);
        list->validate();
        return true;
    }
    void close() {
        list->dispose();
        list.reset();
        values.clear();
        SampleScreen::close();
    }
};

// The friend rows' benchmarks: range(0) entries; `step` is one iteration
// (a change and its frame); `phases` of them are counted under "rows <what>".
template <typename Step>
void runFriendRows(benchmark::State& state, const char* what, int phases, Step step) {
    for (auto _ : state) step();
    {
        const std::string name = std::string("rows ") + what + " " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < phases; ++i) step();
    }
    state.counters["peak_MiB"] = bench::peakMiB();
}

// One iteration: the list scrolled by 12 px and its frame.
void scrollTheFriendRows(benchmark::State& state) {
    ListScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    const double largest = screen.list->maxVerticalScrollPosition();
    double position = 0;
    screen.frame();
    runFriendRows(state, "scroll", 30, [&] {
        position += 12;
        if (position > largest) position = 0;
        screen.list->setVerticalScrollPosition(position);
        screen.frame();
    });
    state.counters["rows"] = double(screen.list->items().size());
    screen.close();
}

// One iteration: a friend in view goes on or off line, its row is filled
// again, and the frame.
void refreshOneFriendRow(benchmark::State& state) {
    ListScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    screen.list->setVerticalScrollPosition(screen.list->itemTop(int(state.range(0) / 2)));
    screen.frame();
    const size_t index = size_t(state.range(0) / 2) + 1;
    uint32_t turn = 0;
    runFriendRows(state, "refresh one", 10, [&] {
        auto player = friendNumber(uint32_t(index));
        player->sStatus = ++turn % 2;
        screen.list->setItemData(index, std::any(player));
        screen.frame();
    });
    screen.close();
}

// One iteration: new values for every entry (a copy of the values made by
// the caller, as a reply would bring) and the frame.
void refreshEveryFriendRow(benchmark::State& state) {
    ListScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    screen.frame();
    runFriendRows(state, "refresh all", 3, [&] {
        screen.list->setDatas(screen.values);
        screen.frame();
    });
    screen.close();
}

void fourLengths(benchmark::internal::Benchmark* b) {
    b->ArgNames({"entries"})->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(scrollTheSidePage)
    ->ArgNames({"each", "step"})
    ->Args({100, 12})
    ->Args({300, 12})
    ->Args({300, 640})
    ->Args({900, 12})
    ->Args({1000, 12})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(refreshTheSidePage)
    ->ArgNames({"each"})
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(scrollTheFriendRows)->Apply(fourLengths);
BENCHMARK(refreshOneFriendRow)->Apply(fourLengths);
BENCHMARK(refreshEveryFriendRow)->Apply(fourLengths);
