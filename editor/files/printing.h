#pragma once

namespace vld {

struct Editor;

// The editor's print button: asks "Printer ready?" and prints the order form on Yes.
void printOrderForm(Editor& ed);
// The title screen's print button: asks on the screen and reads Y or N from the keyboard.
void printOrderFormAtTitle(Editor& ed);

}  // namespace vld
