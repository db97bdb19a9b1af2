#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Check;
}

namespace game {

class GreenButton;
class RedButton;

// The selection bar over the bottom of the mail list: select-all, delete,
// mark read and close. It shows how many mails the two buttons act on.
class MailOperation : public engine::ViewBaseSkin {
public:
    static constexpr double HEIGHT = 90;

    struct Steps {
        std::function<void()> selectAll, remove, read, close;
    };

    MailOperation(double viewWidth, Steps steps);

    void setType(uint32_t type) { _type = type; }
    uint32_t type() const { return _type; }
    // Stores the count, ticks or clears the select-all box without acting, writes the labels.
    void setSelected(uint32_t count, bool all);
    uint32_t count() const { return _count; }
    bool isAll() const;

    const std::shared_ptr<rt::Check>& allBox() const { return _all; }
    const std::shared_ptr<GreenButton>& deleteButton() const { return _delete; }
    const std::shared_ptr<GreenButton>& readButton() const { return _read; }
    const std::shared_ptr<RedButton>& closeButton() const { return _close; }

    void dispose() override;

protected:
    void initilize() override;

private:
    Steps _steps;
    uint32_t _type = 1;
    uint32_t _count = 0;
    std::shared_ptr<rt::Check> _all;
    std::shared_ptr<GreenButton> _delete, _read;
    std::shared_ptr<RedButton> _close;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
