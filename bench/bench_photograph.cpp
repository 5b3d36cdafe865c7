// Benchmarks of the photograph at the game's size: a 1080 x 1440 cut of a
// 1080 x 1920 frame of the pot, read back, encoded as JPEG at quality 75 and
// written durably (write, flush, rename, flush of the folder) into a folder
// on the same disk as the data folder.
//
//   BM_Photograph               the game's path: Camera::takePhotograph, files::writeAtomic
//   BM_PhotographFloor          the least that work can be: glReadPixels into a
//                               kept buffer, tjCompress2 straight from those rows
//                               into a kept output, and the same durable write in
//                               plain system calls
//   BM_PhotographAndTexture     the game's path with the texture the library keeps
//   BM_PhotographThroughImages  the path before the photograph had its own: an
//                               RGB image read back, turned into a texture, turned
//                               back into an image, encoded into a new buffer
// Each is taken after a drawn frame, so none resolves the multisampled frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/codec/jpeg.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/lathe.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/photograph.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/runtime/harness.h"
#include "platform/store/files.h"
#include "support/temp_folder.h"

namespace {

constexpr int kFrameWidth = 1080, kFrameHeight = 1920;
// The picture taker's cut of that frame.
constexpr int kCutX = 0, kCutY = 384, kCutWidth = 1080, kCutHeight = 1440;

struct PhotographScene {
    std::unique_ptr<clay::Window> window;
    std::unique_ptr<clay::GlRenderer> renderer;
    clay::SceneHarness harness;
    clay::Camera* camera = nullptr;
    clay::Texture clay{256, 256};
    // Under the system's temporary folder: on this machine the disk the data folder is on.
    clay::testing::TempFolder folder;

    PhotographScene() {
        window =
            clay::Window::open({.width = kFrameWidth, .height = kFrameHeight, .offscreen = true});
        if (!window) return;
        renderer = clay::GlRenderer::create(*window);
        if (!renderer) return;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                clay.setPixel(x, y,
                              {static_cast<std::uint8_t>(150 + x / 4),
                               static_cast<std::uint8_t>(90 + (x * y) % 40), 60, 255});
        clay.apply();
        harness.build([&](clay::Runtime& rt) {
            auto& eye = rt.createObject("Camera");
            eye.transform().setPosition({0.0f, 1.4f, -4.5f});
            eye.transform().lookAt({0.0f, 1.1f, 0.0f});
            camera = &eye.addComponent<clay::Camera>();
            camera->fieldOfView = 40.0f;
            rt.createObject("Sun").addComponent<clay::Light>();
            std::vector<clay::Vec2> profile;
            for (int i = 0; i <= 60; ++i) {
                const float t = static_cast<float>(i) / 60.0f;
                profile.push_back({0.6f + 0.35f * std::sin(t * 3.0f), t * 2.4f});
            }
            auto material = std::make_shared<clay::Material>(clay::Shader::Lit);
            material->SetTexture("_MainTex", &clay);
            auto& pot = rt.createObject("Pot").addComponent<clay::MeshRenderer>();
            pot.mesh = clay::buildLathe(profile, {.segments = 64});
            pot.material = material;
        });
        renderer->render(harness.runtime());
        renderer->finish();
    }
    ~PhotographScene() {
        renderer.reset();
        window.reset();
        clay::Screen::reset();
    }
    bool ready(benchmark::State& state) {
        if (renderer) return true;
        state.SkipWithError("no OpenGL ES 3.0 context");
        return false;
    }
    std::string path() const { return (folder / "Prev_0.jpg").string(); }
};

void BM_Photograph(benchmark::State& state) {
    PhotographScene scene;
    if (!scene.ready(state)) return;
    const std::string path = scene.path();
    size_t bytes = 0;
    for (auto _ : state) {
        const clay::Photograph& shot = scene.camera->takePhotograph(
            kCutX, kCutY, kCutWidth, kCutHeight, clay::jpeg::kPhotographQuality);
        if (!shot.file() || !clay::files::writeAtomic(path, *shot.file())) {
            state.SkipWithError("the photograph was not written");
            return;
        }
        bytes = shot.file()->size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Photograph)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PhotographAndTexture(benchmark::State& state) {
    PhotographScene scene;
    if (!scene.ready(state)) return;
    const std::string path = scene.path();
    for (auto _ : state) {
        const clay::Photograph& shot = scene.camera->takePhotograph(
            kCutX, kCutY, kCutWidth, kCutHeight, clay::jpeg::kPhotographQuality);
        std::unique_ptr<clay::Texture> picture = shot.texture();
        benchmark::DoNotOptimize(picture->data().data());
        if (!shot.file() || !clay::files::writeAtomic(path, *shot.file())) {
            state.SkipWithError("the photograph was not written");
            return;
        }
    }
}
BENCHMARK(BM_PhotographAndTexture)->Unit(benchmark::kMillisecond)->UseRealTime();

// write, fsync, close, rename, fsync of the folder: what writeAtomic does, without its checks.
bool writeDurably(const std::string& folder, const std::string& path, const unsigned char* data,
                  unsigned long size) {
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = ::write(fd, data, size) == static_cast<ssize_t>(size);
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    if (!written || !flushed || ::rename(temporary.c_str(), path.c_str()) != 0) return false;
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return false;
    const bool folderFlushed = ::fsync(directory) == 0;
    ::close(directory);
    return folderFlushed;
}

void BM_PhotographFloor(benchmark::State& state) {
    PhotographScene scene;
    if (!scene.ready(state)) return;
    const std::string folder = scene.folder.path().string(), path = scene.path();
    std::vector<unsigned char> rows(static_cast<size_t>(kCutWidth) * kCutHeight * 4);
    tjhandle encoder = tjInitCompress();
    unsigned long capacity = tjBufSize(kCutWidth, kCutHeight, TJSAMP_420);
    unsigned char* output = tjAlloc(static_cast<int>(capacity));
    // The frame's game area is the whole frame: game pixels are frame pixels.
    for (auto _ : state) {
        glReadPixels(kCutX, kCutY, kCutWidth, kCutHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        unsigned long size = capacity;
        if (tjCompress2(encoder, rows.data(), kCutWidth, 0, kCutHeight, TJPF_RGBX, &output, &size,
                        TJSAMP_420, clay::jpeg::kPhotographQuality,
                        TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC) != 0 ||
            !writeDurably(folder, path, output, size)) {
            state.SkipWithError("the photograph was not written");
            break;
        }
    }
    tjFree(output);
    tjDestroy(encoder);
}
BENCHMARK(BM_PhotographFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PhotographThroughImages(benchmark::State& state) {
    PhotographScene scene;
    if (!scene.ready(state)) return;
    const std::string path = scene.path();
    for (auto _ : state) {
        std::unique_ptr<clay::Texture> picture =
            clay::Texture::fromImage(scene.camera->readPixels(kCutX, kCutY, kCutWidth, kCutHeight));
        auto bytes = clay::jpeg::encode(picture->toImage(), clay::jpeg::kPhotographQuality);
        if (!bytes || !clay::files::writeAtomic(path, *bytes)) {
            state.SkipWithError("the photograph was not written");
            return;
        }
    }
}
BENCHMARK(BM_PhotographThroughImages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
