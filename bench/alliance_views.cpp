// The alliance's views on the software renderer at 1136 x 640 over the sample
// UI pack, pressed by their control names through the touch queue as a
// finger would: the hub's member list of 100 and 10,000 members, one rally's window from
// the war room, and a page turn of the join tab. One iteration is a tap to
// drawn: the press's two frames, the server's answer handed on as its reader
// hands it on, and the frames until a finger reaches the view's first row;
// the view closes again outside the timing. Every frame must stay within
// 16.7 ms: the counters tell the longest frame, the frames to drawn and the
// process's peak memory, beside its peak before the first tap.
//
// How the member page's cost follows the alliance's length, at 100 to 10,000
// members (the store holds the player record's member limit, set to the
// longest here): a scrolled frame, a refresh after one member in view was
// sent again, and a refresh after every member's power changed (each entry
// then names another member), each with the process's peak memory. Each
// length runs in a process of its own for the memory (bench/instructions.sh),
// as a peak only grows; the instruction counts are marked per length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "../tests/game/module/warRoom/MarchSideSamples.h"
#include "Instructions.h"
#include "PeakMemory.h"
#include "SampleScene.h"
#include "engine/core/Pools.h"
#include "engine/display/JList.h"
#include "engine/display/Mediator.h"
#include "engine/manager/PanelManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/data/vo/CityDataFull.h"
#include "game/data/vo/PlayerVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IWarRoomInfo.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceJoinList.h"
#include "game/module/alliance/interfaces/IAllianceMain.h"
#include "game/module/alliance/interfaces/IAllianceMemberList.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/logic/AllianceStaticType.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/view/AllianceMediator.h"
#include "game/module/alliance/view/AllianceSkin.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberContentPage.h"
#include "game/module/warRoom/view/WarRoomMediator.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t WOLVES = 41, LEADER = 8000, RALLY = 901;
constexpr uint32_t WAR_ROOM_SLOT = 19, WAR_ROOM_TYPE = 15;
// Alliances on offer: enough pages that every turn asks for a page not yet seen.
constexpr int32_t ALLIANCES = 10000;
constexpr int FRAMES_TO_DRAWN = 120;
// The longest alliance the member benchmarks hold (the player record's member limit).
constexpr uint32_t LONGEST_ALLIANCE = 10000;

// The screen with the player's city, a member of the Wolves of `rank` (0: of no alliance).
class AllianceScreen : public bench::SampleScreen {
public:
    bool open(benchmark::State& state, int32_t rank) {
        if (!SampleScreen::open(state, true)) return false;
        game::AllianceViewState::resetForTests();
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        auto& player = *game::CityData::player;
        player.allianceId = rank ? WOLVES : 0;
        player.sRank = rank;
        player.allianceName = rank ? "Wolves" : "";
        player.allianceInitials = rank ? "WLF" : "";
        player.allianceMemberMax = LONGEST_ALLIANCE;
        game::BuildDataVo warRoom;
        warRoom.id = game::UInt64(1000 + WAR_ROOM_SLOT, 0);
        warRoom.index = WAR_ROOM_SLOT;
        warRoom.type = WAR_ROOM_TYPE;
        warRoom.level = 2;
        game::CityData::cityDataFull->buildData.push_back(warRoom);
        return true;
    }
    void close() {
        engine::PanelManager::instance().removeAllPanel();
        game::AllianceMemberListData::getInstance().clear();
        game::AllianceListRespondInfoData::getInstance().dataDispose();
        game::MarchWarRoomData::resetForTests();
        game::WarMassData::resetForTests();
        game::AllianceViewState::resetForTests();
        SampleScreen::close();
        game::CityData::player.reset();
        game::CityData::cityDataFull.reset();
    }
    // A mediator, or the class of one (game::PanelClass), opened as the game opens its panels.
    static void addPanel(std::any panel) {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::move(panel));
    }
    // Frames until a finger reaches the control, at most `limit`; whether it does.
    bool settleUntil(const std::string& name, int limit = FRAMES_TO_DRAWN) {
        for (int i = 0; i < limit; ++i) {
            if (reachable(name)) return true;
            frame();
        }
        return reachable(name);
    }
    game::BuildDataVo* warRoom() { return &game::CityData::cityDataFull->buildData.front(); }
};

// What one tap to drawn measured: its time (the frames' and the answer's
// work, not the finger's looking), its frames and its longest frame.
struct TapToDrawn {
    double seconds = 0, longest = 0;
    int frames = 0;
    bool drawn = false;
};

// Presses `control`, hands on `answer` after the press and draws frames until
// a finger reaches `shown`.
TapToDrawn tapToDrawn(AllianceScreen& screen, const std::string& control, const std::function<void()>& answer,
                      const std::string& shown) {
    TapToDrawn measured;
    const auto at = screen.pressPoint(control);
    if (!at) return measured;
    const auto timed = [&](const std::function<void()>& work) {
        const auto start = Clock::now();
        work();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        measured.seconds += seconds;
        return seconds;
    };
    const auto frame = [&](const std::function<void()>& before) {
        const double seconds = timed([&] {
            before();
            screen.frame();
        });
        measured.longest = std::max(measured.longest, seconds);
        ++measured.frames;
    };
    frame([&] { screen.touches->enqueue(0, rt::TouchPhase::BEGAN, at->x, at->y); });
    frame([&] { screen.touches->enqueue(0, rt::TouchPhase::ENDED, at->x, at->y); });
    // The answer comes with the next frame's input, as the line reader hands it on.
    frame(answer);
    while (measured.frames < FRAMES_TO_DRAWN && !(measured.drawn = screen.reachable(shown))) frame([] {});
    return measured;
}

// Runs `iteration` (set-up, tap to drawn, closing) as the benchmark's
// iterations, timed by the tap to drawn alone; skipped with an error when one
// was not drawn.
template <typename Iteration>
void measure(benchmark::State& state, Iteration iteration) {
    // What the process held before the first tap.
    const double before = bench::peakMiB();
    double longest = 0, frames = 0;
    for (auto _ : state) {
        const TapToDrawn measured = iteration();
        if (!measured.drawn) {
            state.SkipWithError("the view was not drawn");
            return;
        }
        state.SetIterationTime(measured.seconds);
        longest = std::max(longest, measured.longest);
        frames += measured.frames;
    }
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["frames_to_drawn"] = frames / double(state.iterations());
    state.counters["peak_MiB"] = bench::peakMiB();
    state.counters["before_MiB"] = before;
}

std::string memberRow(uint32_t id) {
    return std::string("alliance:member") + std::to_string(id);
}

// Member `i` of the answer: the leader, then members of every rank by falling power.
std::shared_ptr<game::AllianceMemberListVo> memberNumber(uint32_t i) {
    auto vo = std::make_shared<game::AllianceMemberListVo>();
    vo->idUser = LEADER + i;
    vo->nRank = i == 0 ? 5 : 1 + i % 4;
    vo->i64FC = game::UInt64::fromValue(90000000 - uint64_t{i} * 7919);
    vo->szName = "北境城主" + std::to_string(i + 1);
    return vo;
}

// The member list's answer filed as its reader files it, without the notice.
void fileMembers(uint32_t members) {
    auto& store = game::AllianceMemberListData::getInstance();
    store.clear();
    for (uint32_t i = 0; i < members; ++i) store.update(memberNumber(i));
}

void answerMembers(uint32_t members) {
    fileMembers(members);
    game::InterFaceManager::getInstance().update(&game::IAllianceMemberList::updateMember);
}

// The hub's menu on the Wolves' main page, then its members row pressed.
void memberList(benchmark::State& state) {
    const auto members = static_cast<uint32_t>(state.range(0));
    AllianceScreen screen;
    if (!screen.open(state, 5)) return;
    const std::string hubRow = "alliance:hub" + std::to_string(game::AllianceStaticType::ALLIANCE_MEMBER);
    measure(state, [&] {
        screen.addPanel(game::PanelClass::of<game::AllianceMediator>());
        game::AllianceMainReceiveVo reply;
        reply.sRank = 5;
        reply.sMemberCount = members;
        reply.sGiftLev = 2;
        reply.i64TotalFC = game::UInt64::fromValue(9876543210ull);
        reply.szLeaderName = "Aldric";
        reply.szHeadline = "Hold the river and help each other build.";
        screen.frame();
        game::InterFaceManager::getInstance().update(&game::IAllianceMain::update, &reply);
        TapToDrawn measured;
        if (screen.settleUntil(hubRow))
            measured = tapToDrawn(
                screen, hubRow, [members] { answerMembers(members); }, memberRow(LEADER));
        engine::PanelManager::instance().removeAllPanel();
        screen.frame();
        return measured;
    });
    screen.close();
}

// The rally's marches: one in each of its five slots.
void answerRallyMarches() {
    game::MarchWarRoomData::resetForTests();
    const char* names[] = {"Harrowgate", "Dara", "Osric", "Ysolde", "Brannoc"};
    uint32_t id = 1;
    for (const char* name : names) {
        game::MarchWarRoomData::getInstance().add(marchsidesamples::march(id, name, 800 + id * 100));
        ++id;
    }
    game::InterFaceManager::getInstance().update(&game::IWarRoomInfo::updateWarInfo);
}

// The war room's rallies, then the first attack rally's row pressed.
void rallyWindow(benchmark::State& state) {
    AllianceScreen screen;
    if (!screen.open(state, 4)) return;
    const std::string row = "warRoom:rally" + std::to_string(RALLY);
    measure(state, [&] {
        marchsidesamples::rallies();
        auto room = engine::Mediator::create<game::WarRoomMediator>();
        room->setBuildingData(screen.warRoom());
        screen.addPanel(std::static_pointer_cast<engine::Mediator>(room));
        screen.frame();
        marchsidesamples::tellRallies();
        TapToDrawn measured;
        if (screen.settleUntil(row))
            measured = tapToDrawn(screen, row, answerRallyMarches, "rallyInspireButton");
        engine::PanelManager::instance().removeAllPanel();
        screen.frame();
        return measured;
    });
    screen.close();
}

// The list reply of page `page`, filed as its reader files it.
void answerJoinPage(int32_t page) {
    auto& store = game::AllianceListRespondInfoData::getInstance();
    store.queryIndex = page;
    store.creatAllianceIdList(ALLIANCES);
    for (int32_t i = 0; i < game::AllianceListRespondInfoData::MAX; ++i) {
        const int32_t id = 1000 + page * game::AllianceListRespondInfoData::MAX + i;
        auto vo = std::make_shared<game::AllianceListRespondInfoVo>();
        vo->idAlliance = id;
        vo->sMemberCount = uint16_t(10 + id % 90);
        vo->sGiftLev = uint16_t(1 + id % 5);
        vo->sRecuit = uint16_t(id % 2);
        vo->sIcon = uint16_t(1 + id % 6);
        vo->i64TotalKillNumbers = game::UInt64::fromValue(uint64_t(id) * 31);
        vo->i64TotalCapacity = game::UInt64::fromValue(uint64_t(id) * 9973);
        vo->szInitials = "A" + std::to_string(id % 100);
        vo->szAllianceName = "Alliance " + std::to_string(id);
        vo->szLeaderName = "Leader " + std::to_string(id);
        vo->szHeadLine = "We trade stone for iron";
        store.pushVo(vo);
    }
    game::InterFaceManager::getInstance().update(&game::IAllianceJoinList::update);
}

std::string joinRow(int32_t page) {
    return std::string("alliance:join") +
           std::to_string(1000 + page * game::AllianceListRespondInfoData::MAX);
}

// The join tab on its first page; each iteration turns to the next page, a
// page the tab has not fetched yet.
void joinPageTurn(benchmark::State& state) {
    AllianceScreen screen;
    if (!screen.open(state, 0)) return;
    screen.addPanel(game::PanelClass::of<game::AllianceMediator>());
    screen.frame();
    auto& pages = game::AllianceListRespondInfoData::getInstance();
    pages.queryIndex = 0;
    pages.pushIndex(0);
    answerJoinPage(0);
    int32_t page = 0;
    if (!screen.settleUntil(joinRow(0))) {
        state.SkipWithError("the join tab's first page was not drawn");
        screen.close();
        return;
    }
    measure(state, [&] {
        ++page;
        return tapToDrawn(
            screen, "alliance:nextPage", [&] { answerJoinPage(page); }, joinRow(page));
    });
    state.counters["pages"] = double(page);
    screen.close();
}

// The member page alone as the hub shows it, over `members` members of the
// player's alliance, drawn once.
struct MemberPage : AllianceScreen {
    static constexpr double PAGE_WIDTH = 640, PAGE_HEIGHT = 560;
    std::shared_ptr<game::AllianceMemberContentPage> page;
    uint32_t members = 0;

    bool open(benchmark::State& state) {
        members = static_cast<uint32_t>(state.range(0));
        if (!AllianceScreen::open(state, 5)) return false;
        game::AllianceLogic::allianceId = WOLVES;
        game::AllianceLogic::allianceSend = false;
        fileMembers(members);
        page = engine::ViewBaseSkin::create<game::AllianceMemberContentPage>(PAGE_WIDTH, PAGE_HEIGHT);
        page->setX((WIDTH - PAGE_WIDTH) / 2);
        page->setY((HEIGHT - PAGE_HEIGHT) / 2);
        stage->addChild(page);
        game::InterFaceManager::getInstance().update(&game::IAllianceMemberList::updateMember);
        frame();
        if (list().datas().size() != members) {
            state.SkipWithError("the member page does not hold every member");
            return false;
        }
        return true;
    }
    engine::JList& list() const { return *page->list(); }
    // The member page's refresh as the store's notice runs it (the first of a
    // frame runs at once), then its frame: the refresh's seconds and the frame's.
    std::pair<double, double> refreshAndFrame() {
        const auto start = Clock::now();
        game::InterFaceManager::getInstance().update(&game::IAllianceMemberList::updateMember);
        const auto refreshed = Clock::now();
        frame();
        return {std::chrono::duration<double>(refreshed - start).count(),
                std::chrono::duration<double>(Clock::now() - refreshed).count()};
    }
    void close() {
        if (page) page->dispose();
        page.reset();
        game::AllianceLogic::allianceId = 0;
        AllianceScreen::close();
    }
};

// The member benchmarks: range(0) members; `step` is one iteration (a change
// and its frame, giving the seconds of the page's refresh and of the frame),
// timed from the change to drawn; `phases` of them are counted under
// "members <what> <count>".
template <typename Step>
void runMembers(benchmark::State& state, const char* what, int phases, Step step) {
    double refresh = 0, frames = 0;
    for (auto _ : state) {
        const auto [refreshed, framed] = step();
        state.SetIterationTime(refreshed + framed);
        refresh += refreshed;
        frames += framed;
    }
    {
        const std::string name = std::string("members ") + what + " " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < phases; ++i) step();
    }
    state.counters["refresh_ms"] = refresh * 1000 / double(state.iterations());
    state.counters["frame_ms"] = frames * 1000 / double(state.iterations());
    state.counters["peak_MiB"] = bench::peakMiB();
}

// One iteration: the page scrolled by 12 px and its frame (timed).
void scrollMemberList(benchmark::State& state) {
    MemberPage screen;
    if (!screen.open(state)) return;
    auto& list = screen.list();
    double position = 0;
    runMembers(state, "scroll", 30, [&] {
        position += 12;
        if (position > list.maxVerticalScrollPosition()) position = 0;
        const auto start = Clock::now();
        list.setVerticalScrollPosition(position);
        screen.frame();
        return std::pair{0.0, std::chrono::duration<double>(Clock::now() - start).count()};
    });
    state.counters["rows"] = double(list.range().end - list.range().first);
    screen.close();
}

// One iteration: a member in view, halfway down the list, sent again with
// another name as the reader files it; the page's refresh (timed) and its frame.
void refreshOneMember(benchmark::State& state) {
    MemberPage screen;
    if (!screen.open(state)) return;
    auto& list = screen.list();
    const int middle = int(screen.members / 2);
    list.setVerticalScrollPosition(middle * (double(list.rowHeight()) + list.gap()));
    screen.frame();
    const int shown = list.range().first + 1;
    const uint32_t* id = std::any_cast<uint32_t>(&list.datas()[size_t(shown)]);
    if (!id) {
        state.SkipWithError("no member in view");
        return;
    }
    auto record = game::AllianceMemberListData::getInstance().getOne(*id);
    uint32_t turn = 0;
    runMembers(state, "refresh one", 10, [&] {
        auto again = std::make_shared<game::AllianceMemberListVo>(*record);
        again->szName = "北境城主 " + std::to_string(++turn % 2);
        game::AllianceMemberListData::getInstance().update(again);
        return screen.refreshAndFrame();
    });
    screen.close();
}

// One iteration: the list answered again (the hub asks anew) with powers
// that turn the order round (each entry then names another member), filed
// as its reader files it; the page's refresh (timed) and its frame.
void refreshEveryMember(benchmark::State& state) {
    MemberPage screen;
    if (!screen.open(state)) return;
    uint32_t turn = 0;
    runMembers(state, "refresh all", 3, [&] {
        const bool reversed = ++turn % 2;
        auto& store = game::AllianceMemberListData::getInstance();
        store.clear();
        for (uint32_t i = 0; i < screen.members; ++i) {
            auto vo = memberNumber(i);
            vo->i64FC = memberNumber(reversed ? screen.members - 1 - i : i)->i64FC;
            store.update(vo);
        }
        return screen.refreshAndFrame();
    });
    screen.close();
}

void memberLengths(benchmark::internal::Benchmark* b) {
    b->ArgNames({"members"})
        ->Arg(100)
        ->Arg(1000)
        ->Arg(3000)
        ->Arg(LONGEST_ALLIANCE)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(memberList)->Arg(100)->Arg(10000)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(rallyWindow)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(joinPageTurn)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollMemberList)->Apply(memberLengths);
BENCHMARK(refreshOneMember)->Apply(memberLengths);
// The refill between iterations is untimed: a fixed count keeps the run short.
BENCHMARK(refreshEveryMember)->Apply(memberLengths)->Iterations(20);
