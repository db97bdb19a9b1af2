#pragma once

#include "engine/loading/LoaderCore.h"

namespace engine {

// Decodes a picture (PNG, JPEG or GIF, known by its bytes whatever the
// extension); the content is the decoded bitmap.
class ImageLoader : public LoaderCore {
public:
    void initilize(const std::string& url, const rt::Value& vars = {}) override;
    // Option "smoothing", stored.
    bool smoothing() const { return _smoothing; }

protected:
    void loadBytes(std::vector<uint8_t> bytes) override;

private:
    bool _smoothing = false;
};

}  // namespace engine
