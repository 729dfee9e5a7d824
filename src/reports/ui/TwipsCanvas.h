#pragma once
// The page drawing surface on a wxDC: twips with y upward mapped to the DC's
// logical units, the pages' font faces to the installed Liberation faces,
// and the three prepared logos drawn from their images.

#include "reports/Canvas.h"

#include <wx/dc.h>
#include <wx/image.h>

class CTwipsCanvas final : public ICanvas {
public:
    // unitsPerTwip: logical units of the DC per twip; a font of one point
    // must take 20 twips on it (the printout sets its user scale so).
    CTwipsCanvas(wxDC& dc, double unitsPerTwip);

    // Where the page's (0, 0) lies on the DC, in twips from its top-left
    // corner (the paper's edge when the device prints to it).
    void SetOrigin(int twipsRight, int twipsDown) { m_originX = twipsRight; m_originY = twipsDown; }

    // The image of a logo slot (not owned); none leaves the slot empty.
    void SetLogoImage(LogoSlot slot, const wxImage* image);

    void SetFont(const FontSpec& font) override;
    FontSpec Font() const override { return m_font; }
    TextMetrics Metrics() const override;
    int TextWidth(std::string_view text) const override;
    void Text(int x, int y, std::string_view text) override;

    void SetPen(const PenSpec& pen) override;
    PenSpec Pen() const override { return m_pen; }
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Logo(LogoSlot slot, int x, int y, int w, int h) override;

private:
    wxCoord X(int x) const;
    wxCoord Y(int y) const;
    int Twips(wxCoord units) const;

    wxDC& m_dc;
    double m_scale;
    int m_originX = 0;
    int m_originY = 0;
    FontSpec m_font;
    PenSpec m_pen;
    const wxImage* m_logos[3] = {};
};

// The wxFont that stands for a page font, at its size in points.
wxFont PageFont(const FontSpec& font);
