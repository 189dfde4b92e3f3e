// The machine contract on the scripted machine and on the web machine's own code, built for the
// host against a stand-in for its page.

#include "tests/machine_contract.h"

#include "platform/scripted_machine.h"
#include "platform/web_machine.h"
#include "tests/web_page/web_page.h"

namespace vld::test {
namespace {

// The scripted machine's display: what each retrace or DAC load showed anew, through the DAC.
class ScriptedBackend : public Backend {
    struct Shown : ScriptedMachine {
        std::vector<Rgb8> display = std::vector<Rgb8>(kScreenWidth * kScreenHeight);
        void show() {
            const PixelRect& area = lastShown;
            for (int y = area.y1; y <= area.y2; ++y) {
                for (int x = area.x1; x <= area.x2; ++x)
                    display[static_cast<size_t>(y * kScreenWidth + x)] =
                        shownColour(dac()[screen().at(x, y)]);
            }
        }
        void waitRetrace() override {
            ScriptedMachine::waitRetrace();
            show();
        }
        void loadDac(const DacTable& table, int first, int count) override {
            ScriptedMachine::loadDac(table, first, count);
            show();
        }
        // The user rests while the script has nothing more to say.
        MouseReading readMouse() override {
            if (stepsLeft() == 0) idle();
            return ScriptedMachine::readMouse();
        }
    } machine_;

    // Input that comes later arrives after a poll at which nothing happens.
    void later(int after_ms) {
        if (after_ms > 0) machine_.idle();
    }

  public:
    Machine& machine() override { return machine_; }
    void move(int x, int y, int after_ms) override {
        later(after_ms);
        machine_.moveTo(x, y);
    }
    void press(uint8_t buttons, int after_ms) override {
        later(after_ms);
        machine_.press(static_cast<uint8_t>(machine_.currentMouse().buttons | buttons));
    }
    void release(uint8_t buttons, int after_ms) override {
        later(after_ms);
        machine_.then(
            ScriptStep::press(static_cast<uint8_t>(machine_.currentMouse().buttons & ~buttons)));
    }
    Rgb8 shown(int x, int y) override {
        return machine_.display[static_cast<size_t>(y * kScreenWidth + x)];
    }
};

class WebBackend : public Backend {
    WebMachine machine_;

  public:
    WebBackend() { webPage().reset(); }
    Machine& machine() override { return machine_; }
    void move(int x, int y, int after_ms) override { webPage().move(x, y, after_ms); }
    void press(uint8_t buttons, int after_ms) override { webPage().press(buttons, after_ms); }
    void release(uint8_t buttons, int after_ms) override { webPage().release(buttons, after_ms); }
    Rgb8 shown(int x, int y) override {
        uint32_t pixel = webPage().canvas[static_cast<size_t>(y * kScreenWidth + x)];
        return {static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8),
                static_cast<uint8_t>(pixel >> 16)};
    }
};

INSTANTIATE_TEST_SUITE_P(
    Backends, MachineContract,
    ::testing::Values(BackendCase{"Scripted",
                                  [] { return std::unique_ptr<Backend>(new ScriptedBackend); }},
                      BackendCase{"Web", [] { return std::unique_ptr<Backend>(new WebBackend); }}),
    [](const auto& backend) { return backend.param.name; });

}  // namespace
}  // namespace vld::test
