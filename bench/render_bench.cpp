// Drawing benchmarks: a field of moving sprites cut from one sheet, each frame moved, visited, batched and handed
// to GL. Counters: draw calls per frame and the cost per sprite.
#include <eng/action/Composite.h>
#include <eng/action/Transform.h>
#include <eng/platform/SdlView.h>
#include <eng/render/Renderer.h>
#include <eng/render/Texture2D.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 800, kHeight = 450;
constexpr int kSheetSide = 256, kCell = 32; // an 8 x 8 grid of frames
constexpr int kFramesPerSide = kSheetSide / kCell;

// The offscreen GL surface and renderer every benchmark draws with, made once.
struct Surface {
    std::unique_ptr<eng::SdlView> view;
    std::string error;
    Surface() {
        view = eng::SdlView::create(eng::SdlViewOptions::offscreenSurface("bench", kWidth, kHeight), error);
        if (!view) return;
        eng::Director::instance().setOpenGLView(view.get());
        if (!eng::Director::instance().getRenderer())
            eng::Director::instance().setRenderer(std::make_unique<eng::Renderer>());
    }
};

Surface& surface() {
    static Surface made;
    return made;
}

// One sheet texture with 64 frames of small round counters in varied colours.
std::vector<eng::RefPtr<eng::SpriteFrame>> makeSheet() {
    std::vector<std::uint8_t> pixels(std::size_t(kSheetSide) * kSheetSide * 4);
    for (int y = 0; y < kSheetSide; ++y) {
        for (int x = 0; x < kSheetSide; ++x) {
            const int cx = x % kCell - kCell / 2, cy = y % kCell - kCell / 2;
            const bool inside = cx * cx + cy * cy < (kCell / 2 - 2) * (kCell / 2 - 2);
            std::uint8_t* p = &pixels[(std::size_t(y) * kSheetSide + std::size_t(x)) * 4];
            p[0] = std::uint8_t(inside ? 40 + x : 0);
            p[1] = std::uint8_t(inside ? 40 + y : 0);
            p[2] = std::uint8_t(inside ? 200 : 0);
            p[3] = inside ? 255 : 0;
        }
    }
    auto texture = eng::Texture2D::createWithRGBA(pixels.data(), kSheetSide, kSheetSide, true);
    std::vector<eng::RefPtr<eng::SpriteFrame>> frames;
    for (int i = 0; i < kFramesPerSide * kFramesPerSide; ++i) {
        const int row = i / kFramesPerSide;
        const float x = float(i % kFramesPerSide * kCell), y = float(row * kCell);
        frames.push_back(eng::SpriteFrame::create(texture, eng::Rect(x, y, kCell, kCell)));
    }
    return frames;
}

struct Mover {
    eng::Sprite* sprite;
    float vx, vy;
};

// A scene-like root with `count` sprites, each drifting and bouncing off the screen edges.
struct Field {
    eng::RefPtr<eng::Node> root = eng::Node::create();
    std::vector<Mover> movers;

    explicit Field(int count) {
        const auto frames = makeSheet();
        std::uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24);
        };
        for (int i = 0; i < count; ++i) {
            auto sprite = eng::Sprite::createWithSpriteFrame(frames[std::size_t(i) % frames.size()]);
            sprite->setPosition(next() * kWidth, next() * kHeight);
            sprite->setScale(0.5f);
            movers.push_back({sprite.get(), next() * 4 - 2, next() * 4 - 2});
            root->addChild(sprite);
        }
    }

    void update() {
        for (Mover& m : movers) {
            eng::Vec2 p = m.sprite->getPosition() + eng::Vec2(m.vx, m.vy);
            if (p.x < 0 || p.x > kWidth) m.vx = -m.vx;
            if (p.y < 0 || p.y > kHeight) m.vy = -m.vy;
            m.sprite->setPosition(p);
        }
    }
};

bool usable(const Surface& s, benchmark::State& state) {
    if (!s.view) state.SkipWithError(("no GL surface: " + s.error).c_str());
    return s.view != nullptr;
}

// Counters: the draw calls of the last frame, and the time per sprite (the argument is the number of sprites).
void reportPerSprite(benchmark::State& state, int drawCalls) {
    state.counters["draw_calls"] = drawCalls;
    state.counters["time_per_sprite"] = benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame a benchmark iteration: the sprites move, the tree is visited and batched. With `submit` the batches
// also go through the GL driver (on this machine a software rasterizer, which does the GPU's vertex work on our
// thread); without it the batches are built and counted only, which is the engine's own share of the frame.
void movingSprites(benchmark::State& state, bool submit) {
    Surface& s = surface();
    if (!usable(s, state)) return;
    eng::Renderer& renderer = *eng::Director::instance().getRenderer();
    renderer.setDryRun(!submit);
    Field field(int(state.range(0)));
    const eng::Rect area(0, 0, kWidth, kHeight);
    int drawCalls = 0;
    for (auto _ : state) {
        field.update();
        renderer.beginFrame(area, area, {0, 0, 0, 1});
        field.root->visit(renderer, eng::AffineTransform::identity(), false);
        renderer.endFrame();
        drawCalls = renderer.lastFrameStats().drawCalls;
        if (submit) {
            // The rasterizer's threads finish the frame outside the timing.
            state.PauseTiming();
            s.view->swapBuffers();
            state.ResumeTiming();
        }
    }
    renderer.setDryRun(false);
    reportPerSprite(state, drawCalls);
}

// The same field moved the way screens move things: every sprite runs a repeating pair of moves, stepped by the
// director's action manager; then visited and batched as above, without the driver.
void spritesMovedByActions(benchmark::State& state) {
    Surface& s = surface();
    if (!usable(s, state)) return;
    eng::Director& director = eng::Director::instance();
    eng::Renderer& renderer = *director.getRenderer();
    renderer.setDryRun(true);
    Field field(int(state.range(0)));
    auto scene = eng::Scene::create();
    scene->addChild(field.root);
    scene->onEnter();
    for (const Mover& m : field.movers) {
        const eng::Vec2 step(m.vx * 60, m.vy * 60);
        m.sprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveBy::create(1, step), eng::MoveBy::create(1, step * -1))));
    }
    const eng::Rect area(0, 0, kWidth, kHeight);
    for (auto _ : state) {
        director.getActionManager().update(1.0f / 60);
        renderer.beginFrame(area, area, {0, 0, 0, 1});
        field.root->visit(renderer, eng::AffineTransform::identity(), false);
        renderer.endFrame();
    }
    reportPerSprite(state, renderer.lastFrameStats().drawCalls);
    scene->onExit();
    scene->cleanup();
    renderer.setDryRun(false);
}

void spritesUpdateAndBatch(benchmark::State& state) { movingSprites(state, false); }
void spritesThroughTheDriver(benchmark::State& state) { movingSprites(state, true); }

BENCHMARK(spritesUpdateAndBatch)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(spritesMovedByActions)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(spritesThroughTheDriver)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
