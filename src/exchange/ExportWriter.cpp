/*
 * Builds XML export documents line by line in one shared text buffer and packs them into a zip.
 * BeginExportZip opens the zip and resets the checks; for each document, XmlDeclaration empties
 * the buffer, the element calls append to it, and EndExportDocument converts it to UTF-8 and adds
 * it to the zip. FinishExportZip then closes the zip, or discards it if a check failed. The
 * indent, the buffer, the check results and the open zip all live in the one state that Writer()
 * returns.
 */
#include "exchange/ExportWriter.h"

#include "document/MeetArchive.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Operator.h"
#include "platform/ZipArchive.h"

#include <filesystem>
#include <memory>

bool DuplicatePlainFiles = false;
std::string RedirectedExportPath;

namespace {

namespace fs = std::filesystem;

// One export at a time, on the user-interface thread.
struct ExportWriterState {
    // One blank for each element now open; XmlOpenElement adds it and XmlCloseElement takes it
    // off.
    std::string Indent;
    // The document being built, as Windows-1252 bytes with CR LF line ends, until
    // EndExportDocument converts it.
    std::string Document;
    bool Checking = false;
    bool ChecksCancelled = false;
    // Holds for the whole zip, not just one document: once set, EndExportDocument adds nothing
    // more and FinishExportZip discards the zip, unless ClearExportProblems is called in between.
    bool Failed = false;
    std::string FirstProblem;
    std::string CheckContext;
    std::string CheckSection;
    std::unique_ptr<CZipArchive> Zip;
    // Keeps the first zip error only, since later ones are stored just when this is empty.
    std::string ZipError;
    fs::path PlainFolder;
};

ExportWriterState& Writer()
{
    static ExportWriterState state;
    return state;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Folders a program may not write to: none given, the root, the programs'
// own folders and the system's.
bool IsProtectedFolder(const std::string& folder)
{
    return folder.empty() || folder == "/" || folder == "\\" ||
           folder.find("Program Files") != std::string::npos ||
           folder.find("\\Windows\\") != std::string::npos ||
           folder.find("/Windows/") != std::string::npos;
}

// The folder part of a path with its separator, as the message shows it.
std::string FolderText(const fs::path& path)
{
    // "/home/a/out.zip" gives "/home/a/", "/out.zip" gives "/" with no second separator, and a
    // bare "out.zip" gives an empty text, which IsProtectedFolder counts as no folder.
    std::string folder = path.parent_path().string();
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

// Indexed by language, 1 for French. The first %s is the refused folder, the second its
// replacement. A hex escape swallows every hex digit after it, so a letter from a to f must not
// directly follow one.
const char* const kProtectedFolder[2] = {
    "'%s' is a protected folder. Changed to '%s'",
    "'%s' est un dossier prot\xE9g\xE9. Chang\xE9 \xE0 '%s'",
};

} // namespace

void AppendExportLine(std::string_view line)
{
    std::string& doc = Writer().Document;
    doc.append(line);
    doc.append("\r\n");
}

void XmlDeclaration(std::string_view declaration)
{
    ExportWriterState& w = Writer();
    w.Indent.clear();
    w.Document.clear();
    if (!declaration.empty())
        AppendExportLine("<?" + std::string(declaration) + "?>");
}

void XmlOpenElement(std::string_view tag)
{
    ExportWriterState& w = Writer();
    // Written before the indent grows, so the opening tag lines up with its closing tag, and
    // XmlCloseElement shrinks the indent before it writes.
    AppendExportLine(w.Indent + "<" + std::string(tag) + ">");
    w.Indent.insert(0, 1, ' ');
}

void XmlCloseElement(std::string_view name)
{
    ExportWriterState& w = Writer();
    if (!w.Indent.empty())
        w.Indent.erase(0, 1);
    AppendExportLine(w.Indent + "</" + std::string(name) + ">");
}

// Writes one element on a line, first checking its value when checking is on. The tag is repeated
// in the closing tag, so it must be a bare name without attributes.
void XmlElement(std::string_view tag, std::string_view value, std::string_view checkLabel,
                std::string_view checkMask)
{
    ExportWriterState& w = Writer();
    // After a Cancel the later elements are neither checked nor written, which spares the operator
    // further prompts; only BeginExportZip lifts this.
    if (w.ChecksCancelled)
        return;
    if (w.Checking) {
        int id = 0;
        std::string problem;
        // Copies, because a string_view need not end in the NUL that the %s formats rely on.
        const std::string valueText(value);
        const std::string maskText(checkMask);
        if (value.empty()) {
            id = 201;
            problem = LoadResString(201);
        } else if (!checkMask.empty() && !MatchCodePattern(value, checkMask)) {
            id = 202;
            problem = FormatC(LoadResString(202).c_str(), valueText.c_str(), maskText.c_str());
        }
        if (id != 0) {
            const std::string name(checkLabel.empty() ? tag : checkLabel);
            Prompt p;
            p.id = id;
            // Section and context are joined with nothing between them, so any separator has to be
            // part of those texts.
            p.text = FormatC("%s %s %s (%s%s)", problem.c_str(), LoadResString(46).c_str(),
                             name.c_str(), w.CheckSection.c_str(), w.CheckContext.c_str());
            p.buttons = Buttons::OkCancel;
            p.icon = PromptIcon::Warning;
            // Must come before Failed is set below, or the first problem would never be kept.
            if (!w.Failed)
                w.FirstProblem = p.text;
            if (Prompter().Ask(p) == Answer::Cancel)
                w.ChecksCancelled = true;
            w.Failed = true;
        }
    }
    // The line is written after a failed check too: the operator sees the
    // whole document if it is duplicated as a plain file.
    const std::string t(tag);
    AppendExportLine(w.Indent + "<" + t + ">" + XmlFoldValue(value) + "</" + t + ">");
}

void XmlElementText(std::string_view tag, std::string_view text)
{
    // With no label or mask, an empty value still counts as a problem while checking is on, and is
    // reported under the tag itself.
    XmlElement(tag, text, {}, {});
}

void XmlElementInt(std::string_view tag, int value)
{
    XmlElementText(tag, FormatC("%d", value));
}

void XmlElementChar(std::string_view tag, char value)
{
    XmlElementText(tag, std::string(1, value));
}

void XmlComment(std::string_view text)
{
    AppendExportLine(Writer().Indent + "<!-- " + std::string(text) + " -->");
}

void XmlSetChecking(bool on) { Writer().Checking = on; }
void XmlSetCheckContext(std::string_view context) { Writer().CheckContext = context; }
void XmlSetCheckSection(std::string_view section) { Writer().CheckSection = section; }

// In the mask, 9 is a required digit, A a required ASCII letter, and 0 a digit that may be missing
// if the value ends there; any other character accepts any one character. With "A900", "B7" and
// "B75" match, "B" fails for want of its digit, and "B7512" fails because it outlasts the mask.
bool MatchCodePattern(std::string_view value, std::string_view mask)
{
    for (std::size_t i = 0;; ++i) {
        if (i >= mask.size())
            return i >= value.size();
        char m = mask[i];
        if (m == '0') {
            if (i >= value.size())
                return true;
            m = '9';
        }
        if (i >= value.size())
            return false;
        if (m == '9' && !IsDigit(value[i]))
            return false;
        if (m == 'A' && !IsAsciiLetter(value[i]))
            return false;
    }
}

std::string XmlFoldValue(std::string_view value)
{
    // XML has no way to write the control characters (a name from an import
    // may hold 0x01 or ESC): a document holding one is refused by every
    // parser. They become blanks, as text typed into the meet does.
    std::string folded = FoldAccents(RemoveControlChars(value));
    std::string out;
    out.reserve(folded.size());
    // One pass over the folded text, so the ampersand of an entity just added is not escaped
    // again.
    for (char c : folded) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out.push_back(c);
    }
    return out;
}

// zipPath is changed in place when its folder is protected, so the caller must pass the changed
// path on to FinishExportZip.
void BeginExportZip(std::string& zipPath)
{
    ExportWriterState& w = Writer();
    fs::path path(zipPath);
    w.PlainFolder = path.parent_path();

    std::string folder = FolderText(path);
    if (IsProtectedFolder(folder)) {
        const std::string stem = path.stem().string();
        // Kept without the extension, while zipPath below keeps it.
        RedirectedExportPath = (fs::path(DataFolder) / stem).string();
        zipPath = (fs::path(DataFolder) / (stem + path.extension().string())).string();
        fs::path moved(zipPath);
        w.PlainFolder = moved.parent_path();
        const char* format = kProtectedFolder[ReportLanguage == 1 ? 1 : 0];
        AskText(FormatC(format, folder.c_str(), FolderText(moved).c_str()), Buttons::Ok,
                PromptIcon::Information);
    }

    w.Zip = std::make_unique<CZipArchive>();
    w.ZipError.clear();
    // A failure here does not stop the export: the documents are still built, and FinishExportZip
    // reports the error.
    if (!w.Zip->New(zipPath))
        w.ZipError = "Start: " + w.Zip->LastError() + "\r\n";

    w.Failed = false;
    w.FirstProblem.clear();
    w.ChecksCancelled = false;
    // Checking, context and section are reset here, so they have to be set after this call.
    w.Checking = false;
    w.CheckContext.clear();
    w.CheckSection.clear();
}

void EndExportDocument(const std::string& entryName)
{
    ExportWriterState& w = Writer();
    const std::string bytes = Cp1252ToUtf8(w.Document);
    // After a failed check the document stays out of the zip, but the plain copy below is still
    // written.
    if (!w.Failed && w.Zip && w.Zip->IsOpen()) {
        // A document missing from the zip is a failed export, reported at
        // the end with the others.
        if (!w.Zip->Append(entryName, bytes) && w.ZipError.empty())
            w.ZipError = "End: " + w.Zip->LastError() + "\r\n";
    }
    if (DuplicatePlainFiles) {
        if (!WriteFileAtomically((w.PlainFolder / entryName).string(), bytes)) {
            AskId(302);
            return;
        }
    }
    w.Document.clear();
}

void AddFileToExportZip(const std::string& path)
{
    ExportWriterState& w = Writer();
    if (w.Zip && w.Zip->IsOpen())
        AddFileToZip(*w.Zip, path);
}

bool FinishExportZip(const std::string& zipPath, bool write)
{
    ExportWriterState& w = Writer();
    bool written = false;
    if (w.Zip && w.Zip->IsOpen()) {
        if (!write || w.Failed) {
            // Nothing has been written yet: dropping the zip leaves whatever
            // was at the path before the export.
            w.Zip->Discard();
        } else if (w.Zip->Close()) {
            // Closing is not enough: an entry that could not be added earlier also makes the
            // result false.
            written = w.ZipError.empty();
        } else if (w.ZipError.empty()) {
            w.ZipError = "End: " + w.Zip->LastError() + "\r\n";
        }
    }
    if (!w.ZipError.empty()) {
        AskText("ZIP failed. Try changing export folder, if still having problems send a screenshot "
                "of this page to " + SupportMailbox + "\r\n" + zipPath + "\r\n" + w.ZipError);
        written = false;
    }
    w.Zip.reset();
    w.Document.clear();
    return written;
}

// A reference to the live buffer, so read it before EndExportDocument or FinishExportZip empties
// it.
const std::string& ExportDocumentText() { return Writer().Document; }
bool ExportFailed() { return Writer().Failed; }
const std::string& ExportFirstProblem() { return Writer().FirstProblem; }
// Lets later documents into the zip again, but leaves a Cancel and any zip error standing.
void ClearExportProblems()
{
    Writer().Failed = false;
    Writer().FirstProblem.clear();
}
bool ExportChecksCancelled() { return Writer().ChecksCancelled; }
const std::string& ExportZipError() { return Writer().ZipError; }
