/*
 * Finds an image's tint by walking up from its own object to the first live Selectable that
 * targets it; without one, the plain colour is used.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

Color Image::DrawColor() const {
  for (const GameObject* o = &gameObject(); o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* s = c->As<Selectable>(); s && s->IsAlive() && s->TargetGraphic() == this)
        return s->tint ? Multiply(color, s->CurrentTint()) : color;
  return color;
}

}  // namespace engine::ui
