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

#include "platform/sdl_machine.h"
#include "tests/machine_contract.h"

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

}  // namespace
}  // namespace vld::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new vld::test::PrivateXServer);
    return RUN_ALL_TESTS();
}
