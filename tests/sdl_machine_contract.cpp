// The machine contract on the SDL machine, in a window of an X server of its own (Xvfb), with
// the user's input as SDL events in window coordinates and the display read from the window.

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl_machine.h"
#include "tests/machine_contract.h"
#include "tests/window_image.h"

namespace vld::test {
namespace {

// One SDL machine for the whole program, as the editor has: SDL is set up once per process.
std::unique_ptr<SdlMachine> sharedMachine;

// An X server for this program alone, on the first free display number it finds; without an
// extension when named (MIT-SHM, as a display on another machine is).
class PrivateXServer : public ::testing::Environment {
  public:
    explicit PrivateXServer(std::string without) : without_(std::move(without)) {
        sharesMemory = without_ != "MIT-SHM";
    }
    void SetUp() override {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeFds[0]);
            std::string fd = std::to_string(pipeFds[1]);
            int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2000x1500x24",
                   "-nolisten", "tcp", without_.empty() ? nullptr : "-extension", without_.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        serverPid = pid_;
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
    static inline bool sharesMemory = true;  // offers MIT-SHM
    static inline pid_t serverPid = -1;

  private:
    std::string without_;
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
        int wide = 0, high = 0;
        SDL_GetWindowSizeInPixels(window(), &wide, &high);
        int scale = std::max(1, std::min(wide / kScreenWidth, high / kScreenHeight));
        return {(wide - kScreenWidth * scale) / 2 + x * scale + scale / 2,
                (high - kScreenHeight * scale) / 2 + y * scale + scale / 2};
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
        SDL_Point point = inWindow(x, y);
        SDL_Rect pixel{point.x, point.y, 1, 1};
        WindowImage image = windowImage(window(), &pixel);
        return image.pixels.empty() ? Rgb8{} : image.at(0, 0);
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

// The largest block of memory this process shares with another (the X server).
size_t largestSharedMemory() {
    std::ifstream maps("/proc/self/maps");
    size_t largest = 0;
    for (std::string line; std::getline(maps, line);) {
        if (line.find("SYSV") == std::string::npos) continue;
        size_t start = std::stoul(line, nullptr, 16),
               end = std::stoul(line.substr(line.find('-') + 1), nullptr, 16);
        largest = std::max(largest, end - start);
    }
    return largest;
}

// A frame changes only parts of the screen: some rows, and of those only some columns; rows
// that repeat the row above over part of it, or over more than the row above changed. After
// each, every pixel the X server shows of the window is its screen pixel through the DAC, at
// the window's scale, and the border round it is black: at 3x as the window opens on the
// test's X server, and at 2x in a window with a border.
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
    struct WindowSize {
        int width, height, scale;
    };
    for (WindowSize size : {WindowSize{1920, 1440, 3}, WindowSize{1300, 1000, 2}}) {
        SDL_SetWindowSize(theWindow(), size.width, size.height);
        for (int frame = 0; frame < 10; ++frame) machine.waitRetrace();  // the new size comes
        // Where it can, the X server scales the picture: the program holds it at 1x only.
        if (PrivateXServer::sharesMemory) {
            EXPECT_LE(largestSharedMemory(), size_t{4096} * 300) << "at " << size.scale << "x";
        }
        for (const Frame& frame : frames) {
            frame.draw();
            machine.waitRetrace();
            WindowImage image = windowImage(theWindow());
            if (image.pixels.empty()) GTEST_SKIP() << "the X server cannot be asked for the window";
            ASSERT_EQ(image.width, size.width);
            ASSERT_EQ(image.height, size.height);
            int left = (image.width - kScreenWidth * size.scale) / 2,
                top = (image.height - kScreenHeight * size.scale) / 2;
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x) {
                    int sx = (x - left) / size.scale, sy = (y - top) / size.scale;
                    bool inside = x >= left && y >= top && sx < kScreenWidth && sy < kScreenHeight;
                    Rgb8 expected = inside ? shownColour(dac[screen.at(sx, sy)]) : Rgb8{0, 0, 0};
                    ASSERT_EQ(image.at(x, y), expected)
                        << frame.what << " at " << size.scale << "x: window pixel (" << x << ", "
                        << y << ")";
                }
            }
        }
    }
    machine.closeDisplay();
}

// A frame is handed to the X server without waiting for its answer, which would cost a round
// trip each frame: a server that does not answer (here: stopped) holds up no frame whose
// requests fit in the connection.
TEST(SdlPresentation, AFrameIsHandedOverWithoutWaitingForTheServer) {
    // SDL's own window surface waits for the server after each update.
    if (!PrivateXServer::sharesMemory) GTEST_SKIP() << "the window's surface is drawn into";
    if (!sharedMachine) sharedMachine = std::make_unique<SdlMachine>(SdlMachine::Options{});
    SdlMachine& machine = *sharedMachine;
    ASSERT_TRUE(machine.openDisplay());
    Framebuffer& screen = machine.screen();
    screen.touchAll();
    machine.waitRetrace();
    machine.delayMs(100);  // the server's answers to that frame come in

    std::atomic<bool> shown{false}, heldUp{false};
    kill(PrivateXServer::serverPid, SIGSTOP);
    std::thread resume([&] {
        for (int waited_ms = 0; waited_ms < 3000 && !shown.load(); waited_ms += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        heldUp.store(!shown.load());
        kill(PrivateXServer::serverPid, SIGCONT);
    });
    screen.row(10)[10] = static_cast<uint8_t>(screen.row(10)[10] + 1);
    screen.touch(10, 10, 10, 10);
    machine.waitRetrace();
    shown.store(true);
    resume.join();
    EXPECT_FALSE(heldUp.load()) << "the frame waited for the stopped X server";
    machine.closeDisplay();
}

}  // namespace
}  // namespace vld::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // --without EXTENSION: the X server offers the program no such extension.
    std::string without;
    if (argc == 3 && std::string(argv[1]) == "--without") without = argv[2];
    ::testing::AddGlobalTestEnvironment(new vld::test::PrivateXServer(without));
    return RUN_ALL_TESTS();
}
