#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Image;
}

namespace engine {
class JIcon;
}

namespace game {

class GeneralLevUpInfoUint;
class NumbClip;

// The congratulations on passing a chapter (opened with {"checkPointId": its
// last stage}): the chapter's picture with its number, and beside it, past
// an arrow, the next chapter's; or, after the last chapter of the type, the
// one picture centred and the campaign's completion texts.
class MapCheckPointPassAlertRender : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "MapCheckPointPassAlertRender";
    static constexpr double WIDTH = 628, HEIGHT = 530;

    MapCheckPointPassAlertRender();

    void showRender(const std::any& data) override;

    const std::shared_ptr<GeneralLevUpInfoUint>& band() const { return _band; }
    const std::shared_ptr<engine::JIcon>& firstIcon() const { return _icon1; }
    const std::shared_ptr<engine::JIcon>& secondIcon() const { return _icon2; }
    const std::shared_ptr<NumbClip>& firstNumber() const { return _numb1; }
    const std::shared_ptr<NumbClip>& secondNumber() const { return _numb2; }
    const std::shared_ptr<rt::Image>& arrow() const { return _arrow; }
    bool hasNext() const { return _hasNext; }

    void dispose() override;

private:
    void place();

    bool _hasNext = false;
    std::shared_ptr<GeneralLevUpInfoUint> _band;
    std::shared_ptr<engine::JIcon> _icon1, _icon2;
    std::shared_ptr<NumbClip> _numb1, _numb2;
    std::shared_ptr<rt::Image> _arrow;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
