#pragma once
#include <functional>

#include "core/SharedFrameScene.h"
#include "engine/core/Object.h"

namespace ui_click {

// A button's action: the click sound, then `method` on `target` while it is still there.
template <class T, class M>
std::function<void()> Call(T& target, M method) {
  return [ref = engine::Ref<T>(&target), method] {
    PlayUISound("Click");
    if (T* t = ref.Get()) (t->*method)();
  };
}

}  // namespace ui_click
