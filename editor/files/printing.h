#pragma once

namespace vld {

struct Editor;

// Opens the printer channel at start: prints go to the system's print spooler until the
// settings name a device.
void openPrinterChannel(Editor& ed);
// The editor's print button: asks "Printer ready?" and prints the order form on Yes.
void printOrderForm(Editor& ed);
// The title screen's print button: asks on the screen and reads Y or N from the keyboard.
void printOrderFormAtTitle(Editor& ed);

}  // namespace vld
