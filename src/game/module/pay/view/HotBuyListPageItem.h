#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "game/data/vo/pay/PayGiftReceiveVo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JList;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace game {

class GreenButton;

// The card of one gift pack (its data is the pack id), a page high: the
// header with the pack's picture, name, extra line, bonus gold and
// countdown; a preview of as many of its items as fit; and a band with the
// price on the buy button and "more", which opens the dialog of all items.
class HotBuyListPageItem : public engine::JOpenListItem {
public:
    static constexpr double HEADER_HEIGHT = 260;
    static constexpr double BAND_HEIGHT = 130;
    static constexpr double PICTURE_BOTTOM_GAP = 50;
    static constexpr double MORE_RIGHT = 70;
    static constexpr double BUTTON_WIDTH = 290;
    static constexpr double BUTTON_HEIGHT = 80;
    static constexpr double NAME_INSET = 40;
    static constexpr double CLOCK_SIZE = 30;
    // With every item shown the preview reaches this far into the band.
    static constexpr double FULL_LIST_EXTRA = 20;
    // The least a card is laid out at: the header and a band that holds the buy button.
    static constexpr double LEAST_HEIGHT = HEADER_HEIGHT + BUTTON_HEIGHT + 20;
    static constexpr const char* DEFAULT_PICTURE = "pic/openServiceTitle.img";
    // The default picture's size, where a pack's picture is missing.
    static constexpr double MISSING_PICTURE_WIDTH = 360;
    static constexpr double MISSING_PICTURE_HEIGHT = 150;
    static constexpr const char* CLOCK_PICTURE = "pic/time.img";

    HotBuyListPageItem(double width, double height);

    // How many of `count` items of row height `rowHeight` the card previews
    // on a card `height` high whose "more" picture is `moreHeight` high: the
    // rows that fit, and one more when the band can give up its height.
    static size_t previewCount(double height, double rowHeight, size_t count, double moreHeight);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    // The pack shown, or null.
    std::shared_ptr<PayGiftReceiveVo> pack() const;
    size_t shownItems() const { return _shown; }

    void onBuy();
    void onMore();

    const std::shared_ptr<engine::JImage>& picture() const { return _picture; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& extraText() const { return _extra; }
    const std::shared_ptr<engine::JTextField>& bonusText() const { return _bonus; }
    const std::shared_ptr<engine::JTextField>& countdownText() const { return _countdown; }
    const std::shared_ptr<engine::JImage>& clock() const { return _clock; }
    const std::shared_ptr<engine::JTextField>& priceText() const { return _price; }
    const std::shared_ptr<GreenButton>& buyButton() const { return _buy; }
    const std::shared_ptr<rt::Image>& moreButton() const { return _more; }
    const std::shared_ptr<rt::Scale9Image>& band() const { return _band; }
    const std::shared_ptr<engine::JList>& preview() const { return _list; }
    bool listensToClock() const { return _ticking; }

    void dispose() override;

private:
    void layoutBand(size_t shown, size_t count);
    // The header's texts around the loaded picture.
    void layoutHeader();
    void onTick();

    double _width;
    double _height;
    uint32_t _packId = 0;
    bool _hasPack = false;
    size_t _shown = 0;
    std::shared_ptr<rt::Scale9Image> _header;
    std::shared_ptr<engine::JImage> _picture;
    double _pictureRight = 0;
    std::shared_ptr<rt::Image> _plate;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _extra;
    std::shared_ptr<engine::JTextField> _bonus;
    std::shared_ptr<engine::JTextField> _countdown;
    std::shared_ptr<engine::JImage> _clock;
    std::shared_ptr<rt::Scale9Image> _band;
    std::shared_ptr<rt::Image> _more;
    std::shared_ptr<engine::JTextField> _moreLabel;
    std::shared_ptr<GreenButton> _buy;
    std::shared_ptr<engine::JTextField> _price;
    std::shared_ptr<engine::JList> _list;
    rt::ScopedListener _buyListener;
    rt::ScopedListener _tick;
    bool _ticking = false;
};

}  // namespace game
