// The cost of our drawing beside a bare SDL loop that draws the same quads, headless (software renderer).
// Small quads, so that the per-draw overhead shows rather than the filling of pixels.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "display_claim.h"
#include "engine/display_object.h"
#include "engine/renderer.h"
#include "engine/texture_pixels.h"
#include "engine/video.h"

namespace {

// Laid out as 100 columns by 20 rows, 10 units apart, which fits inside the 1024 by 768 video.
constexpr int kQuads = 2000;

// The video and the texture of these benchmarks, let go when another family claims the display.
struct BenchDisplay {
  std::unique_ptr<engine::Video> video;
  std::shared_ptr<engine::Texture> texture;
};

// Claims the display on every call, then builds the video and texture if they are not there. After
// another family's claim has emptied the struct, the next call builds both afresh, so references
// and pointers taken earlier must not be kept across such a claim.
BenchDisplay& Display() {
  static BenchDisplay display;
  bench::ClaimDisplay("renderer", [] { display = {}; });
  if (!display.video) {
    display.video =
        std::make_unique<engine::Video>(engine::VideoOptions{.width = 1024, .height = 768, .headless = true});
    engine::Pixels pixels(8, 8);
    for (auto& p : pixels.data) p = {255, 200, 100, 255};
    display.texture = display.video->renderer().MakeTexture(pixels, 1);
  }
  return display;
}

engine::Video& SharedVideo() {
  return *Display().video;
}

std::shared_ptr<engine::Texture> SharedTexture() {
  return Display().texture;
}

// Gives four corners per quad, clockwise on screen from the top left. Quad 250 is in column 50 of
// row 2, so its first corner is at (500, 20). The bare SDL loops rely on this order for their
// indices.
std::vector<engine::Vertex> Quads() {
  std::vector<engine::Vertex> vertices;
  for (int i = 0; i < kQuads; ++i) {
    const float x = static_cast<float>(i % 100) * 10, y = static_cast<float>(i / 100) * 10;
    const engine::Rgba8 c{255, 255, 255, 200};
    vertices.insert(vertices.end(),
                    {{x, y, c, 0, 0}, {x + 4, y, c, 1, 0}, {x + 4, y + 4, c, 1, 1}, {x, y + 4, c, 0, 1}});
  }
  return vertices;
}

void BM_BareSdlBatch(benchmark::State& state) {
  SDL_Renderer* renderer = SharedVideo().renderer().native();
  SDL_Texture* texture = SharedTexture()->native();
  const auto vertices = Quads();
  std::vector<int> indices;
  for (int q = 0; q < kQuads; ++q) {
    // Two triangles per quad share the diagonal from corner 0 to corner 2; quad 3 gets 12, 13, 14,
    // 12, 14, 15.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(q * 4 + i);
  }
  for (auto _ : state) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The cast needs engine::Vertex to keep the memory layout of SDL_Vertex: position, colour,
    // then texture coordinates.
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    // SDL may only queue the geometry, so the flush inside the timed loop makes the drawing itself
    // count.
    SDL_RenderFlush(renderer);
  }
}
BENCHMARK(BM_BareSdlBatch);

// Counterpart of BM_BareSdlBatch: the same vertices in one call through the engine's renderer,
// with the same flush, so the difference is the renderer's own cost.
void BM_DrawQuadsBatch(benchmark::State& state) {
  engine::Renderer& renderer = SharedVideo().renderer();
  const auto texture = SharedTexture();
  const auto vertices = Quads();
  for (auto _ : state) {
    renderer.DrawQuads(texture.get(), vertices);
    SDL_RenderFlush(renderer.native());
  }
}
BENCHMARK(BM_DrawQuadsBatch);

void BM_BareSdlPerQuad(benchmark::State& state) {
  SDL_Renderer* renderer = SharedVideo().renderer().native();
  SDL_Texture* texture = SharedTexture()->native();
  const auto vertices = Quads();
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    for (int q = 0; q < kQuads; ++q) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      // The vertex pointer moves on by four for each quad, so the same six indices serve them all;
      // quad 3 starts at vertex 12.
      SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(&vertices[q * 4]), 4, indices,
                         6);
    }
    SDL_RenderFlush(renderer);
  }
}
BENCHMARK(BM_BareSdlPerQuad);

// The same quads as images in the display tree, drawn by the video's frame.
void BM_StageOfImages(benchmark::State& state) {
  engine::Video& video = SharedVideo();
  video.SetContentSize(1024, 768);
  auto group = std::make_unique<engine::Group>();
  for (int i = 0; i < kQuads; ++i) {
    auto image = std::make_unique<engine::Image>(SharedTexture());
    image->SetSize(4, 4);
    // Adding 2, half the image's size, turns the top left corner used in Quads into the quad's
    // centre.
    image->x = static_cast<float>(i % 100) * 10 + 2, image->y = static_cast<float>(i / 100) * 10 + 2;
    // Matches the vertex alpha of 200 in Quads, so both blend alike.
    image->alpha = 200.f / 255;
    group->Insert(std::move(image));
  }
  // The stage takes over the group, so a plain pointer is kept to remove it after the loop.
  engine::DisplayObject* shown = engine::Stage().Insert(std::move(group));
  for (auto _ : state) {
    video.Render();
    SDL_RenderFlush(video.renderer().native());
  }
  engine::Stage().Remove(*shown);
  // Completes the removal here, so the images do not linger into later benchmarks.
  engine::FlushRemovals();
}
BENCHMARK(BM_StageOfImages);

// The bare loop for the frame above: a clear and one draw per quad.
void BM_BareSdlFrame(benchmark::State& state) {
  SDL_Renderer* renderer = SharedVideo().renderer().native();
  SDL_Texture* texture = SharedTexture()->native();
  const auto vertices = Quads();
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    // SDL clears with the current draw colour, so it is set before each clear.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int q = 0; q < kQuads; ++q) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(&vertices[q * 4]), 4, indices,
                         6);
    }
    SDL_RenderFlush(renderer);
  }
}
BENCHMARK(BM_BareSdlFrame);

}  // namespace
