/*
 * Tells whether the same user already runs the program, creating the lock at the first question
 * and holding it in m_checker.
 */
#include "platform/ui/SingleInstanceWx.h"

#include <wx/snglinst.h>
#include <wx/utils.h>

CSingleInstanceWx::CSingleInstanceWx(const std::string& folder) : m_folder(folder) {}

CSingleInstanceWx::~CSingleInstanceWx() = default;

bool CSingleInstanceWx::AnotherIsRunning()
{
    if (!m_checker) {
        m_checker = std::make_unique<wxSingleInstanceChecker>();
        // The user's id gives each user a lock of their own.
        const wxString name = wxString(kSingleInstanceName) + "-" + wxGetUserId();
        if (!m_checker->Create(name, wxString::FromUTF8(m_folder)))
            return false;   // no lock to be had: run rather than refuse to start
    }
    return m_checker->IsAnotherRunning();
}
