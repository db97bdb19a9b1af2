#pragma once

#include <memory>
#include <string>

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace engine {

// The widgets' pieces from the UI packs (`Pools::swfAssetsManager`) by name.
// A piece the packs lack is a fault of the pack: it throws std::runtime_error
// naming the piece.
class SkinAssets {
public:
    static std::shared_ptr<rt::Image> image(const std::string& name);
    // A size of 0 on a side keeps the piece's own size there.
    static std::shared_ptr<rt::Scale9Image> s9(const std::string& name, double width = 0, double height = 0);
};

}  // namespace engine
