#include "progression/SOResearch.h"

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"

float SOResearch::GetFinalValue() const { return GetFinalValue(level); }

float SOResearch::GetFinalValue(int32_t levelToGet) const {
  return baseValue + additionPerLevel * static_cast<float>(levelToGet);
}

void SOResearch::LoadResearch() { level = engine::Engine::Current().save().Load<int32_t>(LevelKey(), 0); }
