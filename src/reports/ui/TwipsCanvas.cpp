#include "reports/ui/TwipsCanvas.h"

#include "platform/ui/TextWx.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

wxFont PageFont(const FontSpec& font)
{
    // A negative height is the character height in twips: 20 to the point.
    const double points = std::abs(font.height) / 20.0;
    wxFontInfo info(std::max(points, 1.0));
    info.FaceName(InstalledFace(font.face))
        .Family(font.fixedPitch ? wxFONTFAMILY_TELETYPE
                : font.face == "Times New Roman" ? wxFONTFAMILY_ROMAN : wxFONTFAMILY_SWISS)
        .Weight(font.weight);
    return wxFont(info);
}

CTwipsCanvas::CTwipsCanvas(wxDC& dc, double unitsPerTwip) : m_dc(dc), m_scale(unitsPerTwip)
{
    SetFont(m_font);
    SetPen(m_pen);
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.SetTextForeground(*wxBLACK);
}

void CTwipsCanvas::SetLogoImage(LogoSlot slot, const wxImage* image)
{
    m_logos[static_cast<int>(slot)] = image;
}

wxCoord CTwipsCanvas::X(int x) const
{
    return static_cast<wxCoord>(std::lround((x + m_originX) * m_scale));
}

wxCoord CTwipsCanvas::Y(int y) const
{
    return static_cast<wxCoord>(std::lround((m_originY - y) * m_scale));
}

int CTwipsCanvas::Twips(wxCoord units) const
{
    return static_cast<int>(std::lround(units / m_scale));
}

void CTwipsCanvas::SetFont(const FontSpec& font)
{
    m_font = font;
    m_dc.SetFont(PageFont(font));
}

TextMetrics CTwipsCanvas::Metrics() const
{
    wxCoord w = 0, h = 0, descent = 0, leading = 0;
    m_dc.GetTextExtent("x", &w, &h, &descent, &leading);
    TextMetrics m;
    m.height = Twips(h);
    m.externalLeading = Twips(leading);
    m.aveCharWidth = Twips(m_dc.GetCharWidth());
    return m;
}

int CTwipsCanvas::TextWidth(std::string_view text) const
{
    wxCoord w = 0, h = 0;
    m_dc.GetTextExtent(ToWx(text), &w, &h);
    return Twips(w);
}

void CTwipsCanvas::Text(int x, int y, std::string_view text)
{
    m_dc.DrawText(ToWx(text), X(x), Y(y));
}

void CTwipsCanvas::SetPen(const PenSpec& pen)
{
    m_pen = pen;
    const int width = std::max(1, static_cast<int>(std::lround(pen.width * m_scale)));
    const wxPenStyle style = pen.style == PenStyle::Dash ? wxPENSTYLE_SHORT_DASH
                           : pen.style == PenStyle::Dot  ? wxPENSTYLE_DOT
                                                         : wxPENSTYLE_SOLID;
    wxPen p(*wxBLACK, width, style);
    p.SetCap(wxCAP_BUTT);
    m_dc.SetPen(p);
}

void CTwipsCanvas::Line(int x1, int y1, int x2, int y2)
{
    m_dc.DrawLine(X(x1), Y(y1), X(x2), Y(y2));
}

void CTwipsCanvas::Rectangle(int left, int top, int right, int bottom)
{
    const wxCoord l = X(std::min(left, right)), r = X(std::max(left, right));
    const wxCoord t = Y(std::max(top, bottom)), b = Y(std::min(top, bottom));
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawRectangle(l, t, r - l, b - t);
}

void CTwipsCanvas::Ellipse(int left, int top, int right, int bottom)
{
    const wxCoord l = X(std::min(left, right)), r = X(std::max(left, right));
    const wxCoord t = Y(std::max(top, bottom)), b = Y(std::min(top, bottom));
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawEllipse(l, t, r - l, b - t);
    // A GTK printer's context draws an ellipse between a save and a restore
    // of its cairo state: the restore puts back the transparent fill as the
    // colour to draw with, while the context still takes the outline's
    // black for its current colour and does not set it again. Every name,
    // number and line after the first bout ellipse of a bracket was then
    // drawn invisible on paper (the preview's context has no such memory).
    // Selecting the brush again makes the two agree, so that the next text
    // or line sets its colour.
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
}

void CTwipsCanvas::Logo(LogoSlot slot, int x, int y, int w, int h)
{
    const wxImage* image = m_logos[static_cast<int>(slot)];
    if (!image || !image->IsOk() || w <= 0 || h <= 0)
        return;
    // Scale to the device's own pixels so that a printer gets the image at
    // its resolution, not at the size of a screen.
    double ux = 1, uy = 1;
    m_dc.GetUserScale(&ux, &uy);
    const int dw = std::max(1, static_cast<int>(std::lround(w * m_scale * ux)));
    const int dh = std::max(1, static_cast<int>(std::lround(h * m_scale * uy)));
    const wxBitmap bitmap(image->Scale(dw, dh, wxIMAGE_QUALITY_HIGH));
    const wxCoord dx = m_dc.LogicalToDeviceX(X(x));
    const wxCoord dy = m_dc.LogicalToDeviceY(Y(y));
    const wxPoint origin = m_dc.GetLogicalOrigin();
    m_dc.SetUserScale(1, 1);
    m_dc.SetLogicalOrigin(0, 0);
    m_dc.DrawBitmap(bitmap, dx - m_dc.GetDeviceOrigin().x, dy - m_dc.GetDeviceOrigin().y);
    m_dc.SetLogicalOrigin(origin.x, origin.y);
    m_dc.SetUserScale(ux, uy);
}
