#pragma once
// The three logo images of printed reports (left top, right top, bottom).
// The images themselves are windows-side objects kept for the whole run of
// the program; this part decides which to load: a logo is loaded again only
// when the meet names another file than the one its image came from, so
// opening the logo page and pressing OK without a change reads nothing.

#include <array>
#include <cstddef>
#include <string>

enum LogoPlace : int { LogoLeft = 0, LogoRight = 1, LogoBottom = 2 };
inline constexpr int kLogoPlaces = 3;
// A logo file larger than this is no logo for a printed page.
inline constexpr std::size_t kMaxLogoBytes = std::size_t(64) << 20;

// Where the images are kept. The program installs one that reads image
// files (all formats the image library knows, on a white background);
// tests install a fake.
struct ILogoImages {
    virtual ~ILogoImages() = default;
    // Reads the image file into the place's image; false when the file is
    // missing, empty or not an image (the place then has no image).
    virtual bool LoadLogoBitmap(int place, const std::string& file) = 0;
    // The place's image is given up.
    virtual void ReleaseLogo(int place) = 0;
};
ILogoImages* InstalledLogoImages();
void InstallLogoImages(ILogoImages* images);

// The logo file of a place in the meet state (LogoLeftFile ...).
std::string& LogoFileOf(int place);

// For left, right and bottom in turn: a place whose file is exactly the one
// its image was last loaded from is left alone; otherwise the file is
// remembered, the old image released and the new one loaded. A file that
// cannot be read (an empty name too) shows string 368 with the file name.
void LoadMeetLogos();

// The file a place's image was last loaded from ("" at start).
const std::string& LoadedLogoFile(int place);
// Forgets what was loaded (the images stay with the installed keeper).
void ForgetLoadedLogos();
