#pragma once

#include <memory>

#include "../WidgetPackFixture.h"
#include "engine/configs/StageConstants.h"
#include "runtime/anim/Juggler.h"

namespace timebartest {

// The pieces of the time bar and its row, with icons 30 x 30 (so that a
// button padded by 20 on each side is 70 x 70), and a fresh frame juggler.
class TimeBarFixture : public widgettest::WidgetPackFixture {
protected:
    TimeBarFixture()
        : WidgetPackFixture({{"s9_jingdutiao", 20, 16},
                             {"s9_jingdutiao_", 20, 24},
                             {"img_quxiao", 30, 30},
                             {"img_jiasu", 30, 30},
                             {"s9_btn_Red", 48, 48},
                             {"s9_btn_Green", 48, 48},
                             {"s9_btn_Disabled", 48, 48}}) {}
    void SetUp() override {
        WidgetPackFixture::SetUp();
        juggler = std::make_shared<rt::Juggler>();
        engine::StageConstants::juggler = juggler;
    }
    void TearDown() override {
        engine::StageConstants::resetForTests();
        WidgetPackFixture::TearDown();
    }
    // `count` frames of `seconds` each on the frame juggler.
    void frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) juggler->advanceTime(seconds);
    }

    std::shared_ptr<rt::Juggler> juggler;
};

}  // namespace timebartest
