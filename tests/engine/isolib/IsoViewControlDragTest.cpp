// The control input's drag on the view the city and the country map are
// drawn in: the map follows the finger as a player scrolls it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IsoViewFixture.h"
#include "runtime/control/ControlCommands.h"

using isotest::IsoViewFixture;

namespace {

class IsoViewControlDragTest : public IsoViewFixture {
protected:
    // A command, with the frames of the app loop until it is done.
    void send(const std::string& line) {
        commands.queue(line);
        for (int i = 0; i < 60 && !commands.idle(); ++i) {
            touches.advanceTime(0.016);
            frame();
        }
        EXPECT_EQ(answers, std::vector<std::string>{"control: done " + line});
        answers.clear();
    }

    std::vector<std::string> answers;
    rt::ControlCommands commands{
        *stage, touches, {.snapshot = nullptr, .quit = nullptr, .answer = [this](const std::string& answer) {
                              answers.push_back(answer);
                          }}};
};

}  // namespace

TEST_F(IsoViewControlDragTest, ADragScrollsTheMapByItsDistanceAndAShortOneTaps) {
    struct Case {
        double zoom;
        std::string line;
        // In map pixels: the stage distance over the zoom, against the finger.
        double cameraDx, cameraDy;
        bool tapped;
    };
    const Case cases[] = {
        {1, "drag 200 150 140 110", 60, 40, false},  {1, "drag 100 100 300 100 500", -200, 0, false},
        {1.5, "drag 200 150 140 150", 40, 0, false}, {0.8, "drag 200 150 200 126 100", 0, 30, false},
        {1, "drag 200 150 206 157", 0, 0, true},
    };
    makeView();
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        view->setScaleX(c.zoom);
        view->setScaleY(c.zoom);
        view->setCameraPos(100, 100);
        view->cells.clear();
        send(c.line);
        EXPECT_NEAR(view->camera()->x(), 100 + c.cameraDx, 1e-9);
        EXPECT_NEAR(view->camera()->y(), 100 + c.cameraDy, 1e-9);
        EXPECT_EQ(view->cells.size(), c.tapped ? 1u : 0u);
    }
}
