/*
 * Lays out a line of tips with two lists stacked below it, and refills both lists in update().
 * initialize() builds the lists and fills them once before it registers for updates; dispose()
 * ends the registration before the lists go. The top list is one row high per featured buff, and
 * the kind list takes the height that remains.
 */
#include "game/module/increment/view/IncrementSkin.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/ItemAddEffectVo.h"
#include "game/module/increment/view/IncrementListItem.h"

namespace game {
namespace {

constexpr double TIPS_HEIGHT = 40;
constexpr double TIPS_SIZE = 18;

// The featured item types: the digits between the "_" of the text.
std::vector<uint32_t> featuredTypes() {
    std::vector<uint32_t> types;
    const std::string text = CommUtil::getParam(IncrementSkin::FEATURED_ROW);
    size_t start = 0;
    while (start <= text.size()) {
        // A last piece without a "_" after it ends at the text's end, and the next start then lies
        // past the size, which ends the loop. Empty or non-digit pieces are dropped: "5__9a_3"
        // gives 5 and 3.
        const size_t end = std::min(text.find('_', start), text.size());
        uint64_t type = 0;
        bool digits = end > start;
        for (size_t i = start; i < end && digits; ++i) {
            digits = text[i] >= '0' && text[i] <= '9';
            // Capped at each digit, so a long run of digits stops at UINT32_MAX instead of
            // overflowing.
            type = std::min<uint64_t>(type * 10 + uint64_t(text[i] - '0'), UINT32_MAX);
        }
        if (digits) types.push_back(uint32_t(type));
        start = end + 1;
    }
    return types;
}

}  // namespace

IncrementSkin::IncrementSkin() = default;

void IncrementSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(TypeTexts::word("increment.title"));
    // The content column stands in the middle of the panel.
    centreContainer();
    const double width = containerViewWidth();
    _tips =
        std::make_shared<engine::JTextField>(width, TIPS_HEIGHT, TypeTexts::word("increment.tips"), 0xFFFFFF);
    _tips->setFontSize(TIPS_SIZE);
    _tips->setTouchable(false);
    _container->addChild(_tips);
    _listsTop = TIPS_HEIGHT;
    _topList = std::make_shared<engine::JList>(width, 1, [width] {
        return engine::JOpenListItem::create<IncrementListItem>(width, IncrementListItem::TOP);
    });
    _topList->setGap(0);
    _topList->setY(_listsTop);
    _container->addChild(_topList);
    _kindList = std::make_shared<engine::JList>(
        width, std::max(1.0, containerViewHeight() - _listsTop),
        [width] { return engine::JOpenListItem::create<IncrementListItem>(width); });
    _kindList->setGap(0);
    _kindList->setY(_listsTop);
    _container->addChild(_kindList);
    update();
    _registration = InterFaceRegistration(this);
}

void IncrementSkin::update() {
    // Covers calls before the lists exist and after dispose().
    if (!_topList || !_kindList) return;
    std::vector<std::any> featured;
    for (uint32_t type : featuredTypes())
        if (auto buff = IncrementData::getInstance().getTopEffect(type)) featured.emplace_back(*buff);
    // Taken before featured is moved away below. Two buffs give 200, so the kind list starts at 40
    // + 200 = 240 and loses the same 200 in height.
    const double topHeight = IncrementListItem::ROW_HEIGHT * double(featured.size());
    _topList->setVisible(!featured.empty());
    _topList->setHeight(std::max(1.0, topHeight));
    _topList->setDatas(std::move(featured));
    _kindList->setY(_listsTop + topHeight);
    _kindList->setHeight(std::max(1.0, containerViewHeight() - _listsTop - topHeight));
    std::vector<std::any> kinds;
    // The key is stored as uint32_t because the row's setData reads only uint32_t or int. Without
    // a store the list is emptied.
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->increment) kinds.emplace_back(uint32_t(entry.key));
    _kindList->setDatas(std::move(kinds));
}

void IncrementSkin::dispose() {
    _registration.reset();
    if (_topList) _topList->dispose();
    if (_kindList) _kindList->dispose();
    _topList.reset();
    _kindList.reset();
    _tips.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
