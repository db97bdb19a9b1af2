// The chat panel on the software renderer at 1136 x 640 over the sample UI
// pack, world chat on screen: each frame a new line arrives in every channel
// (world, alliance, a room, a private chat) as the line reader hands it on,
// the world list is rebuilt with its 24 lines and the frame is drawn. The
// other channels' lines wait as unread and raise the badges. Each frame must
// stay within 16.7 ms. bench/instructions.sh counts such frames ("chat lines
// frame") and frames of the panel as it stands ("chat frame") beside what
// they cost before text fields were drawn as their glyphs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ChatScreen.h"
#include "Instructions.h"
#include "game/data/CityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChat.h"
#include "game/module/chat/view/ChatList.h"
#include "game/module/chat/view/ChatSkin.h"

namespace {

constexpr uint32_t OWN = 7, NOW = 1767225600;

void pushToEveryChannel(benchmark::State& state) {
    bench::SampleScreen screen;
    if (!screen.open(state, true)) return;
    if (!game::CityData::player) game::CityData::player = std::make_shared<game::PlayerVo>();
    game::CityData::player->allianceId = 41;
    auto chat = bench::openChat(screen, state, OWN, NOW);
    if (!chat) return;
    auto& store = game::ChatData::getInstance();
    auto& observers = game::InterFaceManager::getInstance();
    const struct {
        uint32_t type, id;
    } channels[] = {{1, 0}, {2, 0}, {3, chatsamples::ROOM}, {4, chatsamples::FRIEND}};
    uint32_t n = 0;
    auto step = [&] {
        for (const auto& c : channels) {
            auto vo = chatsamples::line(c.type, c.id, 70000 + n % 5, "Ann",
                                        "Line " + std::to_string(n) + " of the evening's talk", 0, NOW);
            vo->vip = n % 4;
            vo->vipAct = true;
            store.update(vo, true);
            observers.update(&game::IChat::update, c.type, c.id);
            ++n;
        }
        screen.frame();
    };
    for (auto _ : state) step();
    {
        bench::InstructionPhase phase("chat lines frame");
        for (int i = 0; i < 3; ++i) step();
    }
    {
        bench::InstructionPhase phase("chat frame");
        for (int i = 0; i < 3; ++i) screen.frame();
    }
    state.counters["rows"] = double(chat->list()->items().size());
    state.counters["unread"] = double(store.getUnreadNum(2));
    screen.close();
}

}  // namespace

BENCHMARK(pushToEveryChannel)->Unit(benchmark::kMillisecond);
