#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/ViewBaseSkin.h"

namespace rt {
class Tween;
}

namespace game {

class ItemUnit;
class NumbClip;

// A flying item icon with its amount: half-scale icon, then "x" and the
// extra number when there is one, then "+" and the amount (a negative amount
// with its own sign). It rises and fades (`start`), or, as the general card,
// bounces in and spins away to the bottom (`starGeneral`). Views come from a
// free list and go back to it when their flight has ended; none reacts to touches.
class ItemHintView : public engine::ViewBaseSkin {
public:
    ItemHintView() : engine::ViewBaseSkin(0, 0) {}

    // A view from the pool for the image address ("" for none), the amount
    // and the extra number (shown unless absent or 0), laid out.
    static std::shared_ptr<ItemHintView> getItemHint(const std::string& icon, int64_t word = 0,
                                                     std::optional<int64_t> data = std::nullopt);
    // The text of an amount: "+1" for 0, "+n" above, the number itself below 0.
    static std::string amountText(int64_t word);

    // Over 0.5 s up to posY while fading in; 0.5 s later over 0.5 s 30 px
    // higher while fading out; then back to the pool.
    void start(double posY);
    // The card with its icon's top left at (posX, posY): in over 0.5 s with a
    // bounce to twice its size, 0.5 s later over 0.5 s spinning down to the
    // bottom of the stage; then back to the pool.
    void starGeneral(double posX, double posY);
    // Called without arguments when the flight ends, then dropped.
    void setCallBack(std::function<void()> value) { _callBack = std::move(value); }
    // Removes and releases the amount text.
    void clearWord();

    const std::shared_ptr<ItemUnit>& icon() const { return _icon; }
    const std::shared_ptr<NumbClip>& dataClip() const { return _data; }
    const std::shared_ptr<NumbClip>& wordClip() const { return _word; }

    static size_t poolSize();
    static bool inPool(const ItemHintView* view);
    static void resetForTests();

protected:
    void initilize() override;

private:
    void layout(const std::string& icon, int64_t word, std::optional<int64_t> data);
    bool iconShown() const;
    void runTween(double time, const char* transition);
    // Children off, off the layer, the icon's image released, the callback
    // run, back to the pool.
    void end();

    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<NumbClip> _data;
    std::shared_ptr<NumbClip> _word;
    std::function<void()> _callBack;
    std::shared_ptr<rt::Tween> _tween;
};

}  // namespace game
