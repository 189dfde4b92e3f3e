#include "platform/sdl_machine.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/child_processes.h"
#include "platform/cp437.h"
#include "platform/dac_colour.h"
#include "platform/sdl_checks.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_speaker.h"
#include "platform/sdl_window_size.h"
#include "platform/window_scale.h"
#include "platform/x11_lost_display.h"

namespace vld {

namespace {

std::atomic<bool> quitRequested{false};
std::atomic<bool> aWindowIsOpen{false};
std::atomic<int> terminateSignal{0};
std::atomic<bool> aNoticeIsUp{false};

// A wait with no deadline: nothing animates and nothing waits to be shown.
constexpr int32_t kForever = -1;

// A wait of the idle policy as SDL takes it: whole milliseconds, rounded up so that it never
// ends before its time.
int32_t eventWait_ms(uint64_t wait_us) {
    if (wait_us == IdlePolicy::kForever) return kForever;
    return static_cast<int32_t>(std::max<uint64_t>(1, (wait_us + 999) / 1000));
}

// A wait with no deadline gives nothing only when it fails (a timed wait's nothing is its time
// running out).
bool waitForEvent(SDL_Event& event) {
    if (SDL_WaitEvent(&event) != 0) return true;
    reportSdlFailure("SDL_WaitEvent");
    return false;
}

constexpr char kWake = 'w', kStopWatching = 's';

#ifdef _WIN32
// Windows calls its console's handlers on a thread of their own, from which SDL takes an event.
void wakeFromAnywhere(char) {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_PushEvent(&wake);
}

// Windows draws the window in the program's own process: there is no display server that could
// stop answering while the main thread waits inside SDL.
struct InsideSdl {
    InsideSdl() {}
};
#else
// A signal handler may only write to a pipe: a watcher thread that sleeps on the other end
// turns each byte into an SDL event, which wakes a wait for events at once.
int wakePipe[2] = {-1, -1};

void wakeFromAnywhere(char byte) {
    if (wakePipe[1] >= 0) {
        [[maybe_unused]] ssize_t wrote = ::write(wakePipe[1], &byte, 1);
    }
}

// Where the main thread is: in the program's own code, inside a call to SDL (which may wait
// for the X server's answer for ever), or held there for good while the watcher ends the
// program. The program's data change only outside SDL, so that while the main thread waits
// inside, the watcher may keep them.
enum Place : int { kOwnCode, kInsideSdl, kHeld };
std::atomic<int> mainThreadPlace{kOwnCode};
// How long the main thread has to take a request to end before the display counts as not
// answering.
constexpr auto kAnswerGrace = std::chrono::milliseconds(1500);

class InsideSdl {
  public:
    InsideSdl() { mainThreadPlace.store(kInsideSdl); }
    ~InsideSdl() {
        int inside = kInsideSdl;
        if (mainThreadPlace.compare_exchange_strong(inside, kOwnCode)) return;
        for (;;) ::pause();  // the watcher is ending the program
    }
    InsideSdl(const InsideSdl&) = delete;
    InsideSdl& operator=(const InsideSdl&) = delete;
};

// Told to end, the main thread takes the request within a moment, unless it waits inside SDL
// on a display that does not answer (a stopped X server): then the watcher says the program's
// last words for it and ends it.
void endWhenNotAnswered(const std::function<void()>& lastWords) {
    auto deadline = std::chrono::steady_clock::now() + kAnswerGrace;
    while (terminateSignal.load() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int inside = kInsideSdl;
    if (terminateSignal.load() == 0 || !mainThreadPlace.compare_exchange_strong(inside, kHeld))
        return;
    lastWords();
    std::_Exit(1);
}

void watchWakePipe(const std::function<void()>& lastWords) {
    char byte = 0;
    while (::read(wakePipe[0], &byte, 1) == 1 && byte != kStopWatching) {
        // A message box waits in a child process: told to end, the box goes with the program.
        if (aNoticeIsUp.load() && terminateSignal.load() != 0) killChildProcesses();
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        sdlSucceeded(SDL_PushEvent(&wake), "SDL_PushEvent");
        if (aWindowIsOpen.load() && terminateSignal.load() != 0) endWhenNotAnswered(lastWords);
    }
}
#endif

}  // namespace

SdlMachine::SdlMachine(Options options)
    : options_(std::move(options)),
      speaker_(std::make_unique<SdlSpeaker>()),
      start_us_(now_us()),
      idle_(1000000 / static_cast<uint64_t>(options_.frames_per_second), start_us_) {}

SdlMachine::~SdlMachine() {
    closeDisplay();
    if (watcher_.joinable()) {
        wakeFromAnywhere(kStopWatching);
        watcher_.join();
    }
    speaker_.reset();
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

void SdlMachine::requestQuit() {
    quitRequested.store(true);
    wakeFromAnywhere(kWake);
}

bool SdlMachine::windowOpen() {
    return aWindowIsOpen.load();
}

bool SdlMachine::noticeShowing() {
    return aNoticeIsUp.load();
}

void SdlMachine::requestTerminate(int signal) {
    terminateSignal.store(signal);
    wakeFromAnywhere(kWake);
}

bool SdlMachine::takeQuitRequest() {
    pumpEvents(0);
    return quitRequested.exchange(false);
}

uint64_t SdlMachine::now_us() const {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

uint64_t SdlMachine::now_ms() {
    return (now_us() - start_us_) / 1000;
}

int32_t SdlMachine::idleWait_ms() const {
    return eventWait_ms(idle_.inputWait_us(now_us(), usage_.waitsToBeShown(screen_)));
}

// --- video --------------------------------------------------------------------------------

namespace {

// The video drivers that put a window in front of the user; the others (offscreen, dummy) are
// taken only when asked for by name, as the tests do.
bool showsAWindow(const char* driver) {
    static constexpr std::string_view kWindowed[] = {"x11", "wayland", "windows", "cocoa"};
    std::string_view name = driver ? driver : "";
    return std::find(std::begin(kWindowed), std::end(kWindowed), name) != std::end(kWindowed);
}

}  // namespace

bool SdlMachine::initVideo() {
    if (videoTried_) return videoReady_;
    videoTried_ = true;
    // With no display SDL would quietly fall back to an invisible offscreen driver; that is no
    // display for us.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    bool forced = driver && *driver;
#ifndef _WIN32
    if (!forced && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
#endif
    // A window surface would otherwise go through OpenGL, which costs a lot on machines
    // without a GPU and buys nothing for a 640 x 480 picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    videoReady_ = sdlSucceeded(SDL_InitSubSystem(SDL_INIT_VIDEO), "SDL_InitSubSystem");
    if (videoReady_ && !forced && !showsAWindow(SDL_GetCurrentVideoDriver())) {
        // When the display named cannot be reached SDL settles for a driver that draws nowhere.
        const char* named = std::getenv("DISPLAY");
        std::fprintf(stderr, "No window can be shown on DISPLAY=\"%s\".\n", named ? named : "");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoReady_ = false;
    }
    SDL_DisplayMode desktop{};
    if (videoReady_ && SDL_GetDesktopDisplayMode(0, &desktop) == 0 &&
        SDL_BITSPERPIXEL(desktop.format) < 15) {
        // A palette display (8-bit X) gives SDL no window surface to draw the picture into.
        std::fprintf(stderr,
                     "The display's colours are too few for a window: it needs 15 bits "
                     "or more.\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoReady_ = false;
    }
#ifndef _WIN32
    if (videoReady_ && wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC) == 0) {
        ::fcntl(wakePipe[1], F_SETFL, O_NONBLOCK);
        watcher_ = std::thread(watchWakePipe, [this] {
            if (displayLost_) displayLost_(DisplayLoss::notAnswering);
        });
    }
#else
    (void)forced;
#endif
    return videoReady_;
}

bool SdlMachine::displayAvailable() {
    return initVideo();
}

bool SdlMachine::openDisplay() {
    if (window_) return true;
    if (!initVideo()) return false;
    SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
    sdlSucceeded(SDL_GetDisplayUsableBounds(0, &usable), "SDL_GetDisplayUsableBounds");
    // The frame the window manager adds is known only once the window is up: the window opens
    // at the largest scale that fits the work area and steps down if its frame does not fit.
    int scale = largestFittingScale(kScreenWidth, kScreenHeight, usable.w, usable.h, {});
    window_ = sdlMade(
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kScreenWidth * scale, kScreenHeight * scale,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "SDL_CreateWindow");
    if (!window_) return false;
    FrameBorders frame;
    if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) ==
        0) {
        int fitting = largestFittingScale(kScreenWidth, kScreenHeight, usable.w, usable.h, frame);
        if (fitting < scale) {
            SDL_SetWindowSize(window_, kScreenWidth * fitting, kScreenHeight * fitting);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    aWindowIsOpen.store(true);
    sayLastWordsWhenXGoes([this] {
        if (displayLost_) displayLost_(DisplayLoss::gone);
    });
    sdlSucceeded(SDL_ShowCursor(SDL_DISABLE), "SDL_ShowCursor");
    serverPicture_ = X11ScaledPicture::make(window_, kScreenWidth, kScreenHeight);
    layoutWindow();
    return true;
}

void SdlMachine::closeDisplay() {
    serverPicture_.reset();  // its picture of the window goes with the window
    serverScales_ = false;
    if (shadow_) SDL_FreeSurface(shadow_);
    shadow_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    title_.clear();
    aWindowIsOpen.store(false);
    sayLastWordsWhenXGoes(nullptr);  // without the window there is nothing left to keep
}

void SdlMachine::layoutWindow() {
    // On a high-density screen the window has more pixels than points, and mouse positions
    // come in points.
    int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    SDL_GetWindowSizeInPixels(window_, &pixelsWide, &pixelsHigh);
    pixelsPerPoint_ = pointsWide > 0 ? static_cast<double>(pixelsWide) / pointsWide : 1.0;
    // The picture fits the window as it really is, which may be smaller than SDL counts it.
    PixelSize real = realWindowPixels(window_);
    int wide = std::min(pixelsWide, real.width), high = std::min(pixelsHigh, real.height);
    scale_ = std::max(1, std::min(wide / kScreenWidth, high / kScreenHeight));
    offsetX_ = std::max(0, (wide - kScreenWidth * scale_) / 2);
    offsetY_ = std::max(0, (high - kScreenHeight * scale_) / 2);
    serverScales_ = serverPicture_ && serverScalesExactly(scale_, kScreenWidth, kScreenHeight);
    if (shadow_) SDL_FreeSurface(shadow_);
    shadow_ = nullptr;
    if (serverScales_) {
        serverPicture_->layOut(scale_, offsetX_, offsetY_, real.width, real.height);
    } else {
        SDL_Surface* surface = sdlMade(SDL_GetWindowSurface(window_), "SDL_GetWindowSurface");
        if (!surface) return;
        if (surface->format->BytesPerPixel != 4) {
            shadow_ = sdlMade(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                             SDL_PIXELFORMAT_XRGB8888),
                              "SDL_CreateRGBSurfaceWithFormat");
        }
    }
    for (int entry = 0; entry < 256; ++entry) dacPixels_[entry] = framePixel(dac_[entry]);
    needFullRepaint_ = true;
}

uint32_t SdlMachine::framePixel(const Rgb6& entry) {
    Rgb8 c = shownColour(entry);
    if (serverScales_) return static_cast<uint32_t>(c.red << 16 | c.green << 8 | c.blue);
    // Without a stand-in for a surface that is not 32-bit nothing is drawn (drawingSurface).
    SDL_Surface* target = drawingSurface();
    return target ? SDL_MapRGB(target->format, c.red, c.green, c.blue) : 0;
}

void SdlMachine::loadDac(const DacTable& table, int first, int count) {
    // Without a window the pixel values are worked out when it opens (layoutWindow).
    for (int entry = first; entry < first + count && entry < 256; ++entry) {
        if (dac_[entry] == table[entry]) continue;
        dac_[entry] = table[entry];
        usage_.markChanged(entry);
        if (window_) dacPixels_[entry] = framePixel(dac_[entry]);
    }
    if (window_) present(true);
}

void SdlMachine::waitRetrace() {
    // Before the window opens there is no picture whose frames a wait could pace (the editor
    // loads its marker's colour while it starts): the window is not held back a frame.
    if (!window_) {
        pumpEvents(0);
        return;
    }
    uint64_t now = now_us();
    std::this_thread::sleep_for(std::chrono::microseconds(idle_.nextFrame_us(now) - now));
    idle_.waitedForRetrace();
    pumpEvents(0);
    present(true);
}

SDL_Surface* SdlMachine::drawingSurface() {
    if (!window_ || serverScales_) return nullptr;
    if (shadow_) return shadow_;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface && surface->format->BytesPerPixel == 4 ? surface : nullptr;
}

void SdlMachine::paintBorders() {
    SDL_Surface* target = drawingSurface();
    sdlSucceeded(SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0)),
                 "SDL_FillRect");
}

void SdlMachine::present(bool force) {
    if (!window_) return;
    InsideSdl waiting;
    if (!force &&
        now_us() - lastPresent_us_ < 1000000 / static_cast<uint64_t>(options_.frames_per_second))
        return;
    SDL_Surface* surface = drawingSurface();
    if (!serverScales_ && !surface) return;
    // Only where something was drawn or a changed entry is used needs new colours: a pulsing
    // marker is a small cell, not the whole screen. Of what was drawn, only the rows and
    // columns that differ from what the window shows are converted and sent: the reels that
    // still spin, not the ones at rest.
    bool newColours = usage_.anyChanged();
    PixelRect changed = usage_.takeRepaint(screen_);
    if (needFullRepaint_) changed = {0, 0, kScreenWidth - 1, kScreenHeight - 1};
    if (changed.empty()) return;
    WindowPixels target;
    if (serverScales_) {
        target = serverPicture_->pixels();
    } else {
        if (needFullRepaint_) paintBorders();
        if (SDL_MUSTLOCK(surface) && !sdlSucceeded(SDL_LockSurface(surface), "SDL_LockSurface"))
            return;
        target = {static_cast<uint8_t*>(surface->pixels), static_cast<size_t>(surface->pitch),
                  scale_, offsetX_, offsetY_};
    }
    changedAreas_.clear();
    convertToWindow(screen_, changed, !needFullRepaint_ && !newColours, dacPixels_, shown_, target,
                    changedAreas_);
    if (surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // Many small areas cost the X server more than their bounding box.
    if (changedAreas_.size() > kMostUpdateAreas) {
        WindowArea box = changedAreas_.front();
        for (const WindowArea& area : changedAreas_) box = boundingBox(box, area);
        changedAreas_.assign(1, box);
    }
    if (serverScales_)
        serverPicture_->show(changedAreas_, needFullRepaint_);
    else
        showOnSurface();
    needFullRepaint_ = false;
    lastPresent_us_ = now_us();
}

void SdlMachine::showOnSurface() {
    updateAreas_.clear();
    for (const WindowArea& area : changedAreas_)
        updateAreas_.push_back({area.x, area.y, area.width, area.height});
    if (shadow_) {
        for (SDL_Rect& area : updateAreas_) {
            sdlSucceeded(SDL_BlitSurface(shadow_, &area, SDL_GetWindowSurface(window_), &area),
                         "SDL_BlitSurface");
        }
    }
    if (needFullRepaint_) {
        sdlSucceeded(SDL_UpdateWindowSurface(window_), "SDL_UpdateWindowSurface");
    } else if (!updateAreas_.empty()) {
        sdlSucceeded(SDL_UpdateWindowSurfaceRects(window_, updateAreas_.data(),
                                                  static_cast<int>(updateAreas_.size())),
                     "SDL_UpdateWindowSurfaceRects");
    }
}

// --- events -------------------------------------------------------------------------------

bool SdlMachine::pumpEvents(int32_t wait_ms) {
    if (int signal = terminateSignal.exchange(0)) throw TerminateRequest{signal};
    if (!videoReady_) {
        // No events can come without video: a wait for one sleeps a frame and looks again.
        int32_t sleep_ms = wait_ms == kForever ? 1000 / options_.frames_per_second : wait_ms;
        if (sleep_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(sleep_ms));
        return false;
    }
    InsideSdl waiting;
    SDL_Event event;
    // What SDL has taken from the display already, without asking the display again.
    auto queued = [&event] {
        return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    };
    // A frame polls several times within microseconds (the retrace, the mouse, the keyboard),
    // and each look at the display costs SDL a handful of system calls: it is looked at once
    // in that time, and the polls after take what that look brought.
    const uint64_t now = now_us();
    const bool lookAtDisplay = wait_ms != 0 || now - lastLook_us_ >= kLeastLookInterval_us;
    if (lookAtDisplay) lastLook_us_ = now;
    bool got = wait_ms == kForever ? waitForEvent(event)
               : wait_ms > 0       ? SDL_WaitEventTimeout(&event, wait_ms) != 0
               : lookAtDisplay     ? SDL_PollEvent(&event) != 0
                                   : queued();
    // A wake from a signal is no input; what it stands for is looked at below and by the poll.
    if (got && event.type == SDL_USEREVENT) got = queued();
    if (int signal = terminateSignal.exchange(0)) throw TerminateRequest{signal};
    bool any = false;
    while (got) {
        handleEvent(event);
        any = true;
        idle_.tookInput(now_us());
        got = queued();
    }
    return any;
}

void SdlMachine::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            requestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                layoutWindow();
            }
            break;
        case SDL_MOUSEMOTION:
            mapPointer(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            uint8_t bit = event.button.button == SDL_BUTTON_LEFT    ? kLeftButton
                          : event.button.button == SDL_BUTTON_RIGHT ? kRightButton
                                                                    : 0;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                mouse_.buttons |= bit;
            else
                mouse_.buttons &= static_cast<uint8_t>(~bit);
            mapPointer(event.button.x, event.button.y);
            buttonChanges_.add(mouse_);
            break;
        }
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            for (char code : utf8ToCp437(event.text.text))
                keys_.push_back(static_cast<uint8_t>(code));
            break;
        default:
            break;
    }
}

void SdlMachine::handleKey(const SDL_KeyboardEvent& key) {
    if ((key.keysym.mod & KMOD_ALT) &&
        (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER)) {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        sdlSucceeded(SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP),
                     "SDL_SetWindowFullscreen");
        return;  // Alt+Enter is the window's, not a key for the program
    }
    for (uint8_t code : pcKeyCodes(key.keysym)) keys_.push_back(code);
}

void SdlMachine::mapPointer(int windowX, int windowY) {
    auto pixelX = static_cast<int>(windowX * pixelsPerPoint_),
         pixelY = static_cast<int>(windowY * pixelsPerPoint_);
    mouse_.x = (pixelX - offsetX_) / scale_;
    mouse_.y = (pixelY - offsetY_) / scale_;
    clampPointer();
}

void SdlMachine::clampPointer() {
    mouse_.x = std::clamp(mouse_.x, limits_.x1, limits_.x2);
    mouse_.y = std::clamp(mouse_.y, limits_.y1, limits_.y2);
}

// --- mouse --------------------------------------------------------------------------------

bool SdlMachine::resetMouse() {
    // Every desktop session that can show the window has a pointer.
    return initVideo();
}

void SdlMachine::hideDriverCursor() {
    if (videoReady_) sdlSucceeded(SDL_ShowCursor(SDL_DISABLE), "SDL_ShowCursor");
}

MouseReading SdlMachine::readMouse() {
    uint64_t wait_us = idle_.pollWait_us(now_us(), usage_.waitsToBeShown(screen_));
    // Nothing new: sleep until an event arrives or, when something waits to be shown, until
    // the next frame is due.
    if (!pumpEvents(0) && buttonChanges_.empty() && wait_us > 0) pumpEvents(eventWait_ms(wait_us));
    present(false);
    return buttonChanges_.next(mouse_, limits_);
}

MouseReading SdlMachine::currentMouse() {
    pumpEvents(0);
    return mouse_;
}

void SdlMachine::setMousePosition(int x, int y) {
    mouse_.x = x;
    mouse_.y = y;
    clampPointer();
    if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) {
        SDL_WarpMouseInWindow(
            window_,
            static_cast<int>((offsetX_ + mouse_.x * scale_ + scale_ / 2) / pixelsPerPoint_),
            static_cast<int>((offsetY_ + mouse_.y * scale_ + scale_ / 2) / pixelsPerPoint_));
    }
}

void SdlMachine::setMouseLimits(int x1, int y1, int x2, int y2) {
    limits_ = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    clampPointer();
}

// --- keyboard -----------------------------------------------------------------------------

bool SdlMachine::keyWaiting() {
    if (keys_.empty()) pumpEvents(0);
    return !keys_.empty();
}

uint8_t SdlMachine::readKey() {
    while (keys_.empty()) {
        pumpEvents(idleWait_ms());
        present(false);
    }
    uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
}

void SdlMachine::setTitle(std::string_view title) {
    if (!window_ || title == title_) return;
    title_ = title;
    SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlMachine::showNotice(std::string_view text) {
    if (!displayAvailable()) return;
    // SDL draws the box itself with the X server's core fonts, or asks zenity, in a child
    // process that is ended when the program is told to end meanwhile.
    aNoticeIsUp.store(true);
    int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, options_.title.c_str(),
                                         std::string(text).c_str(), window_);
    aNoticeIsUp.store(false);
    if (int signal = terminateSignal.exchange(0)) throw TerminateRequest{signal};
    // A box ended because the program was told to end is no failure.
    sdlSucceeded(shown, "SDL_ShowSimpleMessageBox");
}

// --- printer ------------------------------------------------------------------------------

bool SdlMachine::printJob(std::string_view bytes) {
    // The window stays alive while the printer is waited for; a request to end gives up the
    // job at once and is then seen by the next poll.
    return spooler_.print(bytes, [this] {
        if (terminateSignal.load() != 0) return false;
        if (videoReady_) SDL_PumpEvents();
        return true;
    });
}

// --- speaker and clock --------------------------------------------------------------------

void SdlMachine::toneOn(int tone_hz) {
    speaker_->toneOn(tone_hz);
}

void SdlMachine::toneOff() {
    speaker_->toneOff();
}

void SdlMachine::delayMs(uint32_t delay_ms) {
    // Sleeps to the deadline, waking only for events and for frames that have something to
    // show, so the window stays alive meanwhile.
    uint64_t deadline_us = now_us() + static_cast<uint64_t>(delay_ms) * 1000;
    for (uint64_t at_us = now_us(); at_us < deadline_us; at_us = now_us()) {
        pumpEvents(
            eventWait_ms(idle_.delayStep_us(at_us, deadline_us, usage_.waitsToBeShown(screen_))));
        present(false);
    }
}

}  // namespace vld
