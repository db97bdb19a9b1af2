/*
 * Turns the page's evaluations and the running flag set by the mediator into the controls of the
 * research panel. A single show type decides which buttons, texts, price and time bar are visible
 * and where they stand, and the running flag overrides the type an evaluation brings. The price
 * joins the gold for time, set from outside, with the gold for missing resources taken from
 * evaluations. The tutorial can arm a step on the study button, which ends with finishNoob.
 */
#include "game/module/academy/view/AcademyUplevSkin.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/button/HelpButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/view/AcademyUplevPage.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double PICTURE_SCALE = 0.6;

}  // namespace

AcademyUplevSkin::AcademyUplevSkin() : UplevSkin("spr_MainBase") {
    showBg = true;
}

void AcademyUplevSkin::initialize() {
    UplevSkin::initialize();
    progressShow(false);
    if (btn_help) btn_help->setVisible(false);
    makeCostParts();
    // The page calls back through a plain this, so dispose() has to dispose the page, which clears
    // the callback, before the skin goes.
    _page = std::make_shared<AcademyUplevPage>(
        pageWidth(), pageHeight(),
        [this](const AcademyUplevLogic::Evaluation& evaluation) { okCallBack(evaluation); });
    addPage(_page);
    placeNormalButtons();
    // Registered after the buttons are placed, since startStep points at upBtn. The manager gets a
    // plain pointer, which dispose() takes back.
    NoobManager::getInstance().add(this);
}

void AcademyUplevSkin::setPicture(const std::string& url) {
    if (build) build->setVisible(false);
    // Created once; a later url reuses the image together with its completion handler.
    if (!_image) {
        _image = std::make_shared<engine::JImage>();
        _image->setTouchable(false);
        // A picture that arrives after the panel closed finds nothing to place.
        _image->setCompleteFun([image = std::weak_ptr<engine::JImage>(_image),
                                gauge = std::weak_ptr<engine::LabelGauge>(_progressBar)] {
            auto shown = image.lock();
            auto under = gauge.lock();
            if (!shown || !under) return;
            shown->setScaleX(PICTURE_SCALE);
            shown->setScaleY(PICTURE_SCALE);
            // Centred on the gauge after scaling: a gauge at x 100, 300 wide, puts a picture 180
            // wide at 100 + 60 = 160.
            shown->setX(under->x() + (under->width() - shown->width()) / 2);
            // The picture stands on the gauge but not above BAND_TOP; a taller one starts at
            // BAND_TOP and reaches down over the gauge.
            shown->setY(std::max(BAND_TOP, under->y() - shown->height()));
        });
        mShow->addChild(_image);
    }
    if (engine::Pools::resource) _image->setUrl(url);
}

void AcademyUplevSkin::setStaticVo(const std::shared_ptr<const TechTreeUplevCfgVo>& row) {
    _staticVo = row;
    if (_page) _page->setStaticVo(row);
}

void AcademyUplevSkin::setBuildnowspend(std::optional<uint64_t> value) {
    _timeGold = value;
    showPrice();
}

void AcademyUplevSkin::setIsThisUpData(bool value) {
    _isThisUpData = value;
    // Clearing the flag changes no control at once; the next evaluation brings the show type back.
    if (!value || !mShow) return;
    changShowType(AcademyUplevLogic::SHOW_RUNNING);
    // An earlier evaluation may have disabled the buttons, and the next can be a second away, so
    // they are enabled here.
    upBtn->setEnabled(true);
    dispBtn->setEnabled(true);
}

void AcademyUplevSkin::okCallBack(const AcademyUplevLogic::Evaluation& evaluation) {
    if (!mShow) return;
    _isConOk = evaluation.conditionsMet;
    const uint32_t type = _isThisUpData ? AcademyUplevLogic::SHOW_RUNNING : evaluation.showType;
    // Texts and places are redone only when the type changes, while the enabling below follows
    // each evaluation.
    if (type != _showType) changShowType(type);
    // While the research runs both buttons stay enabled whatever the conditions say, since they
    // then speed up and cancel. Otherwise studying at once needs only the conditions, timed study
    // the full show type.
    upBtn->setEnabled(type == AcademyUplevLogic::SHOW_ALL || type == AcademyUplevLogic::SHOW_RUNNING);
    dispBtn->setEnabled(type == AcademyUplevLogic::SHOW_RUNNING || evaluation.conditionsMet);
    // Compares optionals, so a change between a price and no price is drawn too.
    if (evaluation.resourceGold != _resourceGold) {
        _resourceGold = evaluation.resourceGold;
        showPrice();
    }
}

void AcademyUplevSkin::changShowType(uint32_t type) {
    if (!mShow) return;
    _showType = type;
    const bool running = type == AcademyUplevLogic::SHOW_RUNNING;
    progressShow(running);
    const bool times = type == AcademyUplevLogic::SHOW_ALL;
    _oldTimeText->setVisible(times);
    _nowTimeText->setVisible(times);
    _conditionNoDes->setVisible(type == AcademyUplevLogic::SHOW_CONDITION_NO);
    _conditonYesDes->setVisible(type == AcademyUplevLogic::SHOW_INSTANT_ONLY);
    upBtn->setVisible(times || running);
    dispBtn->setVisible(type != AcademyUplevLogic::SHOW_CONDITION_NO);
    _price->setVisible(!running);
    // The study button's text is not touched here while running: the mediator writes the speed-up
    // kind on it from the time bar's frames.
    if (running) {
        dispBtn->setText(TypeTexts::word("cannel"));
    } else {
        dispBtn->setText(TypeTexts::word("studyTechImmediately") + "\n ");
        upBtn->setText(TypeTexts::word("studyTech"));
    }
    if (type == AcademyUplevLogic::SHOW_INSTANT_ONLY) {
        placeInstantOnly();
    } else if (running) {
        dispBtn->setSize(_buttonWidth, btnHeight());
        ButtonLabelFit::fit(*dispBtn);
        dispBtn->setX(columnX() + BUTTON_EDGE);
        progressShow(true);
    } else {
        placeNormalButtons();
    }
}

bool AcademyUplevSkin::startStep(const std::string& style) {
    if (!upBtn || !upBtn->visible()) return false;
    // Off the stage there is no rectangle to point at; the step is armed all the same and true is
    // returned.
    if (upBtn->stage()) NoobView::showArrowRect(upBtn->getBounds(upBtn->stage()), style);
    _noobArmed = true;
    return true;
}

void AcademyUplevSkin::finishNoob() {
    if (!_noobArmed) return;
    // Cleared before the manager is told, so a repeated call cannot finish the step twice.
    _noobArmed = false;
    NoobManager::getInstance().finishStep("step_206");
}

void AcademyUplevSkin::dispose() {
    NoobManager::getInstance().remove(this);
    if (_page) _page->dispose();
    _page.reset();
    _image.reset();
    UplevSkin::dispose();
}

}  // namespace game
