// The machine contract on the SDL machine, in a window of an X server of its own (Xvfb), with
// the user's input as SDL events in window coordinates and the display read from the window.

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl_machine.h"
#include "tests/machine_contract.h"
#include "tests/window_image.h"

namespace vld::test {
namespace {

// One SDL machine for the whole program, as the editor has: SDL is set up once per process.
std::unique_ptr<SdlMachine> sharedMachine;

// An X server for this program alone, on the first free display number it finds.
class PrivateXServer : public ::testing::Environment {
  public:
    void SetUp() override {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeFds[0]);
            std::string fd = std::to_string(pipeFds[1]);
            int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        std::string number;
        char c;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeFds[0]);
        if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        running = !number.empty();
    }
    void TearDown() override {
        sharedMachine.reset();  // before its X server goes
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    static inline bool running = false;

  private:
    pid_t pid_ = -1;
};

class SdlBackend : public Backend {
    SdlMachine& machine_;
    std::vector<std::thread> later_;
    SDL_Point at_{0, 0};  // where the user's pointer is, in the window

    SDL_Window* window() {
        for (Uint32 id = 1; id < 1000; ++id) {
            if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
        }
        return nullptr;
    }
    // Where logical pixel (x, y) lies in the window: scaled by a whole factor, centred.
    SDL_Point inWindow(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(window());
        int scale = std::max(1, std::min(surface->w / kScreenWidth, surface->h / kScreenHeight));
        return {(surface->w - kScreenWidth * scale) / 2 + x * scale + scale / 2,
                (surface->h - kScreenHeight * scale) / 2 + y * scale + scale / 2};
    }
    void send(SDL_Event event, int after_ms) {
        if (after_ms == 0) {
            SDL_PushEvent(&event);
            return;
        }
        later_.emplace_back([=]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(after_ms));
            SDL_PushEvent(&event);
        });
    }
    void button(uint8_t buttons, bool down, int after_ms) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window());
        event.button.button = buttons == kLeftButton ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = at_.x;
        event.button.y = at_.y;
        send(event, after_ms);
    }

  public:
    SdlBackend()
        : machine_(sharedMachine
                       ? *sharedMachine
                       : *(sharedMachine = std::make_unique<SdlMachine>(SdlMachine::Options{}))) {}
    ~SdlBackend() override {
        for (std::thread& thread : later_) thread.join();
    }
    Machine& machine() override { return machine_; }
    std::string why() override { return SDL_GetError(); }
    void move(int x, int y, int after_ms) override {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window());
        at_ = inWindow(x, y);
        event.motion.x = at_.x;
        event.motion.y = at_.y;
        send(event, after_ms);
    }
    void press(uint8_t buttons, int after_ms) override { button(buttons, true, after_ms); }
    void release(uint8_t buttons, int after_ms) override { button(buttons, false, after_ms); }
    Rgb8 shown(int x, int y) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window());
        SDL_Point point = inWindow(x, y);
        SDL_LockSurface(surface);
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + point.y * surface->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + point.x * surface->format->BytesPerPixel,
                    surface->format->BytesPerPixel);
        SDL_UnlockSurface(surface);
        Rgb8 colour;
        SDL_GetRGB(pixel, surface->format, &colour.red, &colour.green, &colour.blue);
        return colour;
    }
};

INSTANTIATE_TEST_SUITE_P(Backends, MachineContract,
                         ::testing::Values(BackendCase{
                             "Sdl", [] { return std::unique_ptr<Backend>(new SdlBackend); }}),
                         [](const auto& backend) { return backend.param.name; });

SDL_Window* theWindow() {
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
    }
    return nullptr;
}

// A frame changes only parts of the screen: some rows, and of those only some columns; rows
// that repeat the row above over part of it, or over more than the row above changed. After
// each, every pixel the X server shows of the window is its screen pixel through the DAC, at
// the window's scale (the test's X server makes it 2x), and the border round it is black.
TEST(SdlPresentation, EveryWindowPixelShowsItsScreenPixelAfterEachPartialFrame) {
    if (!sharedMachine) sharedMachine = std::make_unique<SdlMachine>(SdlMachine::Options{});
    SdlMachine& machine = *sharedMachine;
    ASSERT_TRUE(machine.openDisplay());
    DacTable dac{};
    for (int entry = 0; entry < 256; ++entry) {
        dac[entry] = {static_cast<uint8_t>(entry % 64), static_cast<uint8_t>((entry * 5) % 64),
                      static_cast<uint8_t>((entry * 11) % 64)};
    }
    machine.loadDac(dac, 0, 256);
    Framebuffer& screen = machine.screen();
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x)
            screen.row(y)[x] = static_cast<uint8_t>(((x / 3) + (y / 2)) % 200 + 1);
    }
    screen.touchAll();
    machine.waitRetrace();

    auto paint = [&](int y, int x1, int x2, uint8_t colour) {
        std::fill(screen.row(y) + x1, screen.row(y) + x2 + 1, colour);
        screen.touch(x1, y, x2, y);
    };
    struct Frame {
        const char* what;
        std::function<void()> draw;
    };
    const Frame frames[] = {
        {"one span in one row", [&] { paint(100, 300, 310, 220); }},
        {"pairs of equal rows, as the reels draw them",
         [&] {
             for (int y = 120; y < 160; ++y)
                 paint(y, 200, 330, static_cast<uint8_t>(230 + y / 2 % 7));
         }},
        {"a row repeating the one above over more than the one above changed, on either side",
         [&] {
             paint(203, 300, 310, 240);
             std::copy(screen.row(203) + 300, screen.row(203) + 321, screen.row(204) + 300);
             screen.touch(300, 204, 320, 204);
             paint(211, 300, 310, 241);
             std::copy(screen.row(211) + 290, screen.row(211) + 311, screen.row(212) + 290);
             screen.touch(290, 212, 310, 212);
         }},
        {"changes far apart in one frame",
         [&] {
             paint(3, 0, 0, 241);
             paint(3, 639, 639, 242);
             paint(479, 10, 630, 243);
             paint(250, 600, 639, 244);
         }},
        {"a row drawn again as it was, beside one that changed",
         [&] {
             screen.touch(0, 300, 639, 300);
             paint(301, 5, 6, 245);
         }},
        {"a new colour for an entry in use",
         [&] {
             dac[220] = {63, 63, 0};
             machine.loadDac(dac, 220, 1);
         }},
    };
    for (const Frame& frame : frames) {
        frame.draw();
        machine.waitRetrace();
        WindowImage image = windowImage(theWindow());
        if (image.pixels.empty()) GTEST_SKIP() << "the X server cannot be asked for the window";
        int scale = std::min(image.width / kScreenWidth, image.height / kScreenHeight);
        ASSERT_GE(scale, 2) << "the test's X server should make the window 2x";
        int left = (image.width - kScreenWidth * scale) / 2,
            top = (image.height - kScreenHeight * scale) / 2;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                int sx = (x - left) / scale, sy = (y - top) / scale;
                bool inside = x >= left && y >= top && sx < kScreenWidth && sy < kScreenHeight;
                Rgb8 expected = inside ? shownColour(dac[screen.at(sx, sy)]) : Rgb8{0, 0, 0};
                ASSERT_EQ(image.at(x, y), expected)
                    << frame.what << ": window pixel (" << x << ", " << y << ")";
            }
        }
    }
    machine.closeDisplay();
}

}  // namespace
}  // namespace vld::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new vld::test::PrivateXServer);
    return RUN_ALL_TESTS();
}
