#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "game/module/barback/view/BarbackSummonPage.h"

namespace game {

// The count pop-up of one row of the wounded list. Besides the barracks'
// parameters it reads "index" (the row) and "fun" (a `Confirm`), which a
// press on `treat` calls with the whole count before the pop-up closes. Its
// `params`, which the close handler gets either way, are a `Params`.
class HospitalSummonPage : public BarbackSummonPage {
public:
    struct Confirmed {
        size_t index = 0;
        uint32_t recover = 0;
        std::array<uint32_t, RESOURCES> cost{};
        // One unit's seconds, as numerator over denominator.
        uint64_t costTimeNumerator = 0;
        uint64_t costTimeDenominator = 1;
    };
    using Confirm = std::function<void(const Confirmed&)>;
    struct Params {
        size_t index = 0;
        std::array<uint32_t, RESOURCES> cost{};
    };

    HospitalSummonPage();

    void showRender(const std::any& data) override;
    std::any params() const override { return Params{_index, cost}; }
    size_t index() const { return _index; }

    void dispose() override;

protected:
    void onTrainHandler() override;

private:
    size_t _index = 0;
    Confirm _fun;
};

}  // namespace game
