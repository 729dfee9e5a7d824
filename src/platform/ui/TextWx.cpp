/*
 * Converts text between cp1252 bytes and wxString, with one converter for both ways.
 */
#include "platform/ui/TextWx.h"

#include <wx/control.h>
#include <wx/strconv.h>

namespace {

wxCSConv& Cp1252()
{
    static wxCSConv conv(wxFONTENCODING_CP1252);
    return conv;
}

} // namespace

wxString ToWx(std::string_view cp1252)
{
    return wxString(cp1252.data(), Cp1252(), cp1252.size());
}

std::string FromWx(const wxString& text)
{
    std::string out;
    out.reserve(text.length());
    // One character at a time, so that one without a cp1252 code costs only itself: a Greek alpha
    // between A and B gives "A?B".
    for (wxUniChar c : text) {
        wxString one(c);
        wxCharBuffer b = one.mb_str(Cp1252());
        if (b.length() == 1)
            out += b.data()[0];
        else
            out += '?';
    }
    return out;
}

// Doubles each ampersand, so "R&D" shows as written instead of underlining the D.
wxString LabelOf(std::string_view cp1252) { return wxControl::EscapeMnemonics(ToWx(cp1252)); }
