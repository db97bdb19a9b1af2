/*
 * Builds the prisoner panel in initialize, measuring from both ends: name and owner from the top,
 * buttons and the two timed bars from the bottom, with the fence in what remains. The fence loads
 * its pictures on its own time and reports a size by "change", upon which placeFence scales and
 * places it again. The texts, the bars' times and the button actions are not filled in here.
 */
#include "game/module/prison/view/HeronPrisonSkin.h"

#include <algorithm>

#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/prison/view/HeroFencePage.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double MARGIN = 20;
constexpr double LINE_HEIGHT = 32;
constexpr double TOP_HEIGHT = 90;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;

// A left-aligned, untouchable text line, empty until its owner sets the text.
std::shared_ptr<engine::JTextField> line(double width, double fontSize) {
    auto text = std::make_shared<engine::JTextField>(width, LINE_HEIGHT, "", TEXT_COLOUR);
    text->setFontSize(fontSize);
    text->setHAlign(rt::HAlign::Left);
    text->setTouchable(false);
    return text;
}

}  // namespace

HeronPrisonSkin::HeronPrisonSkin() = default;

HeronPrisonSkin::~HeronPrisonSkin() = default;

void HeronPrisonSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(TypeTexts::word("prison.prison"));
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    const double inner = width - 2 * MARGIN;
    _top = engine::SkinAssets::image("img_heroFenceTop");
    // The top bar is optional, as the skin may not supply its picture.
    if (_top) {
        _top->setWidth(width);
        _top->setHeight(TOP_HEIGHT);
        _top->setTouchable(false);
    }
    _name = line(inner, 24);
    _name->setX(MARGIN);
    _name->setY(12);
    _owner = line(inner, 20);
    _owner->setX(MARGIN);
    _owner->setY(12 + LINE_HEIGHT);

    // From the bottom: the buttons, then the execution and the release bars.
    const double buttonY = height - MARGIN - BUTTON_HEIGHT;
    // Three buttons leave four equal gaps: buttons of 180 on a width of 640 would give (640 - 540)
    // / 4 = 25. On a narrower panel the gap stops at 0 and the buttons touch.
    const double gap = std::max(0.0, (width - 3 * BUTTON_WIDTH) / 4);
    _mailBtn = std::make_shared<GreenButton>(TypeTexts::word("prison.HeronPrisonSkin.buttondes1"),
                                             BUTTON_WIDTH, BUTTON_HEIGHT);
    _mailBtn->setName("prisonerMailButton");
    _releaseBtn = std::make_shared<GreenButton>(TypeTexts::word("prison.HeronPrisonSkin.buttondes2"),
                                                BUTTON_WIDTH, BUTTON_HEIGHT);
    _releaseBtn->setName("prisonerReleaseButton");
    _executeBtn = std::make_shared<RedButton>(TypeTexts::word("prison.HeronPrisonSkin.buttondes3"),
                                              BUTTON_WIDTH, BUTTON_HEIGHT);
    _executeBtn->setName("prisonerExecuteButton");
    // Execution starts disabled; whoever fills the panel has to enable it.
    _executeBtn->setEnabled(false);
    double x = gap;
    for (const auto& button : {_mailBtn, _releaseBtn, _executeBtn}) {
        button->setX(x);
        button->setY(buttonY);
        x += BUTTON_WIDTH + gap;
    }

    // One block is a caption line, its bar and 8 px of space. With a bar of 30 that is 70, so
    // buttons at 800 put the execution block at 800 - 20 - 70 = 710 and the release block at 640.
    const double barBlock = LINE_HEIGHT + BAR_HEIGHT + 8;
    const double executeY = buttonY - MARGIN - barBlock;
    const double releaseY = executeY - barBlock;
    _releaseCaption = line(inner, 20);
    _releaseCaption->setText(TypeTexts::word("prison.HeronPrisonSkin.timedes1"));
    _releaseCaption->setX(MARGIN);
    _releaseCaption->setY(releaseY);
    _releaseBar = std::make_shared<ProgressTime>(inner, BAR_HEIGHT);
    _releaseBar->progressBar()->setFillSkin(engine::SkinAssets::s9("s9_blueprogress"));
    _releaseBar->setX(MARGIN);
    _releaseBar->setY(releaseY + LINE_HEIGHT);
    _executeCaption = line(inner, 20);
    _executeCaption->setText(TypeTexts::word("prison.HeronPrisonSkin.timedes2"));
    _executeCaption->setX(MARGIN);
    _executeCaption->setY(executeY);
    _executeBar = std::make_shared<ProgressTime>(inner, BAR_HEIGHT);
    _executeBar->progressBar()->setFillSkin(engine::SkinAssets::s9("s9_redprogress"));
    _executeBar->setX(MARGIN);
    _executeBar->setY(executeY + LINE_HEIGHT);

    // The fence ends 8 px above the release caption. The lower limit keeps the room positive on a
    // very short panel, so the scale never turns negative.
    _fenceBottom = std::max(TOP_HEIGHT, releaseY - 8);
    _fence = std::make_shared<HeroFencePage>();
    // The callback holds a bare this, so the listener must be dropped no later than the panel.
    _fenceListener = _fence->addEventListener(HeroFencePage::CHANGE, [this](rt::Event&) { placeFence(); });
    // The order of adding is the drawing order: the fence lies at the back, the top bar covers its
    // head, and texts, bars and buttons stay in front.
    _container->addChild(_fence);
    if (_top) _container->addChild(_top);
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_name), rt::DisplayObjectPtr(_owner), rt::DisplayObjectPtr(_releaseCaption),
          rt::DisplayObjectPtr(_releaseBar), rt::DisplayObjectPtr(_executeCaption),
          rt::DisplayObjectPtr(_executeBar), rt::DisplayObjectPtr(_mailBtn),
          rt::DisplayObjectPtr(_releaseBtn), rt::DisplayObjectPtr(_executeBtn)})
        _container->addChild(part);
    // Covers a fence that was laid out before the listener was attached; an unloaded one has size
    // 0 and is placed again on "change".
    placeFence();
}

void HeronPrisonSkin::placeFence() {
    if (!_fence) return;
    // At the bottom centre above the bars, its top behind the top bar; a
    // fence taller than the content is scaled down so as not to leave it.
    const double room = _fenceBottom;
    const double w = _fence->pageWidth(), h = _fence->pageHeight();
    // With room 600 a fence of 500 by 800 gets 600 / 800 = 0.75 and is drawn 375 by 600, its top
    // at 0. A smaller fence is not enlarged, and a height of 0 keeps the scale at 1.
    const double scale = h > room && h > 0 ? room / h : 1;
    _fence->setScaleX(scale);
    _fence->setScaleY(scale);
    _fence->setX((double(containerViewWidth()) - w * scale) / 2);
    _fence->setY(_fenceBottom - h * scale);
}

void HeronPrisonSkin::dispose() {
    // Dropped first, so that a picture arriving during the teardown no longer calls placeFence.
    _fenceListener.reset();
    // The null checks allow disposal before initialize has built the parts.
    for (const auto& bar : {_releaseBar, _executeBar})
        if (bar) bar->dispose();
    if (_fence) _fence->dispose();
    PanelBaseSkin::dispose();
}

}  // namespace game
