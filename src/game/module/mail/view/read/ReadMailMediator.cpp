/*
 * Steps through the ids of the store's current list and keeps the two arrow buttons, the title and
 * the skin in line with the mail on view. The position lives in the MailData singleton, not in
 * this class. A step first runs checkPosition, which takes the index back from the id the skin
 * holds; show then moves the index, empties the page, requests the mail and gives the skin its new
 * id. The total is the tab's count, which can exceed the number of ids loaded.
 */
#include "game/module/mail/view/read/ReadMailMediator.h"

#include <algorithm>

#include "engine/display/JButton.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/logic/MailNetLogic.h"
#include "game/module/mail/view/read/ReadMailSkin.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

namespace {

constexpr double BUTTON_HEIGHT = 64, NARROWING = 50;

MailData& store() {
    return MailData::getInstance();
}

// A mail the store has no entry for counts as not saved.
bool saved(const UInt64& id) {
    const auto entry = store().getBriefById(id);
    return entry && (entry->sStatus & MailListInfoVo::STATUS_SAVED);
}

}  // namespace

ReadMailMediator::ReadMailMediator() : ReadMailMediator(engine::SkinBase::create<ReadMailSkin>()) {}

// The base is initialised before the member, so it gets its copy of the pointer before the move
// empties the parameter.
ReadMailMediator::ReadMailMediator(std::shared_ptr<ReadMailSkin> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void ReadMailMediator::initialize() {
    PanelMediator::initialize();
    if (auto shown = view()) shown->setName(className());
    if (!_skin) return;
    const double goldWidth = _skin->btn_gold ? _skin->btn_gold->buttonWidth() : 200;
    // Two narrow buttons share the gold button's place: a gold width of 200 gives 200 / 2 - 50 =
    // 50 each, and the second starts 60 to the right of the first. The floor of 1 keeps a narrow
    // gold button from giving a zero or negative size.
    const double width = std::max(1.0, goldWidth / 2 - NARROWING);
    // The first takes the gold button's place, the second stands beside it.
    _previous = _skin->changeGoldBtn("");
    _previous->setName("mailPrevious");
    _previous->setIcon(engine::SkinAssets::image("img_mailUp"));
    _previous->setSize(width, BUTTON_HEIGHT);
    _next = std::make_shared<GreenButton>("", width, BUTTON_HEIGHT);
    _next->setName("mailNext");
    _next->setIcon(engine::SkinAssets::image("img_mailDown"));
    _next->setX(_previous->x() + width + 10);
    _next->setY(_previous->y());
    if (auto* parent = _previous->parent()) parent->addChild(_next);
    _previousListener =
        _previous->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onPrevious(); });
    _nextListener = _next->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onNext(); });

    const auto* ids = store().currentList;
    const int index = store().currentIndex;
    if (ids && index >= 0 && size_t(index) < ids->size())
        if (auto id = UInt64::parse((*ids)[size_t(index)])) {
            _skin->setStarSelected(saved(*id));
            _skin->setMailId(*id);
        }
    // Needs the id set above, since the position is looked up by it.
    checkPosition();
}

void ReadMailMediator::checkPosition() {
    auto& data = store();
    data.currentMax = data.getTypeTotal(data.currentType);
    if (data.currentList && _skin) {
        // The list may have changed since the last step, so the index follows the mail's id. If
        // the id is no longer in the list, the stored index stays as it is.
        const int found = MailData::cheakListExcst(*data.currentList, _skin->mailId());
        if (found >= 0) data.currentIndex = found;
    }
    const int64_t index = data.currentIndex;
    if (_previous) _previous->setEnabled(index > 0);
    if (_next) _next->setEnabled(index + 1 < int64_t(data.currentMax));
    if (_skin) _skin->setTitle(std::to_string(index + 1) + "/" + std::to_string(data.currentMax));
}

void ReadMailMediator::onPrevious() {
    checkPosition();
    if (store().currentIndex <= 0) return;
    show(store().currentIndex - 1);
}

void ReadMailMediator::onNext() {
    checkPosition();
    // Widened to signed before the subtraction, so a total of 0 gives -1 and an index of 0 stops
    // here.
    if (int64_t(store().currentIndex) >= int64_t(store().currentMax) - 1) return;
    show(store().currentIndex + 1);
}

void ReadMailMediator::show(int index) {
    auto& data = store();
    data.currentIndex = index;
    // Past the loaded pages: nothing to show until they are loaded.
    if (!data.currentList || index < 0 || size_t(index) >= data.currentList->size()) {
        // With 20 ids loaded of 57, a step from index 19 asks for index 20 and ends here: the old
        // mail stays on view, and the next checkPosition sets the index back to it.
        if (_next) _next->setEnabled(false);
        return;
    }
    const auto id = UInt64::parse((*data.currentList)[size_t(index)]);
    if (!id || !_skin) return;
    // The skin appends what arrives, so the old mail's blocks have to go first.
    _skin->clearItem();
    if (auto entry = data.getBriefById(*id); entry && (entry->sStatus & MailListInfoVo::STATUS_UNREAD))
        entry->sStatus += 1;
    MailNetLogic::readMail(*id);
    _skin->setStarSelected(saved(*id));
    _skin->setMailId(*id);
    // Has to follow setMailId: with the old id still in the skin, it would find the old mail and
    // undo the step.
    checkPosition();
}

void ReadMailMediator::dipsose() {
    _previousListener.reset();
    _nextListener.reset();
    _previous.reset();
    _next.reset();
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
