#pragma once
// "Meet:  Logo": the image files of the three logos of printed reports
// (left top, right top, bottom), their sizes in percent and whether logos
// appear at all. The page layout shows where each goes; its buttons browse
// for that logo's file as the Browse buttons do.

#include "setup/MeetOptionsModel.h"
#include "setup/ui/OptMtSheet.h"

#include <array>
#include <functional>
#include <string>

class wxButton;
class wxCheckBox;
class wxTextCtrl;

class COptMtLogo final : public COptMtPage {
public:
    enum {
        IDD = 203,
        IDC_FILELEFT = 1726,
        IDC_FILERIGHT = 1728,
        IDC_FILEBOTTOM = 1729,
        IDC_SCALELEFT = 1736,
        IDC_SCALERIGHT = 1737,
        IDC_SCALEBOTTOM = 1738,
        IDC_SHOWLOGOS = 1732,
    };
    // By LogoPlace: the file edits, the scale edits, the Browse buttons and
    // the picture buttons of the page layout.
    static const int FileIds[kLogoPlaces];
    static const int ScaleIds[kLogoPlaces];
    static const int BrowseIds[kLogoPlaces];
    static const int PictureIds[kLogoPlaces];

    explicit COptMtLogo(wxWindow* parent);

    void OpenPage() override;
    bool CheckFields() override;
    void ApplyPage() override;

    CMeetLogoModel& Model() { return m_model; }

    // Browse (or a picture button) for a place: the file dialog, starting at
    // the current file; a chosen file goes into that logo's edit.
    void Browse(int place);
    // The file dialog; tests put their own in its place. Returns the path
    // chosen, empty for Cancel.
    std::function<std::string(const std::string& current)> AskImageFile;

private:
    void ShowValues();
    void ShowPictures();
    std::string AskImageFileWx(const std::string& current);

    CMeetLogoModel m_model;
    std::array<wxTextCtrl*, kLogoPlaces> m_files{};
    std::array<wxTextCtrl*, kLogoPlaces> m_scales{};
    std::array<wxButton*, kLogoPlaces> m_pictures{};
    wxCheckBox* m_show = nullptr;
};
