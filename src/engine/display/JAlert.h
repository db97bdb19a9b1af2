#pragma once

#include <any>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/AlertBtnData.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/IAlertRender.h"
#include "engine/display/JAlertCloseEvent.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {

// The modal dialogs: the static manager of the open dialogs and the class of
// one dialog, a stage-sized 50 % black backdrop that takes every touch with a
// content render centred on it.
//
// A standard dialog (`show`: title, message, buttons chosen by flag bits,
// close button) replaces the open standard dialog; dialogs with a custom
// render (`showRender`) or with display contents stack, each with its own
// backdrop. Buttons stand left to right in ascending flag value. A dialog
// goes on the top alert layer (`root` yes: login, platform, update and error
// dialogs) or on the layer of ordinary dialogs (`registerWarn`; the top layer
// while none is registered).
//
// A dialog ended by its render calls its close handler (while still open)
// and then disposes itself; a dialog ended from outside (`dispose`, `close`,
// `closeAll`, `closeAllDefault`) calls no handler.
class JAlert : public rt::Sprite {
public:
    using CloseHandler = std::function<void(const JAlertCloseEvent&)>;
    using RenderFactory = std::function<std::shared_ptr<IAlertRender>()>;
    using DefaultRenderFactory = std::function<std::shared_ptr<DefaultAlertRender>()>;

    // Button flags, set with their registrations at start-up (0 until then).
    static inline uint32_t CANNEL = 0;
    static inline uint32_t OK = 0;
    static inline uint32_t YES = 0;
    static inline uint32_t NO = 0;

    // Makes the render of every standard dialog.
    static inline DefaultRenderFactory defaultAlertRenderFactory = [] {
        return std::make_shared<DefaultAlertRender>();
    };

    static void initilize(std::shared_ptr<rt::DisplayObjectContainer> root, double stageWidth,
                          double stageHeight, AlertBgFactory bgClass, AlertCloseButtonFactory closeBtnClass);
    static void registerWarn(std::shared_ptr<rt::DisplayObjectContainer> warn);
    // Throws "btnFlagsDic is null" before `initilize`.
    static void registerBtnFlag(uint32_t flag, const std::string& label, AlertButtonFactory btnClass);

    static std::shared_ptr<JAlert> show(const std::string& title = " ", const std::string& content = " ",
                                        uint32_t btnFlags = 0, std::any params = {},
                                        CloseHandler closeHandler = {},
                                        rt::DisplayObjectPtr displayContents = nullptr, bool root = false,
                                        bool isCloseAllDefault = true);
    // A new render from the factory for each dialog; `renderParams` goes to its `showRender`.
    static std::shared_ptr<JAlert> showRender(const RenderFactory& render, std::any renderParams = {},
                                              std::any params = {}, CloseHandler closeHandler = {},
                                              bool root = false);
    template <typename T>
    static std::shared_ptr<JAlert> showRender(std::any renderParams = {}, std::any params = {},
                                              CloseHandler closeHandler = {}, bool root = false) {
        return showRender([] { return std::make_shared<T>(); }, std::move(renderParams), std::move(params),
                          std::move(closeHandler), root);
    }

    // The oldest open dialog whose render has the id, or null.
    static std::shared_ptr<JAlert> getAlertById(const std::string& renderId);
    // For each id, disposes the oldest open dialog of that id.
    static void close(std::initializer_list<std::string> renderIds);
    static void close(const std::vector<std::string>& renderIds);
    // Newest first.
    static void closeAll();
    static void closeAllDefault();
    static bool hasOne() { return !items.empty(); }
    static const std::vector<std::shared_ptr<JAlert>>& openAlerts() { return items; }
    static double stageWidth() { return _stageWidth; }
    static double stageHeight() { return _stageHeight; }
    // The scale a dialog of that size is shown at on the current stage.
    static double fittingScale(double width, double height);

    static void resetForTests();

    // Use `show` or `showRender`; a dialog is made with its backdrop.
    JAlert();
    ~JAlert() override;

    const std::shared_ptr<IAlertRender>& itemRender() const { return _itemRender; }
    // The render must be a display container; throws std::invalid_argument otherwise.
    void setItemRender(std::shared_ptr<IAlertRender> render);
    void setCloseFun(CloseHandler handler) { _closeFun = std::move(handler); }
    bool isDefault() const { return _isDefault; }
    void setIsDefault(bool value) { _isDefault = value; }
    const std::shared_ptr<rt::Quad>& backGround() const { return _backGround; }

    // Centres the render once and puts the dialog on top of its layer.
    // Throws "JAlert itemRender is null" without a render.
    void initRender(bool root = false);
    // Relabels the first button of that flag (and changes its class when one
    // is given); the row is made anew and laid out. Only for standard renders:
    // throws "_itemRender is not DefaultAlertRender" otherwise.
    void replaceBtnLabel(uint32_t flag, const std::string& label, AlertButtonFactory btnClass = {});

    void dispose() override;

private:
    static double keptOnStage(double at, double from, double to, double size);
    static void requireSetUp();
    void onRenderClose(const rt::Event& event);

    static inline std::shared_ptr<rt::DisplayObjectContainer> root;
    static inline std::shared_ptr<rt::DisplayObjectContainer> warn;
    static inline double _stageWidth = NAN;
    static inline double _stageHeight = NAN;
    static inline AlertBgFactory bgClass;
    static inline AlertCloseButtonFactory closeBtnClass;
    static inline std::unique_ptr<std::map<uint32_t, AlertBtnData>> btnFlagsDic;
    static inline std::vector<std::shared_ptr<JAlert>> items;

    std::shared_ptr<rt::Quad> _backGround;
    std::shared_ptr<IAlertRender> _itemRender;
    rt::DisplayObjectPtr _renderView;
    rt::ScopedListener _renderListener;
    CloseHandler _closeFun;
    bool _isDefault = false;
};

}  // namespace engine
