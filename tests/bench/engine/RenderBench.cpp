// Renderer benchmark: 10,000 moving sprites from one atlas a frame, drawn by our GL ES 2 renderer and, in
// the same run, the same 10,000 textured quads drawn by SDL_Renderer (SDL_RenderCopyEx), both offscreen.
// Prints CPU and wall time per frame, draw calls, and the ratio of the two. Not a test: it only measures.
#include <SDL2/SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"

using namespace tf;

namespace {

constexpr int kSprites = 10000;
constexpr int kWidth = 432, kHeight = 768;
constexpr int kSpriteSize = 16;
constexpr int kAtlasCells = 8;  // an 8 x 8 grid of 16-pixel cells

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// This thread alone: the engine's own work, without the software rasteriser's threads.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Image atlasPicture() {
    const int size = kSpriteSize * kAtlasCells;
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &image.getData()[(y * size + x) * 4];
            int cell = (y / kSpriteSize) * kAtlasCells + x / kSpriteSize;
            p[0] = static_cast<uint8_t>(60 + cell * 3);
            p[1] = static_cast<uint8_t>(255 - cell * 3);
            p[2] = static_cast<uint8_t>((x * 2) & 0xFF);
            p[3] = 255;
        }
    return image;
}

// Where sprite i is at frame f: the same path for both renderers.
void positionAt(int i, int f, float& x, float& y, float& angle) {
    x = static_cast<float>((i * 37 + f * (1 + i % 5)) % kWidth);
    y = static_cast<float>((i * 91 + f * (1 + i % 3)) % kHeight);
    angle = static_cast<float>((i * 7 + f * 2) % 360);
}

struct Figures {
    double cpuPerFrame = 0, threadPerFrame = 0, wallPerFrame = 0;
    int drawCalls = 0;
};

bool runOurs(int frames, Figures& out) {
    GLContext context;
    GLContextOptions options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    if (!context.create(options)) return false;
    GLRenderer renderer;
    if (!renderer.init()) return false;
    renderer.setFramebufferSize(kWidth, kHeight);
    RefPtr<Texture2D> atlas = Texture2D::createWithImage(atlasPicture());
    RefPtr<Node> root = Node::create();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        int cell = i % (kAtlasCells * kAtlasCells);
        Rect r(float((cell % kAtlasCells) * kSpriteSize), float((cell / kAtlasCells) * kSpriteSize),
               kSpriteSize, kSpriteSize);
        Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(atlas.get(), r));
        root->addChild(s);
        sprites.push_back(s);
    }
    AutoreleasePool::getInstance()->clear();
    Image probe;
    auto frame = [&](int f) {
        for (int i = 0; i < kSprites; ++i) {
            float x, y, a;
            positionAt(i, f, x, y, a);
            sprites[i]->setPosition(x, y);
            sprites[i]->setRotation(a);
        }
        renderer.beginFrame(Size(kWidth, kHeight), Color4F(0, 0, 0, 1));
        root->visit(&renderer, AffineTransform::IDENTITY, true);
        renderer.endFrame();
        out.drawCalls = renderer.getDrawCallCount();
        context.swapBuffers();
    };
    frame(0);  // warm-up: uploads the atlas
    double c0 = cpuSeconds(), t0 = threadSeconds(), w0 = wallSeconds();
    for (int f = 1; f <= frames; ++f) frame(f);
    renderer.readPixels(probe);  // waits for the GL work to finish
    out.cpuPerFrame = (cpuSeconds() - c0) / frames;
    out.threadPerFrame = (threadSeconds() - t0) / frames;
    out.wallPerFrame = (wallSeconds() - w0) / frames;
    return true;
}

bool runSdl(int frames, Figures& out) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Linear filtering, as our sprites are sampled, so both do the same work per pixel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    if (!window) return false;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, 0);
    if (!r) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    static bool told = false;
    if (!told) std::printf("SDL_Renderer backend: %s\n", info.name);
    told = true;
    Image atlasImage = atlasPicture();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        atlasImage.getData().data(), atlasImage.getWidth(), atlasImage.getHeight(), 32,
        atlasImage.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(r, surface);
    SDL_FreeSurface(surface);
    if (!texture) return false;
    auto frame = [&](int f) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i) {
            float x, y, a;
            positionAt(i, f, x, y, a);
            int cell = i % (kAtlasCells * kAtlasCells);
            SDL_Rect src = {(cell % kAtlasCells) * kSpriteSize, (cell / kAtlasCells) * kSpriteSize,
                            kSpriteSize, kSpriteSize};
            SDL_FRect dst = {x - kSpriteSize / 2.0f, kHeight - y - kSpriteSize / 2.0f, kSpriteSize,
                             kSpriteSize};
            SDL_RenderCopyExF(r, texture, &src, &dst, a, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(r);
        // Wait for the frame as our side does (its offscreen swap finishes the GL work every frame).
        uint32_t pixel = 0;
        SDL_Rect one = {0, 0, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    };
    frame(0);
    double c0 = cpuSeconds(), t0 = threadSeconds(), w0 = wallSeconds();
    for (int f = 1; f <= frames; ++f) frame(f);
    uint32_t pixel = 0;
    SDL_Rect one = {0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);  // waits for the work to finish
    out.cpuPerFrame = (cpuSeconds() - c0) / frames;
    out.threadPerFrame = (threadSeconds() - t0) / frames;
    out.wallPerFrame = (wallSeconds() - w0) / frames;
    out.drawCalls = -1;  // SDL_Renderer does not tell
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

// Median and spread of one figure over the rounds.
struct Spread {
    double median = 0, low = 0, high = 0;
};
Spread spreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    Spread s;
    if (v.empty()) return s;
    s.low = v.front();
    s.high = v.back();
    s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
    return s;
}

void printSide(const char* name, const std::vector<Figures>& runs) {
    std::vector<double> cpu, thread, wall;
    for (const Figures& f : runs) {
        cpu.push_back(f.cpuPerFrame * 1e3);
        thread.push_back(f.threadPerFrame * 1e3);
        wall.push_back(f.wallPerFrame * 1e3);
    }
    Spread c = spreadOf(cpu), t = spreadOf(thread), w = spreadOf(wall);
    std::printf(
        "%-13s CPU %7.3f [%7.3f-%7.3f]  thread %7.3f [%7.3f-%7.3f]  wall %7.3f [%7.3f-%7.3f] ms/frame\n",
        name, c.median, c.low, c.high, t.median, t.low, t.high, w.median, w.low, w.high);
}

double medianOf(const std::vector<Figures>& runs, double Figures::*field) {
    std::vector<double> v;
    for (const Figures& f : runs) v.push_back(f.*field);
    return spreadOf(v).median;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 60;
    if (frames <= 0) frames = 60;
    const int rounds = 6;
    // The two sides take turns in the order A B B A A B, so neither always runs first (warm caches, a
    // busy machine settling) and each side's spread over the rounds shows how steady the figures are.
    std::vector<Figures> ours, sdl;
    for (int round = 0; round < rounds; ++round) {
        const bool oursFirst = round % 4 == 0 || round % 4 == 3;
        for (int side = 0; side < 2; ++side) {
            Figures f;
            if ((side == 0) == oursFirst) {
                if (!runOurs(frames, f)) {
                    std::printf("no offscreen GL context: nothing measured\n");
                    return 0;
                }
                ours.push_back(f);
            } else {
                if (!runSdl(frames, f)) {
                    std::printf("SDL_Renderer could not be made: %s\n", SDL_GetError());
                    return 0;
                }
                sdl.push_back(f);
            }
        }
    }
    std::printf("%d moving sprites, %d frames a round, %d rounds a side taken in turns (A B B A A B)\n",
                kSprites, frames, rounds);
    std::printf(
        "(CPU counts every thread, the software rasteriser's too; thread counts the drawing thread;\n"
        " both sides wait for each frame's drawing to finish; median [lowest-highest] of the rounds)\n");
    printSide("ours:", ours);
    std::printf("              %d draw calls a frame\n", ours.back().drawCalls);
    printSide("SDL_Renderer:", sdl);
    std::printf("ratio of medians, ours / SDL_Renderer: CPU %.2f, thread %.2f, wall %.2f\n",
                medianOf(ours, &Figures::cpuPerFrame) / medianOf(sdl, &Figures::cpuPerFrame),
                medianOf(ours, &Figures::threadPerFrame) / medianOf(sdl, &Figures::threadPerFrame),
                medianOf(ours, &Figures::wallPerFrame) / medianOf(sdl, &Figures::wallPerFrame));
    return 0;
}
