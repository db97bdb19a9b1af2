#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JUnit.h"

namespace engine {

// A cell that shows an image loaded by address centred on its skin. When the
// picture has arrived it lays itself out, calls `completeFun` and fires
// "complete".
class JIcon : public JUnit {
public:
    static constexpr const char* COMPLETE = "complete";

    using JUnit::JUnit;
    ~JIcon() override;

    const std::shared_ptr<JImage>& icon() const { return _icon; }
    void setCompleteFun(std::function<void()> fun) { _completeFun = std::move(fun); }

    // The address of the picture; "" without an image.
    std::string url() const;
    virtual void setUrl(const std::string& value);

    // Puts the skin back on display, the image above it, centred on the skin,
    // then the select and disabled skins on top (each only when shown).
    void dolayout() override;
    // Gives the image's address back and empties it.
    void clear() override;
    // Scales the image on both axes to the skin's width.
    virtual void setIconScale();
    virtual void setIconSize(double width, double height);
    virtual void moveIcon(double dx, double dy);

    void dispose() override;

protected:
    void initilize() override;
    virtual void onIconComplete();

    std::shared_ptr<JImage> _icon;
    std::function<void()> _completeFun;

private:
    rt::ScopedListener _completeListener;
};

}  // namespace engine
