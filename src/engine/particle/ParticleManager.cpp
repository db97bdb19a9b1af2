/*
 * Paints the pictures that effects draw with and lends out effect holders from a pool. Setup
 * renders four cells into one texture, registers each cell as a named atlas region and then fills
 * the pool. A borrowed holder gets its effect loaded by name; on return it is emptied before the
 * pool takes it back, so a caller must stop using a holder once it has handed it in.
 */
#include "engine/particle/ParticleManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Pools.h"
#include "engine/particle/ParticleBasePool.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/render/TextureAtlas.h"

namespace engine {
namespace {

constexpr int SIDE = 32;

// White pixels whose alpha is `coverage` (0..1) of each point of a 32 x 32 cell.
template <typename Coverage>
void paintCell(rt::PixelData& pixels, int cell, Coverage coverage) {
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            // Pixel centres are mapped to -1..1 across the cell: x = 0 gives (0.5 - 16) / 16 =
            // -0.96875 and x = 31 gives +0.96875.
            double dx = (x + 0.5 - SIDE / 2.0) / (SIDE / 2.0), dy = (y + 0.5 - SIDE / 2.0) / (SIDE / 2.0);
            // The shapes leave 0..1 on purpose: the first one is about -0.37 in a corner, the
            // second about 1.5 near the centre.
            double a = std::clamp(coverage(dx, dy), 0.0, 1.0);
            uint8_t* p = &pixels.rgba[size_t(((y * pixels.width) + cell * SIDE + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
}

// The built-in picture: four soft white shapes side by side, tinted by the effects.
rt::TexturePtr builtInPicture() {
    rt::PixelData pixels{SIDE * 4, SIDE, rt::PixelBytes(size_t(SIDE * 4 * SIDE * 4), 0)};
    paintCell(pixels, 0, [](double x, double y) { return 1 - std::sqrt(x * x + y * y); });
    // The factor 1.6 keeps the disc fully opaque out to radius 0.375 and fades it from there to
    // the rim.
    paintCell(pixels, 1, [](double x, double y) { return 1.6 * (1 - std::sqrt(x * x + y * y)); });
    paintCell(pixels, 2, [](double x, double y) { return (1 - std::fabs(x) * 6) * (1 - y * y); });
    paintCell(pixels, 3, [](double x, double y) {
        // The smaller of a tall and a wide thin diamond, so their union forms a four-pointed star.
        double star = std::min(std::fabs(x) * 6 + std::fabs(y), std::fabs(y) * 6 + std::fabs(x));
        return 1 - star;
    });
    return rt::Texture::fromPixels(std::move(pixels));
}

}  // namespace

ParticleManager& ParticleManager::getInstance() {
    static ParticleManager instance;
    return instance;
}

void ParticleManager::initialize() {
    if (!Pools::assetsManager) throw std::logic_error("ParticleManager: the registry has no image store");
    auto atlas = std::make_shared<rt::TextureAtlas>(builtInPicture());
    const char* names[] = {PICTURE_DOT, PICTURE_SNOW, PICTURE_RAIN, PICTURE_STAR};
    // Region i must match cell i of the painted picture, so the order of the names matters.
    for (int i = 0; i < 4; ++i) atlas->addRegion(names[i], {double(i * SIDE), 0, SIDE, SIDE});
    Pools::assetsManager->addTextureAtlas(ATLAS_NAME, atlas);
    ParticleBasePool::initialize(POOL_SIZE);
}

std::shared_ptr<ParticleBase> ParticleManager::getParticle(const std::string& name, bool isBase) {
    if (!isBase) return nullptr;
    std::shared_ptr<ParticleBase> holder = ParticleBasePool::getParticle();
    holder->loadConfig(name);
    return holder;
}

void ParticleManager::putParticel(const std::shared_ptr<ParticleBase>& particle, bool isBase) {
    if (!isBase || !particle) return;
    particle->removeAll();
    ParticleBasePool::putParticle(particle);
}

}  // namespace engine
