#pragma once

// The chat panel of the chat benchmarks: open on world chat over the sample
// lines, for the player of city `own`.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "../tests/game/module/chat/view/ChatSamples.h"
#include "SampleScene.h"
#include "game/data/CityData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/module/chat/view/ChatSkin.h"

namespace bench {

// The open chat, or null with the state skipped.
inline std::shared_ptr<game::ChatSkin> openChat(SampleScreen& screen, benchmark::State& state, uint32_t own,
                                                uint32_t now) {
    if (!game::CityData::player) game::CityData::player = std::make_shared<game::PlayerVo>();
    if (!game::CityData::cityDataFull) game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    game::CityData::cityDataFull->cityId = own;
    chatsamples::fill(own, now);
    auto chat = chatsamples::open(1, [&] {
        for (int i = 0; i < 12; ++i) screen.frame();
    });
    if (!chat) state.SkipWithError("the chat panel did not open");
    return chat;
}

}  // namespace bench
