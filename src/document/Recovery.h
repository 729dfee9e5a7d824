#pragma once
// Data recovery: while a meet is open and modified, a copy of it is saved
// every few minutes into the user's local data folder through the program's
// own meet-file writer. A clean exit removes the copy; after an unclean exit
// (a crash, a killed process) the next start finds it and offers it.
//
// The copy never touches the document: not its path, not its modified flag,
// not the change counter, and no archive is written for it.

#include <optional>
#include <string>

class CRecovery {
public:
    // The folder holds "running" (this run's marker), "recovered.qvm" (the
    // copy) and "recovered.txt" (the meet's own path and the copy's time).
    explicit CRecovery(std::string folder = DefaultFolder());

    // $XDG_DATA_HOME/Norvat/Quorvia/recovery (~/.local/share when unset).
    static std::string DefaultFolder();

    struct Copy {
        std::string CopyPath;       // the recovered meet file
        std::string OriginalPath;   // where the meet was kept; empty for a new meet
        std::string SavedAt;        // "YYYY-MM-DD HH:MM" of the copy
    };

    // Call once at start-up, before StartRun: the copy left by a run that
    // did not end cleanly; nothing after a clean exit.
    std::optional<Copy> CopyLeftByUncleanExit() const;

    // Marks this run as running; a run that ends without EndRunCleanly
    // leaves the mark for the next start to find.
    void StartRun();
    // Removes the mark and the copy.
    void EndRunCleanly();

    // Saves the open meet as the copy; originalPath is the document's path.
    // False when it could not be written.
    bool SaveCopy(const std::string& originalPath);
    // The meet was saved or closed: the copy would only be older than it.
    void DiscardCopy();
    bool HasCopy() const;

    const std::string& Folder() const { return m_folder; }

private:
    std::string Path(const char* name) const { return m_folder + "/" + name; }
    std::string m_folder;
};

// Minutes between two recovery copies.
inline constexpr int kRecoveryMinutes = 5;
