// The English string table, in number order (the lookup sorts its own index,
// so a misplaced entry still works; a test rejects a number given twice). Texts are Windows-1252 with C escapes.

#include "resources/Strings.h"

namespace {

// The numbers are the link to the callers and to the French table, so gaps stay and existing rows
// are not renumbered. Several texts are printf formats whose placeholders must keep their count,
// type and order in either language, since a lookup may return one or the other: 150 takes an %lu
// and then a %s, 268 an %i and then two %s. Spaces at the ends are deliberate parts of the text,
// as in 269 " has unknown event ", which has one on both sides.
const StringEntry kEnglish[] = {
    // -- entries, sorted by number --
    {23, "Only one document may be open at a time!"},
    {29, "Illegal file format (version)"},
    {46, "in"},
    {114, "Date"},
    {115, "Time"},
    {126, "Did you know..."},
    {127, "Tips file does not exist in the prescribed directory"},
    {130, "Trouble reading the tips file"},
    {149, "%lu MB"},
    {150, "%lu MB Free on %s"},
    {158, "Unavailable"},
    {199, "No more than %i events per meet"},
    {201, "Empty string"},
    {202, "Incorrect format for '%s', which should be format '%s'"},
    {258, "Two air scores in Sarvel Devo!"},
    {259, "Jump 1 needs agreement on jump names and judges scores."},
    {260, "Jump 2 needs agreement on jump names and judges scores."},
    {261, "Scores outside range of 0 to 100"},
    {262, "Error in format: "},
    {264, "Illegal bib for: %s"},
    {265, "Illegal group for: %s"},
    {266, "Illegal ID number for: %s"},
    {267, "Name or ID # for '%s (%s/%s)' same as '%s (%s/%s)' . Not loaded.."},
    {268, "Bib number %i used for both '%s' and '%s'. Hit OK to fix."},
    {269, " has unknown event "},
    {273, "Defaulting to new meet"},
    {291, "No events exist -- use Options/AddAnotherEvent"},
    {301, "Cannot import with existing people."},
    {302, "Cannot create file"},
    {314, "Warning: Scores may not be saved for competitors with a zero bib number"},
    {315, "File/SaveAs changes the location of future saves.\n To only make a copy, hit cancel and use File/Backup"},
    {316, "Warning: All future saves go into "},
    {317, "Warning: Saving to floppy is highly discouraged"},
    {318, "Incorrect Quorvia data at front of file. \nHit OK to skip to data."},
    {319, "No data found. New File assumed."},
    {320, "Merged bibs will be lost! Go into merge file, set option for diff bibs by event, then re-merge!"},
    {321, "Merged bibs will be lost! Set option for diff bibs by event, then re-merge!"},
    {323, "Illegal section: "},
    {324, "Illegal Option: "},
    {325, "Loading"},
    {326, "Illegal code: "},
    {327, "\"No events exist -- use Options/AddAnotherEvent\""},
    {344, "Illegal course length. Pace time not reset."},
    {345, "Quorvia was already running. \nThis copy will exit."},
    {373, "Ineligible duals skier with scores, bib %i, round %i. Permanently delete scores?"},
    {374, "Error in formula"},
    {376, "Too many qualifier levels"},
    {377, "No runs available"},
    {57344, "Quorvia Windows Application"},
    {57345, "For Help, press F1"},
};

} // namespace

// Gives the rows in source order with the length taken from the array. The array is static, so the
// span stays valid for the whole run. English() in src/resources/Strings.cpp reads it once, at the
// first lookup that needs English, and then works from its own sorted copy.
std::span<const StringEntry> EnglishStrings() { return kEnglish; }
