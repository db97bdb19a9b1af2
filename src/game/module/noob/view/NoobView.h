#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/BaseSprite.h"
#include "runtime/control/HeldTouches.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"

namespace rt {
class DisplayObjectContainer;
class Image;
class Quad;
class Sprite;
class TextField;
class Tween;
}  // namespace rt

namespace engine {
class JImage;
}

namespace game {

class NoobRect;

// The tutorial's dialog (a guide's portrait beside a text box, over a
// dimmed screen, dismissed by a tap), the highlight of one control (the
// screen darkened but for a hole over it, with a bobbing arrow) and the
// transparent mask that blocks all input; all on the tutorial layer, the
// topmost of the game layer, through statics over one instance made on
// first use that lives for the process.
class NoobView : public engine::BaseSprite, public rt::HeldTouches {
public:
    static constexpr const char* NAME = "noobView";
    static constexpr double VIEW_WIDTH = 600;
    static constexpr double VIEW_HEIGHT = 260;
    // What the dialog keeps from the stage's side edges.
    static constexpr double EDGE_MARGIN = 5;
    static constexpr const char* DEFAULT_GUIDE = "noobGuide/0.img";
    static constexpr double DIM_ALPHA = 0.6;

    // The tutorial layer of the game layer.
    static void initLay(std::shared_ptr<rt::DisplayObjectContainer> layer) { _layer = std::move(layer); }
    static const std::shared_ptr<rt::DisplayObjectContainer>& layer() { return _layer; }

    // Opens the dialog with `words` over the dimmed screen; the default guide
    // on the left for an empty `portrait`, that picture on the right
    // otherwise. Its tap (once it has opened) closes it and calls `callback`,
    // or without one finishes the step named by `noobId`. False, and
    // nothing shown, for empty words or before `initLay`.
    static bool show(const std::string& words, const std::string& portrait = "",
                     std::function<void()> callback = {});
    // Closes the dialog and its dimming (or the input mask), forgetting the callback.
    static void hide();
    // Darkens the stage but for `frame` (stage coordinates): a diamond hole
    // without a style, a rectangular one with any style; then points the
    // arrow at it. False without a frame or a layer.
    static bool showArrowRect(const std::optional<rt::Rectangle>& frame,
                              const std::optional<std::string>& style = std::nullopt);
    // Places the arrow at `frame` by `style` ("8" below it pointing up, "6"
    // turned a quarter, any other above it pointing down) when one is given;
    // in any case (re)starts its bobbing.
    static void showArrow(const std::optional<rt::Rectangle>& frame,
                          const std::optional<std::string>& style = std::nullopt);
    static void hideArrowRect();
    // The highlight and the dialog; nothing before `initLay`.
    static void hideAll();
    // The transparent input blocker over the whole stage, on or off.
    static void showMask(bool on);
    static bool maskShown();
    // The step a tap on the dialog finishes.
    static void setNoobId(const std::string& value);
    static const std::string& noobId();
    // As a tap on the dialog.
    static void autoDoStep();

    // For views and tests: the instance, null before its first use.
    static const std::shared_ptr<NoobView>& current() { return _instance; }
    static void resetForTests();

    NoobView();
    ~NoobView() override;

    bool dialogShown() const;
    // The dialog has finished opening and takes its tap.
    bool tappable() const { return _tappable; }
    // While its entrance runs, a touch on the dialog or its dimming does nothing, on purpose.
    std::string touchesHeld() const override;
    // Why a touch on the mask reaches nothing beneath: the dialog's entrance, the open dialog
    // (which takes it), or the input blocker.
    static std::string maskTouchesHeld();
    bool mirrored() const { return _mirrored; }
    bool highlightShown() const;
    const std::shared_ptr<engine::JImage>& portrait() const { return _portrait; }
    const std::shared_ptr<rt::Sprite>& textBox() const { return _textBox; }
    const std::shared_ptr<rt::TextField>& text() const { return _text; }
    const std::shared_ptr<rt::Image>& nextArrow() const { return _nextArrow; }
    const std::shared_ptr<rt::Image>& arrow() const { return _arrow; }
    const std::shared_ptr<NoobRect>& rect() const { return _rect; }

private:
    static NoobView& instance();
    // The mask at the current stage size.
    static const std::shared_ptr<rt::Quad>& mask();

    void place(bool mirrored);
    void startOpening();
    void opened();
    void onDialogTouch(rt::Event& event);
    void tap();
    void stopDialog();
    void placeArrow(const rt::Rectangle& frame, const std::optional<std::string>& style);
    void bobArrow();
    void stopArrow();

    static inline std::shared_ptr<rt::DisplayObjectContainer> _layer;
    static inline std::shared_ptr<rt::Quad> _mask;
    static inline std::shared_ptr<NoobView> _instance;
    static inline std::string _noobId;

    std::shared_ptr<engine::JImage> _portrait;
    std::shared_ptr<rt::Sprite> _textBox;
    std::shared_ptr<rt::Image> _textBg;
    std::shared_ptr<rt::TextField> _text;
    std::shared_ptr<rt::Image> _nextArrow;
    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<NoobRect> _rect;

    std::function<void()> _callback;
    bool _mirrored = false;
    bool _opening = false;
    bool _tappable = false;
    // The portrait's load has ended (loaded or failed) for its current address.
    bool _portraitReady = false;
    double _portraitY = 0;
    double _nextArrowY = 0;
    double _arrowY = 0;
    std::shared_ptr<rt::Tween> _riseTween, _fadeTween, _nextArrowTween, _arrowTween;
    rt::ScopedListener _touchListener, _maskTouchListener;
};

}  // namespace game
