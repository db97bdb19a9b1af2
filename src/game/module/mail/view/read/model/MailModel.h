#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/module/mail/view/read/model/MailBlockData.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JOpenList;
}

namespace game {

// A block of the mail reader's page, built once for its width, filled from
// one data object (or none). It fills itself on its first `update` only,
// unless the kind says otherwise; its height is the extent of everything in
// it, with an undrawn frame that gives it a 10 bottom margin.
class MailModel : public engine::ViewBaseSkin {
public:
    static constexpr const char* LEFT = "left";
    static constexpr const char* MID = "mid";
    static constexpr const char* RIGHT = "right";
    static constexpr double MARGIN = 10;
    // Fired when the block's height changed after its filling: a list of it
    // measured rows coming into view otherwise than it reckoned them.
    static constexpr const char* RESIZE = "resize";

    explicit MailModel(double viewWidth, std::string dir = MID);

    void update(const MailBlockData* data = nullptr);
    const std::string& dir() const { return _dir; }
    void setDir(std::string value) { _dir = std::move(value); }
    bool isAutoSize() const { return _isAutoSize; }
    bool isFilled() const { return _filled; }
    const std::shared_ptr<rt::Scale9Image>& frame() const { return _bg; }

protected:
    void initilize() override;
    // The kind's filling; the base step alone here.
    virtual void fill(const MailBlockData* data);
    // Kinds that fill themselves on every `update`.
    virtual bool refills() const { return false; }
    // The base step, once: the frame reaches the current height (+ the
    // margin when automatic) or the preset height.
    void autoHeight();
    // A list of the block that follows the page's view: when rows coming into
    // view change its height, the frame follows and the block says so.
    void followList(const std::shared_ptr<engine::JOpenList>& list);
    // Before the lists followed are replaced.
    void unfollowLists() { _listListeners.clear(); }

    bool _isAutoSize = true;
    double _presetHeight = 0;

private:
    // The current extent, with the bottom margin when automatic, or the preset height.
    double fittedHeight() const;

    std::string _dir;
    std::shared_ptr<rt::Scale9Image> _bg;
    bool _filled = false;
    bool _sized = false;
    std::vector<rt::ScopedListener> _listListeners;
};

}  // namespace game
