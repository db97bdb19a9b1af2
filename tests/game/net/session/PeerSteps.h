#pragma once

// Roads against the test peer's economy told as steps: each step acts, waits
// for the notifications it expects (recorded by `notes`, which has `calls`
// and `take()`), and checks what followed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/hint/HintView.h"
#include "game/net/session/EconomyLoopback.h"

namespace sessiontest {

struct PeerStep {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> expected;  // the notifications, in order
    std::function<void()> check = [] {};
};

template <class Notes>
class PeerSteps : public EconomyLoopback {
protected:
    using Step = PeerStep;

    void run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            notes->take();
            step.act();
            EXPECT_TRUE(pump([&] { return notes->calls.size() >= step.expected.size(); }));
            settle();
            EXPECT_EQ(notes->take(), step.expected);
            step.check();
        }
    }
    static std::vector<std::string> takeToasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        game::HintView::resetForTests();
        return out;
    }

    std::unique_ptr<Notes> notes;
};

}  // namespace sessiontest
