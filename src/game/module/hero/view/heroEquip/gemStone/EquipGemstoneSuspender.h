#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

class EquipGemstoneSuspenderIncrePage;
class EquipGemstoneSuspenderPage;
class Jline;
class TitleRed;

// The gem chooser over the inlay screen: the held gems by category, the
// chosen gem's attributes, and mount (disabled until a gem is tapped) and
// cancel. Mount sets the chosen gem into the piece's slot unless a gem of
// its family is already set there; either way the chooser closes.
// Parameters: "width", "height", "type" (the piece's id text), "index" (the slot 0 to 3).
class EquipGemstoneSuspender : public SuspendRender {
public:
    static constexpr const char* SUSPEND_ID = "EquipGemstoneSuspender";
    static constexpr const char* MOUNT_NAME = "gemMountButton";
    static constexpr const char* CANCEL_NAME = "gemCancelButton";
    static constexpr double BUTTON_WIDTH = 180, BUTTON_HEIGHT = 50, BOTTOM = 20, PREVIEW_HEIGHT = 100;

    EquipGemstoneSuspender();

    void showRender(const std::any& data) override;
    void onMount();

    const std::shared_ptr<EquipGemstoneSuspenderPage>& page() const { return _page; }
    const std::shared_ptr<EquipGemstoneSuspenderIncrePage>& preview() const { return _preview; }
    const std::shared_ptr<engine::JButton>& mountButton() const { return _mount; }
    std::optional<uint32_t> chosenGem() const { return _gemType; }

    void dispose() override;

private:
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<Jline> _line;
    std::shared_ptr<EquipGemstoneSuspenderPage> _page;
    std::shared_ptr<EquipGemstoneSuspenderIncrePage> _preview;
    std::shared_ptr<engine::JButton> _mount;
    std::shared_ptr<engine::JButton> _cancel;
    std::vector<rt::ScopedListener> _listeners;
    std::string _pieceId;
    uint32_t _slot = 0;
    std::optional<uint32_t> _gemType;
};

}  // namespace game
