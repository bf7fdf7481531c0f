#pragma once
#include <string>

// Damage as every panel, window and line shows it: the whole damage dealt, truncated, so no number
// ever claims more than was dealt and the same damage reads the same everywhere.
std::string DamageText(double damage);
