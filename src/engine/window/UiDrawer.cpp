#include "engine/window/UiDrawer.h"

namespace engine::window {

void UiDrawer::Draw(Engine& /*engine*/, float /*width*/, float /*height*/) {
  (void)painter_;
  (void)atlas_;
  (void)text_;
}

}  // namespace engine::window
