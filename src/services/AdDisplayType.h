#pragma once

// How an offer button shows its reward (designer-set; the game does not read it).
enum class AdDisplayType { Gem = 0, NoGem = 1 };
