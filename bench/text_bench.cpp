// Text benchmarks: a screenful of system-font labels drawn frame after frame, unchanged or with one of them
// changing every frame (a count-down, a running total). Counters: pictures made per frame and draw calls.
#include <eng/platform/SdlView.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>
#include <eng/text/Label.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 800, kHeight = 450;
constexpr int kLabels = 200;

// The offscreen view the text is drawn into, opened once for the whole run.
eng::SdlView* textView(std::string& error) {
    static std::string failure;
    static const std::unique_ptr<eng::SdlView> view = [] {
        eng::SdlViewOptions options;
        options.title = "text bench";
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = options.offscreen = true;
        options.resizable = false;
        auto made = eng::SdlView::create(options, failure);
        if (made) {
            eng::Director::instance().setOpenGLView(made.get());
            if (!eng::Director::instance().getRenderer())
                eng::Director::instance().setRenderer(std::make_unique<eng::Renderer>());
        }
        return made;
    }();
    error = failure;
    return view.get();
}

// Two hundred labels of mixed Chinese text and figures, as a busy lobby screen has, each drawn once already.
struct Screen {
    eng::RefPtr<eng::Node> root = eng::Node::create();
    std::vector<eng::Label*> labels;

    Screen() {
        static const char* const kTexts[] = {"金币",     "钻石 1,250", "今日任务", "血战到底", "二人麻将",
                                             "好友列表", "第 3 局",    "庄家",     "听牌",     "恭喜发财！"};
        for (int i = 0; i < kLabels; ++i) {
            auto label = eng::Label::create(kTexts[i % 10] + std::to_string(i), "Arial", float(16 + i % 4 * 4));
            const int row = i / 10;
            label->setPosition(float(20 + i % 10 * 78), float(15 + row * 21));
            labels.push_back(label.get());
            root->addChild(label);
        }
        draw();
    }
    void draw() {
        eng::Renderer& renderer = *eng::Director::instance().getRenderer();
        const eng::Rect area(0, 0, kWidth, kHeight);
        renderer.beginFrame(area, area, {0, 0, 0, 1});
        root->visit(renderer, eng::AffineTransform::identity(), false);
        renderer.endFrame();
    }
};

// Frames of the screen; with `changing`, one label (a different one each frame) gets a new text first.
void drawLabels(benchmark::State& state, bool changing) {
    std::string error;
    eng::SdlView* view = textView(error);
    if (!view) {
        state.SkipWithError(("no GL surface: " + error).c_str());
        return;
    }
    Screen screen;
    const std::uint64_t before = eng::Label::totalRasterizations();
    std::size_t frame = 0;
    for (auto _ : state) {
        if (changing) screen.labels[frame % kLabels]->setText("倒计时 " + std::to_string(frame));
        screen.draw();
        ++frame;
        // GL finishes the frame outside the timing: what is measured is our side of it.
        state.PauseTiming();
        view->swapBuffers();
        state.ResumeTiming();
    }
    const double made = double(eng::Label::totalRasterizations() - before);
    state.counters["rasterised_per_frame"] = made / double(state.iterations());
    state.counters["draw_calls"] = eng::Director::instance().getRenderer()->lastFrameStats().drawCalls;
}

// The price of one change alone: a short label given a new text and drawn, as a running total is every frame.
void rasteriseOneLabel(benchmark::State& state) {
    std::string error;
    if (!textView(error)) {
        state.SkipWithError(("no GL surface: " + error).c_str());
        return;
    }
    auto label = eng::Label::create("", "Arial", 24);
    label->setPosition(400, 225);
    eng::Renderer& renderer = *eng::Director::instance().getRenderer();
    const eng::Rect area(0, 0, kWidth, kHeight);
    int frame = 0;
    for (auto _ : state) {
        label->setText("总下注 " + std::to_string(1000000 + frame++));
        renderer.beginFrame(area, area, {0, 0, 0, 1});
        label->visit(renderer, eng::AffineTransform::identity(), false);
        renderer.endFrame();
    }
    state.counters["rasterisations"] = double(label->getRasterizationCount());
}

void unchangedLabels(benchmark::State& state) { drawLabels(state, false); }
void oneLabelChangingEachFrame(benchmark::State& state) { drawLabels(state, true); }

BENCHMARK(unchangedLabels)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(oneLabelChangingEachFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(rasteriseOneLabel)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
