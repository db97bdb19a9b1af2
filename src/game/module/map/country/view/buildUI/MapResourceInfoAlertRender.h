#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class TitleRed;

// How resource points work: a title, a separator and a message, closed by its button.
class MapResourceInfoAlertRender : public AlertRender {
public:
    static constexpr double WIDTH = 540;
    static constexpr double HEIGHT = 780;

    MapResourceInfoAlertRender();
    ~MapResourceInfoAlertRender() override;

    void dispose() override;
    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<engine::JTextField>& message() const { return _message; }

protected:
    MapResourceInfoAlertRender(const std::string& id, const std::string& titleKey,
                               const std::string& messageKey);

private:
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JTextField> _message;
    rt::ScopedListener _closeListener;
};

// How gold points work.
class MapGoldInfoAlertRender : public MapResourceInfoAlertRender {
public:
    MapGoldInfoAlertRender();
};

// How holy lands work.
class MapHolyLandInfoAlertRender : public MapResourceInfoAlertRender {
public:
    MapHolyLandInfoAlertRender();
};

}  // namespace game
