#pragma once
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Writes to a screen part through its handle, while the part is still there.
namespace ui_refs {

inline void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (auto* t = label.Get()) t->text = std::move(text);
}

inline void SetSprite(const engine::Ref<engine::ui::Image>& image, std::string sprite) {
  if (auto* i = image.Get()) i->sprite = std::move(sprite);
}

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace ui_refs
