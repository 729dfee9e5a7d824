#pragma once
// The tip of the day without its window: the next tip line of the tips file
// in the program folder, with the place in the file kept between runs in
// the "Tip" settings. CTipDlg holds one reader for one display.

#include "platform/Settings.h"

#include <cstdio>
#include <string>

inline constexpr const char* kTipSection = "Tip";
// Inverted: 1 means do not show the tip at start-up.
inline constexpr CIntSetting kTipStartUp{kTipSection, "StartUp", 0};
inline constexpr CIntSetting kTipFilePos{kTipSection, "FilePos", 0};
inline constexpr CTextSetting kTipTimeStamp{kTipSection, "TimeStamp", ""};

// HomeFolder's "tips.txt", or its "tips_fr.txt" for a French program.
std::string TipsFilePath();

// The modification time of a file as the calendar text of ctime() without
// its line end ("Wed Jun 30 21:49:08 1993"), in local time and English
// whatever the desktop's language; empty when the file is not there.
std::string FileTimeStampText(const std::string& path);

class CTipReader {
public:
    // Opens the tips file and reads the next tip. A file changed since the
    // last run (another time stamp) starts again at its first line.
    CTipReader(const std::string& path, ISettingsStore& store);
    // Stores the place in the file, so the next display goes on from there.
    ~CTipReader();
    CTipReader(const CTipReader&) = delete;
    CTipReader& operator=(const CTipReader&) = delete;

    bool ShowAtStartup() const { return m_showAtStartup; }
    bool HasFile() const { return m_file != nullptr; }

    // The tip as read, with its line end; string 127 when there is no file,
    // empty when the file holds no tip.
    const std::string& TipText() const { return m_tip; }
    // The tip without its line end, for showing.
    std::string DisplayText() const;

    void NextTip();
    // "&Close": "StartUp" := 0 when tips are to be shown at start-up, else 1.
    void Close(bool showAtStartup);

private:
    ISettingsStore& m_store;
    std::FILE* m_file = nullptr;
    bool m_showAtStartup = true;
    std::string m_tip;
};
