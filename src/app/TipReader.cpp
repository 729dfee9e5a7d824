#include "app/TipReader.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "platform/ProgramSettings.h"

#include <sys/stat.h>

#include <ctime>

namespace {

// fgets() with this buffer: a line of more than 999 characters goes on as
// the next line.
constexpr int kLineBuffer = 1000;

// Lines that begin with a blank, a tab, ';' or a line end are comments or
// spacing. '\r' is a line end too: a file written on Windows has "\r\n".
bool IsTip(const char* line)
{
    switch (line[0]) {
    case ' ': case '\t': case '\n': case '\r': case ';': case '\0':
        return false;
    default:
        return true;
    }
}

} // namespace

std::string TipsFilePath()
{
    std::string folder = HomeFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    // A French program shows the French tips where the folder has them.
    if (UiLanguage == 1) {
        struct stat st {};
        if (::stat((folder + "tips_fr.txt").c_str(), &st) == 0)
            return folder + "tips_fr.txt";
    }
    return folder + "tips.txt";
}

std::string FileTimeStampText(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    std::tm t{};
    std::time_t when = st.st_mtime;
    ::localtime_r(&when, &t);
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return FormatC("%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[t.tm_wday % 7], kMonths[t.tm_mon % 12],
                   t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
}

CTipReader::CTipReader(const std::string& path, ISettingsStore& store) : m_store(store)
{
    m_showAtStartup = store.Get(kTipStartUp) == 0;
    long position = store.Get(kTipFilePos);

    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file) {
        m_tip = LoadResString(127);
        return;
    }
    std::string stamp = FileTimeStampText(path);
    if (stamp != store.Get(kTipTimeStamp)) {
        store.Set(kTipTimeStamp, stamp);
        position = 0;
    }
    if (std::fseek(m_file, position, SEEK_SET) != 0) {
        AskId(130);
        return;
    }
    NextTip();
}

CTipReader::~CTipReader()
{
    if (!m_file)
        return;
    long position = std::ftell(m_file);
    if (position >= 0)
        m_store.Set(kTipFilePos, int(position));
    std::fclose(m_file);
}

void CTipReader::NextTip()
{
    if (!m_file)
        return;
    char line[kLineBuffer];
    // The end of the file is met at most twice: once where reading began
    // and once after going round, so a file without a tip ends.
    int ends = 0;
    for (;;) {
        if (!std::fgets(line, kLineBuffer, m_file)) {
            if (++ends == 2) {
                m_tip.clear();
                return;
            }
            std::clearerr(m_file);
            if (std::fseek(m_file, 0, SEEK_SET) != 0) {
                AskId(130);
                m_tip.clear();
                return;
            }
            continue;
        }
        if (IsTip(line)) {
            m_tip = line;
            return;
        }
    }
}

std::string CTipReader::DisplayText() const
{
    std::string text = m_tip;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

void CTipReader::Close(bool showAtStartup)
{
    m_showAtStartup = showAtStartup;
    m_store.Set(kTipStartUp, showAtStartup ? 0 : 1);
}
