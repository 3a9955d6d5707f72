// What the benchmarks of whole screens share: an offscreen surface of the design size, the director on it with a
// renderer, and the resources built beside the program.
#pragma once

#include <eng/platform/FileUtils.h>
#include <eng/platform/SdlView.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace bench {

constexpr int kWidth = 800, kHeight = 450;

// The resources built beside the program (build/res), or empty.
inline std::string builtResources() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    for (auto folder = exe.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path())
        if (std::filesystem::is_regular_file(folder / "res" / "strings.xml")) return (folder / "res").string();
    return {};
}

// Sets the director up on an offscreen surface of its own (kept for the run) with the built resources; the reason
// when it cannot.
inline std::string openScreen(const char* name) {
    static std::string error;
    static std::unique_ptr<eng::SdlView> view =
        eng::SdlView::create(eng::SdlViewOptions::offscreenSurface(name, kWidth, kHeight), error);
    const std::string res = builtResources();
    if (!view) return error;
    if (res.empty()) return "no built resources beside the program";
    view->setDesignResolutionSize(float(kWidth), float(kHeight), eng::ResolutionPolicy::ExactFit);
    eng::Director& director = eng::Director::instance();
    director.reset();
    director.setOpenGLView(view.get());
    if (!director.getRenderer()) director.setRenderer(std::make_unique<eng::Renderer>());
    eng::FileUtils::instance().setResourceRoots({res});
    return {};
}

// Times one frame of the running scene an iteration, the driver left out (a dry run), then counts the last frame's
// draw calls and quads and the live nodes, and resets the director.
inline void timeFrames(benchmark::State& state, float frame) {
    eng::Director& director = eng::Director::instance();
    eng::Renderer& renderer = *director.getRenderer();
    renderer.setDryRun(true);
    for (auto _ : state) director.mainLoop(frame);
    renderer.setDryRun(false);
    state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
    state.counters["quads"] = renderer.lastFrameStats().quads;
    state.counters["nodes"] = double(eng::Node::liveNodeCount());
    director.reset();
}

} // namespace bench
