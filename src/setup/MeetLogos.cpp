/*
 * Keeps the three logo images in step with the file names in the meet state, passing only changed
 * names to the installed image keeper.
 */
#include "setup/MeetLogos.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"

namespace {

// Not owned: nothing here deletes it, so it must stay alive while installed.
ILogoImages* g_images = nullptr;
std::array<std::string, kLogoPlaces> g_loaded;

void ReportUnreadableLogo(const std::string& file)
{
    Prompt p;
    p.id = 368;
    p.text = LoadResString(368) + file;
    p.icon = PromptIcon::Warning;
    Prompter().Ask(p);
}

} // namespace

ILogoImages* InstalledLogoImages() { return g_images; }
void InstallLogoImages(ILogoImages* images) { g_images = images; }

std::string& LogoFileOf(int place)
{
    switch (place) {
    case LogoRight:
        return LogoRightFile;
    case LogoBottom:
        return LogoBottomFile;
    default:
        return LogoLeftFile;
    }
}

void LoadMeetLogos()
{
    for (int place = 0; place < kLogoPlaces; ++place) {
        const std::string& file = LogoFileOf(place);
        if (file == g_loaded[size_t(place)])
            continue;
        // Remembered before the load is tried, so an unreadable file is reported once and not
        // tried again until the name changes or ForgetLoadedLogos runs.
        g_loaded[size_t(place)] = file;
        bool read = false;
        if (g_images) {
            g_images->ReleaseLogo(place);
            read = !file.empty() && g_images->LoadLogoBitmap(place, file);
        }
        if (!read)
            ReportUnreadableLogo(file);
    }
}

const std::string& LoadedLogoFile(int place)
{
    static const std::string none;
    return place >= 0 && place < kLogoPlaces ? g_loaded[size_t(place)] : none;
}

void ForgetLoadedLogos()
{
    for (std::string& f : g_loaded)
        f.clear();
}
