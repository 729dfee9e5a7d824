#pragma once
// The tables of the French resource library (libQuorviaFRA.so). The library
// holds data only and links nothing of the program: the program finds its
// one entry point, QuorviaFrenchResources (resources/FrenchLibrary.h).

#include "resources/FrenchLibrary.h"

#include <span>

std::span<const StringEntry> FrenchStrings();
std::span<const UiTextEntry> FrenchUiTexts();
