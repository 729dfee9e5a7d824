// The one entry point of the French resource library.

#include "resources/fra/FrenchTables.h"

// Fills one static struct on the first call and returns its address, so the caller owns nothing
// and the pointer holds only while the library stays loaded.
extern "C" __attribute__((visibility("default"))) const FrenchResourceTables* QuorviaFrenchResources()
{
    static const FrenchResourceTables tables = [] {
        FrenchResourceTables t{};
        t.Version = kFrenchResourceVersion;
        t.Strings = FrenchStrings().data();
        t.StringCount = FrenchStrings().size();
        t.UiTexts = FrenchUiTexts().data();
        t.UiTextCount = FrenchUiTexts().size();
        return t;
    }();
    return &tables;
}
