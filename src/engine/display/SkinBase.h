#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace engine {

// A view built from the UI pack's sprite layout named by the skin's base name
// followed by the aspect code of the screen (`GameConfig::WIDTH_HEIGHT_RATIO`).
// There is no fallback to another code: a missing layout is an error.
//
// Derived skins declare their public fields of the pack's display kinds with
// `bindField` in their constructors; the base's `initialize` then sets each to
// the direct child of the layout with the field's name (or null). Make skins
// with `create`, which runs the most derived `initialize` once, after
// construction.
class SkinBase {
public:
    explicit SkinBase(const std::string& baseName);
    virtual ~SkinBase();
    SkinBase(const SkinBase&) = delete;
    SkinBase& operator=(const SkinBase&) = delete;

    template <typename T, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<SkinBase, T>);
        auto skin = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<SkinBase&>(*skin).runInitialize();
        return skin;
    }

    // The text of the error for a layout missing at an aspect code.
    static std::string missingLayoutMessage(const std::string& aspectCode);

    // The built layout; this is what goes on a layer. Null once disposed.
    const std::shared_ptr<rt::Sprite>& show() const { return mShow; }

    // Takes the layout off its parent and releases it with all its children.
    virtual void dispose();

protected:
    // Binds the declared fields; overrides run this first.
    virtual void initialize();

    // Declares `field` as bound to the layout child called `name`. Only the
    // pack's display kinds can be bound.
    template <typename T>
    void bindField(const std::string& name, std::shared_ptr<T>& field) {
        static_assert(std::is_same_v<T, rt::Sprite> || std::is_same_v<T, rt::Image> ||
                          std::is_same_v<T, rt::Scale9Image> || std::is_same_v<T, rt::PackButton> ||
                          std::is_same_v<T, rt::MovieClip> || std::is_same_v<T, rt::Shape>,
                      "only the asset pack's display kinds are bound");
        _boundFields.emplace_back(name, [&field](const rt::DisplayObjectPtr& child) {
            field = std::dynamic_pointer_cast<T>(child);
        });
    }

    std::shared_ptr<rt::Sprite> mShow;

private:
    void runInitialize();

    std::vector<std::pair<std::string, std::function<void(const rt::DisplayObjectPtr&)>>> _boundFields;
    bool _initialized = false;
};

}  // namespace engine
