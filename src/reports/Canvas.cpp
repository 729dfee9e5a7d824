/*
 * Maps the face names that pages ask for to installed fonts and builds semibold fixed-pitch specs;
 * a face it does not know comes back unchanged.
 */
#include "reports/Canvas.h"

std::string InstalledFace(std::string_view face)
{
    if (face == "Courier New")
        return "Liberation Mono";
    if (face == "Arial")
        return "Liberation Sans";
    if (face == "Times New Roman")
        return "Liberation Serif";
    return std::string(face);
}

FontSpec PrintFont(double pitch)
{
    return {"Courier New", static_cast<int>(pitch * -20), 600, true};
}

FontSpec MeasuringFont(double pitch)
{
    return {"Courier New", static_cast<int>(pitch / 11 * -220), 600, true};
}
