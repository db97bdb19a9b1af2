// One frame of a virtual list of many rows being scrolled (update and draw)
// on the software renderer at 1136 x 640. Each row is a background and a
// text field; only the rows in view exist, so the list's length should not
// show in the time.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr int WIDTH = 1136, HEIGHT = 640;

class MailRow : public engine::JOpenListItem {
public:
    void initUI() override {
        engine::JOpenListItem::initUI();
        _title->addChild(std::make_shared<rt::Quad>(WIDTH - 36, 76, 0x34465E));
        _label = _title->addChild(std::make_shared<engine::JTextField>(700, 40, "", 0xFFFFFF));
        _label->setX(20);
        _label->setY(18);
    }
    void setData(const std::any& value) override {
        engine::JOpenListItem::setData(value);
        if (const int* n = std::any_cast<int>(&value))
            _label->setText("战报 " + std::to_string(*n) + " 来自 北境城 (" + std::to_string(*n * 7 % 1000) +
                            ")");
    }

private:
    std::shared_ptr<engine::JTextField> _label;
};

// range(0): rows in the list; range(1): pixels scrolled per frame.
void scrollFrame(benchmark::State& state) {
    int count = int(state.range(0));
    double step = double(state.range(1));
    auto renderer = rt::Renderer::createOffscreen(WIDTH, HEIGHT);
    auto stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, 0x202020);
    int made = 0;
    auto list = std::make_shared<engine::JList>(WIDTH, HEIGHT, [&made] {
        ++made;
        return engine::JOpenListItem::create<MailRow>();
    });
    stage->addChild(list);
    std::vector<std::any> values;
    for (int i = 0; i < count; ++i) values.emplace_back(i);
    list->setDatas(std::move(values));
    list->validate();
    double largest = list->maxVerticalScrollPosition();
    renderer->renderStage(*stage);  // the first layout outside the timing
    double position = 0;
    for (auto _ : state) {
        position += step;
        if (position > largest) position = 0;
        list->setVerticalScrollPosition(position);
        stage->advanceTime(1.0 / 60);
        renderer->renderStage(*stage);
        renderer->flush();
    }
    state.counters["rowsMade"] = made;
    state.counters["drawCalls"] = renderer->drawCallCount();
    stage->dispose();
}

}  // namespace

BENCHMARK(scrollFrame)
    ->ArgNames({"rows", "step"})
    ->Args({10000, 12})
    ->Args({10000, 640})
    ->Args({100, 12})
    ->Unit(benchmark::kMillisecond);
