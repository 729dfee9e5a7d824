#pragma once
// The meet archive: before a save, the copy of the meet file still on disk
// goes into a zip beside it under a name that tells when it was saved, so
// every earlier state of the meet can be got back.

#include "meet/Quorvia.h"     // ArchiveOnSave

#include <string>

class CZipArchive;

// Turns the archive of earlier copies off while a copy of the meet that is
// not the operator's own save is written (a backup, a recovery copy), and
// back to what it was after.
class CNoArchive {
public:
    CNoArchive() : m_was(ArchiveOnSave) { ArchiveOnSave = false; }
    ~CNoArchive() { ArchiveOnSave = m_was; }
    CNoArchive(const CNoArchive&) = delete;
    CNoArchive& operator=(const CNoArchive&) = delete;
private:
    bool m_was;
};

// Adds the file at path to the zip as an entry named after the file and its
// local modification time, "Meet 2027-01-15 14-03-22.qvm" for Meet.qvm; an
// entry of that name already there gets " (2)", " (3)" ... before the
// extension. The bytes go in unchanged and the entry carries the file's
// time. False, with nothing added, when the file cannot be read or the
// entry not made.
bool AddFileToZip(CZipArchive& zip, const std::string& path);

// An archive that has grown past this size is put aside (ArchiveMeetFile)
// and a new one started: libzip writes a whole archive again to add one
// entry, and a save must stay quick however long the meet has been run.
inline constexpr long long kArchiveRollBytes = 2LL << 20;

// The name a full archive is put aside under: "cup 1.zip", "cup 2.zip" ...
// for "cup.zip", the first that is free.
std::string FullArchiveName(const std::string& zipPath);

// Adds the meet file as it is on disk now (the previous save) to the zip
// archive at zipPath, creating the archive when there is none, and writes
// it. An archive of kArchiveRollBytes or more is first renamed to
// FullArchiveName and a new one started. An existing archive that cannot be
// opened is never recreated or truncated. A failure is put in failure when
// it is given (the caller tells it), else shown to the operator as one
// warning; the save goes on either way. True when the copy is in the
// archive; false also when there is no meet file yet (nothing to keep, no
// message).
bool ArchiveMeetFile(const std::string& meetPath, const std::string& zipPath, std::string* failure = nullptr);

// The operator's message for an archive failure: after a save that worked
// ("The meet is saved all the same"), or as the second half of the reason
// a save failed.
std::string ArchiveFailedText(const std::string& zipPath, const std::string& why, bool meetSaved);
