#pragma once
// The logo images that printed reports draw: read from their files with
// every image format wx knows, transparent parts laid on white. They live
// for the whole run of the program; LoadMeetLogos (setup/MeetLogos.h)
// decides when one is read again.

#include "setup/MeetLogos.h"

#include <wx/bitmap.h>

// The image of a place (LogoLeft, LogoRight, LogoBottom); not Ok() when the
// place has none.
const wxBitmap& LogoBitmap(int place);

// Reads one image file into the place's image; false when it cannot be read
// (the place then has none). Only a regular file of at most kMaxLogoBytes is
// read: a FIFO or a device would hold the program in the image reader.
bool LoadLogoBitmap(const std::string& file, int place);

// The keeper of the images that the program installs (InstallLogoImages).
ILogoImages& WxLogoImages();
