#pragma once
// Pictures of the test display read from the X server itself. A wx screen
// context keeps the first picture it took of the screen and gives it back
// unchanged later in the same program, so every later window would come out
// as whatever stood there at that first moment.

#include <wx/image.h>

#include <string>

// Writes that part of the screen as a PNG file; false when the display
// cannot be read or the file not written.
bool SaveScreenArea(int x, int y, int width, int height, const std::string& path);

// That part of the screen as the display shows it now; not ok when the
// display cannot be read.
wxImage ScreenArea(int x, int y, int width, int height);
