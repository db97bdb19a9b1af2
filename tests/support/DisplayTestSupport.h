#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/render/RenderSupport.h"

namespace testsupport {

// A RenderSupport that keeps every call, so tests can check geometry and
// colours without pixels.
class RecordingRenderSupport : public rt::RenderSupport {
public:
    struct Call {
        enum Kind { Draw, PushClip, PopClip } kind = Draw;
        const rt::Texture* texture = nullptr;
        std::vector<rt::RenderVertex> vertices;
        std::vector<int> indices;
        rt::Rectangle clip;
    };

    void drawTriangles(const rt::Texture* texture, std::span<const rt::RenderVertex> vertices,
                       std::span<const int> indices) override;
    void pushClipRect(const rt::Rectangle& globalRect) override;
    void popClipRect() override;

    const std::vector<Call>& calls() const { return _calls; }
    // Only the draw calls, in order.
    std::vector<const Call*> draws() const;
    void clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

// Renders `object` as the root of a frame (identity transform, alpha 1).
RecordingRenderSupport renderToRecording(rt::DisplayObject& object);

// Names of the objects in a list, for readable expectations.
std::string namesOf(const std::vector<rt::DisplayObject*>& objects);

}  // namespace testsupport
