// The editor's context takes its screen services here, where their classes are whole.

#include "editor/core/editor.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

Editor::Editor(Machine& onMachine, std::vector<std::string> commandLine)
    : machine(onMachine),
      arguments(std::move(commandLine)),
      kernel_(std::make_unique<GraphicsKernel>(onMachine)),
      gfx(*kernel_),
      arrowShape(arrowPointerShape()),
      paintPotShape(fillPointerShape()) {}

Editor::~Editor() = default;

}  // namespace vld
