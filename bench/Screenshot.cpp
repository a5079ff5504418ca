#include <benchmark/benchmark.h>

#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "RunningGame.h"
#include "front/sdl/Letterbox.h"
#include "front/sdl/PngFile.h"
#include "front/sdl/Screenshot.h"

// A screenshot of the main screen inside one process, the font set already loaded as the later
// screenshots of a process find it, and its last step alone: the 1080 x 1920 canvas written as a
// PNG file.
namespace {

const std::filesystem::path kPng =
    std::filesystem::temp_directory_path() / ("xiuxian-bench-shot-" + std::to_string(::getpid()) + ".png");
constexpr int kWidth = static_cast<int>(Letterbox::kCanvasWidth);
constexpr int kHeight = static_cast<int>(Letterbox::kCanvasHeight);
constexpr size_t kCanvasBytes = static_cast<size_t>(kWidth) * kHeight * 4;

void BM_ScreenshotOfTheMainScreen(benchmark::State& state) {
    RunningGame game;
    SaveScreenshot(game.scene, kPng);
    for (auto _ : state) SaveScreenshot(game.scene, kPng);
    std::filesystem::remove(kPng);
}
BENCHMARK(BM_ScreenshotOfTheMainScreen)->Unit(benchmark::kMillisecond);

// The canvas of the main screen as its screenshot holds it, read back.
std::vector<uint8_t> MainScreenPixels() {
    RunningGame game;
    SaveScreenshot(game.scene, kPng);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<uint8_t> rgba;
    if (png_image_begin_read_from_file(&image, kPng.c_str())) {
        image.format = PNG_FORMAT_RGBA;
        rgba.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) rgba.clear();
    }
    if (rgba.size() != kCanvasBytes) throw std::runtime_error("cannot read the screenshot back: " + kPng.string());
    return rgba;
}

void BM_PngOfTheMainScreen(benchmark::State& state) {
    const std::vector<uint8_t> rgba = MainScreenPixels();
    for (auto _ : state) PngFile::Write(kPng, kWidth, kHeight, rgba.data(), static_cast<size_t>(kWidth) * 4);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCanvasBytes));
    std::filesystem::remove(kPng);
}
BENCHMARK(BM_PngOfTheMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace
