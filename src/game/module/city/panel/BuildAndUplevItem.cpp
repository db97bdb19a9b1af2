/*
 * Shows one requirement of a building upgrade, which is a resource cost, a prerequisite building
 * or an item, and offers a way to meet it. `initUI` builds the widgets, `setData` takes the key
 * and picks the icon, and `setStaticVo` checks the key against the level row and sets text, flag
 * and buttons. The buttons then act on what that fill stored, so `setStaticVo` has to follow each
 * change of key.
 */
#include "game/module/city/panel/BuildAndUplevItem.h"

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/suspend/ItemDefaultRender.h"
#include "game/data/CityData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/PanelTexts.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

constexpr double ICON_SIZE = 48;
constexpr double TEXT_X = 70;
constexpr double TEXT_SIZE = 22;
constexpr double BUTTON_WIDTH = 120;
constexpr double BUTTON_HEIGHT = 46;
constexpr double FLAG_GAP = 10;
constexpr const char* RED = "#ff0000";

// Ties a resource key to its skin image, the name under which the player's amount is looked up,
// and the level row's cost column. The member pointer lets `setStaticVo` read any of the four
// costs with one expression.
struct Resource {
    uint32_t key;
    const char* image;
    const char* field;
    uint32_t BuildUplevCfgVo::*cost;
};

const Resource kResources[] = {{104, "img_wood", "wood", &BuildUplevCfgVo::spendwood},
                               {103, "img_stone", "stone", &BuildUplevCfgVo::spendstone},
                               {106, "img_ore", "mineral", &BuildUplevCfgVo::spendmine},
                               {105, "img_food", "food", &BuildUplevCfgVo::spendfood}};

// Null means the key is not a resource; `setData`, `setStaticVo` and `onGet` all branch on that.
const Resource* resourceOf(uint32_t key) {
    for (const Resource& resource : kResources)
        if (resource.key == key) return &resource;
    return nullptr;
}

// Joins the item row's catalog and icon number, so catalog "item" and icon 12 give "item/12.img".
// An unknown item gives an empty address.
std::string itemAddress(uint32_t itemType) {
    auto row = ItemCfgLogic::getItemCfgVoByVimmoId(itemType);
    return row ? row->catalog + "/" + std::to_string(row->icon) + ".img" : "";
}

// The result is HTML when the need is not covered, so it has to go through `setHtmlText`. Need 500
// with 800 held gives "500/800"; with 300 held the 300 is wrapped in a red font tag.
std::string shown(uint32_t need, uint32_t held, bool covered) {
    const std::string have = std::to_string(held);
    return std::to_string(need) + "/" +
           (covered ? have : "<font color='" + std::string(RED) + "'>" + have + "</font>");
}

// Does nothing when no event bus is set.
void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

BuildAndUplevItem::BuildAndUplevItem(double width) : _width(width) {}

void BuildAndUplevItem::initUI() {
    engine::JOpenListItem::initUI();
    auto bg = engine::SkinAssets::s9("s9_bgNongchangshuju", _width, HEIGHT - 4);
    _title->addChild(bg);
    // The text gets the width left after the icon column, the button, 48 for the flag and three
    // gaps: an item 600 wide leaves 600 - 70 - 120 - 48 - 30 = 332.
    _text = std::make_shared<engine::JTextField>(_width - TEXT_X - BUTTON_WIDTH - ICON_SIZE - 3 * FLAG_GAP,
                                                 HEIGHT - 4, "", 0xFFFFFF);
    _text->setFontSize(TEXT_SIZE);
    _text->setHAlign(rt::HAlign::Left);
    _text->setX(TEXT_X);
    _title->addChild(_text);
    _flag = engine::SkinAssets::image("img_No");
    _flag->setX(_width - BUTTON_WIDTH - 2 * FLAG_GAP - _flag->width());
    _flag->setY((HEIGHT - 4 - _flag->height()) / 2);
    _title->addChild(_flag);
    _goto = std::make_shared<GreenButton>(TypeTexts::word("activity.gotoBtn"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _get = std::make_shared<GreenButton>(TypeTexts::word("activity.get"), BUTTON_WIDTH, BUTTON_HEIGHT);
    // Both buttons share one place at the right edge, as at most one is shown at a time. They stay
    // hidden until `setStaticVo` knows whether the requirement is met.
    for (const auto& button : {_goto, _get}) {
        button->setX(_width - BUTTON_WIDTH - FLAG_GAP);
        button->setY((HEIGHT - 4 - BUTTON_HEIGHT) / 2);
        button->setVisible(false);
        _title->addChild(button);
    }
    // The listeners capture the bare `this`, so the item has to outlive any trigger of its
    // buttons.
    _goto->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGoto(); });
    _get->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGet(); });
}

void BuildAndUplevItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The cast needs exactly a `uint32_t`; a value of another type, even an `int`, gives key 0, as
    // does an empty one.
    const auto* key = std::any_cast<uint32_t>(&value);
    _key = key ? *key : 0;
    // Only the icon is settled here. A key that is neither a resource nor above the item floor
    // gets the common building picture.
    if (const Resource* resource = resourceOf(_key))
        showIcon(resource->image, "");
    else if (_key > ITEM_TYPE_FLOOR)
        showIcon("", itemAddress(_key));
    else
        showIcon("", "pic/build.img");
}

// Shows either a skin image or a picture loaded by address; callers fill one argument and leave
// the other empty. The loaded image is hidden and kept for reuse, while the skin image is taken
// off and made anew when its name changes.
void BuildAndUplevItem::showIcon(const std::string& packImage, const std::string& address) {
    if (!packImage.empty()) {
        if (_urlImage) _urlImage->setVisible(false);
        // The same skin image is already in place, so a repeated fill builds nothing.
        if (_packIcon == packImage) return;
        if (_packImage) _packImage->removeFromParent(true);
        _packImage = engine::SkinAssets::image(packImage);
        _packImage->setX((TEXT_X - _packImage->width()) / 2);
        _packImage->setY((HEIGHT - 4 - _packImage->height()) / 2);
        _title->addChild(_packImage);
        _packIcon = packImage;
        _iconUrl.clear();
        return;
    }
    if (_packImage) {
        _packImage->removeFromParent(true);
        _packImage.reset();
        // The name is cleared with the image; otherwise a later call for the same skin image would
        // return early with nothing to show.
        _packIcon.clear();
    }
    // The refill every second loads nothing again.
    if (_iconUrl == address && _urlImage) {
        _urlImage->setVisible(true);
        return;
    }
    _iconUrl = address;
    if (!_urlImage) {
        _urlImage = std::make_shared<engine::JImage>();
        _urlImage->setX((TEXT_X - ICON_SIZE) / 2);
        _urlImage->setY((HEIGHT - 4 - ICON_SIZE) / 2);
        _title->addChild(_urlImage);
    }
    _urlImage->setVisible(true);
    if (engine::Pools::resource) _urlImage->setUrl(address);
}

// Does nothing without a row or before `initUI` has made the text. The kinds are tried in order:
// resource, prerequisite, then item as the fallback for any other key.
void BuildAndUplevItem::setStaticVo(const std::shared_ptr<const BuildUplevCfgVo>& row) {
    if (!row || !_text) return;
    const PlayerVo* player = CityData::player.get();
    if (const Resource* resource = resourceOf(_key)) {
        const uint32_t cost = (*row).*(resource->cost);
        // A missing player or an unknown amount name counts as 0 held, so only a cost of 0 is then
        // covered.
        const uint32_t* held = player ? player->amountByName(resource->field) : nullptr;
        const uint32_t have = held ? *held : 0;
        _isOk = have >= cost;
        _text->setHtmlText(shown(cost, have, _isOk));
        _type = KIND_COST;
        // Kept for `onGet`, which runs later and has no level row at hand.
        _maxNeed = cost;
        _currentType = resource->field;
    } else if (_key != 0 &&
               (_key == row->prebuildtype1 || _key == row->prebuildtype2 || _key == row->prebuildtype3)) {
        // The level comes from the same slot as the matching type, the first match winning: a key
        // equal to `prebuildtype2` but not to `prebuildtype1` takes `prebuildlev2`.
        const uint32_t level = _key == row->prebuildtype1   ? row->prebuildlev1
                               : _key == row->prebuildtype2 ? row->prebuildlev2
                                                            : row->prebuildlev3;
        _text->setText(
            fillTemplate(TypeTexts::word("diLevelName"), {std::to_string(level), BuildType::getName(_key)}));
        _isOk = CityLogic::isHaveBuild(_key, level);
        _type = KIND_PREREQUISITE;
    } else {
        const uint32_t owned = ItemInfoData::getInstance().getItemNumByType(_key);
        _isOk = owned >= row->itemcount;
        auto item = ItemCfgLogic::getItemCfgVoByVimmoId(_key);
        // An item without a table row still shows its counts, only without a name.
        const std::string name = item ? TypeTexts::dbName(item->name) : std::string();
        _text->setHtmlText(name + shown(row->itemcount, owned, _isOk));
        _type = KIND_COST;
        _itemNeed = row->itemcount;
    }
    // Only the texture is swapped; the flag keeps the position worked out in `initUI` from the
    // width of "img_No".
    _flag->setTexture(engine::SkinAssets::image(_isOk ? "img_Yes" : "img_No")->texture());
    // An unmet prerequisite offers the way to the building, an unmet cost the way to get more.
    // Once the requirement is met both buttons are hidden.
    _goto->setVisible(_type == KIND_PREREQUISITE && !_isOk);
    _get->setVisible(_type == KIND_COST && !_isOk);
}

void BuildAndUplevItem::onGoto() {
    // The key travels inside a `std::any`, so a listener has to cast it back to the exact type of
    // `_key`.
    dispatch(EventType::SHOW_TASK_BUILD, _key);
}

// Follows the split made in `setStaticVo`: a resource uses the stored cost and amount name, an
// item the stored count.
void BuildAndUplevItem::onGet() {
    if (resourceOf(_key)) {
        BuildingPanelOpeners::openResourceItems(_key, _maxNeed, _currentType);
        return;
    }
    const uint32_t need = _itemNeed;
    auto item = ItemCfgLogic::getItemCfgVoByVimmoId(_key);
    // The alert wants the item's id, which is looked up from the type in `_key`; without a table
    // row the key itself is passed, with effect 0.
    const uint32_t itemId = item ? item->id : _key;
    const uint32_t effect = item ? item->effecttype : 0;
    // Effect and need are captured by value, so the callback keeps the numbers of this click even
    // if the item is refilled or gone before it runs.
    ItemDefaultRender::Call buy = [effect, need](const std::vector<std::any>&) {
        BuildingPanelOpeners::openItemShop(effect, need);
    };
    engine::JAlert::showRender<ItemDefaultRender>(engine::RenderParams{{"itemType", itemId}, {"call", buy}});
}

// Drops the item's own references before the base class disposes. With `_text` empty, a late
// `setStaticVo` returns at once.
void BuildAndUplevItem::dispose() {
    _goto.reset();
    _get.reset();
    _text.reset();
    _flag.reset();
    _packImage.reset();
    _urlImage.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
