/*
 * Lays out the bar for acting on selected mails: a select-all box and delete, read and close
 * buttons. It holds no selection logic; each tap runs one of the steps given to the constructor,
 * and the owner reports the outcome through setSelected, which redraws the box and the counts.
 */
#include "game/module/mail/view/MailOperation.h"

#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/view/MailCheck.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double EDGE = 16, BUTTON_HEIGHT = 64, CLOSE_WIDTH = 80;

}  // namespace

MailOperation::MailOperation(double viewWidth, Steps steps)
    : engine::ViewBaseSkin(viewWidth, HEIGHT), _steps(std::move(steps)) {}

void MailOperation::initilize() {
    const double width = viewWidth();
    addChild(engine::SkinAssets::s9("s9_commbg", width, HEIGHT));
    _all = mailCheck("img_mailCheak2", "img_mailCheak1");
    _all->setName("mailSelectAll");
    _all->setX(EDGE);
    _all->setY((HEIGHT - 50) / 2);
    addChild(_all);
    // The two green buttons share what is left. At a width of 720 that is (720 - 48 - 70 - 80 -
    // 32) / 2 = 245: delete spans 102 to 347, read 363 to 608, and close starts at 624, each 16
    // apart.
    const double buttonWidth = std::max(1.0, (width - 3 * EDGE - 70 - CLOSE_WIDTH - 2 * EDGE) / 2);
    _delete = std::make_shared<GreenButton>("", buttonWidth, BUTTON_HEIGHT);
    _delete->setIcon(engine::SkinAssets::image("img_mailDel"));
    _delete->setName("mailDeleteSelected");
    _delete->setX(EDGE + 70 + EDGE);
    _read = std::make_shared<GreenButton>("", buttonWidth, BUTTON_HEIGHT);
    _read->setIcon(engine::SkinAssets::image("img_mailRead"));
    _read->setName("mailReadSelected");
    _read->setX(_delete->x() + buttonWidth + EDGE);
    _close = std::make_shared<RedButton>("", CLOSE_WIDTH, BUTTON_HEIGHT);
    _close->setIcon(engine::SkinAssets::image("img_close"));
    _close->setName("mailCloseSelection");
    _close->setX(width - EDGE - CLOSE_WIDTH);
    // Delete and read share one cool-down flag; close is given neither flag nor cool-down here.
    for (const auto& sending : {_delete, _read}) {
        sending->setCoolDown(engine::JButton::LATE_COOL_DOWN);
        sending->setCdFlag(CdFlag::MAIL);
    }
    for (const auto& button : {std::static_pointer_cast<engine::JButton>(_delete),
                               std::static_pointer_cast<engine::JButton>(_read),
                               std::static_pointer_cast<engine::JButton>(_close)}) {
        // Sized again once its icon is in.
        button->setSize(button == _close ? CLOSE_WIDTH : buttonWidth, BUTTON_HEIGHT);
        button->setY((HEIGHT - BUTTON_HEIGHT) / 2);
        addChild(button);
    }
    // Each listener holds its own copy of its step, and an empty step makes the tap do nothing.
    auto on = [](const std::function<void()>& step) {
        return [step](rt::Event&) {
            if (step) step();
        };
    };
    _listeners.emplace_back(_all->addEventListener(rt::ControlEvents::TRIGGERED, on(_steps.selectAll)));
    _listeners.emplace_back(_delete->addEventListener(rt::PackButton::TRIGGERED, on(_steps.remove)));
    _listeners.emplace_back(_read->addEventListener(rt::PackButton::TRIGGERED, on(_steps.read)));
    _listeners.emplace_back(_close->addEventListener(rt::PackButton::TRIGGERED, on(_steps.close)));
    // The buttons were made with empty texts, so this gives them their first ones, with a count of
    // 0.
    setSelected(0, false);
}

// `all` is taken as given, not worked out from `count`. A count of 3 puts "(3)" before both words.
void MailOperation::setSelected(uint32_t count, bool all) {
    _count = count;
    if (_all) _all->setIsSelected(all);
    const std::string prefix = "(" + std::to_string(count) + ")";
    if (_delete) _delete->setText(prefix + TypeTexts::word("mail.delMail"));
    if (_read) _read->setText(prefix + TypeTexts::word("mail.hasReadMail"));
}

// False before the box is built and after dispose.
bool MailOperation::isAll() const {
    return _all && _all->isSelected();
}

// Clearing both the listeners and `_steps` matters, as each holds copies of the owner's functions.
void MailOperation::dispose() {
    _listeners.clear();
    _steps = {};
    _all.reset();
    _delete.reset();
    _read.reset();
    _close.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
