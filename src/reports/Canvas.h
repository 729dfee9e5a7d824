#pragma once
// The drawing surface that printed pages are drawn on, in twips (1440 to the
// inch) with y growing upward: the top of the printable area is y 0 and every
// position below it is negative. The printer, the preview and a memory page
// each get an adapter in the window library; tests and the measuring pass of
// the dual bracket use the recording surface of RecordingCanvas.h.

#include <string>
#include <string_view>

// A font by face, height and weight, as the pages ask for it. A negative
// height is the character height (so -190 is a 9.5 point font); the adapter
// picks the installed face that stands in for the one named.
struct FontSpec {
    std::string face;       // "Courier New", "Arial" or "Times New Roman"
    int height = -190;      // twips
    int weight = 400;       // 400 normal, 600 semibold, 700 bold
    bool fixedPitch = false;

    bool operator==(const FontSpec&) const = default;
};

// The metrics a page needs of the selected font, in twips.
struct TextMetrics {
    int height = 0;             // ascent + descent
    int externalLeading = 0;
    int aveCharWidth = 0;

    int LineHeight() const { return height + externalLeading; }
};

enum class PenStyle { Solid, Dash, Dot };

struct PenSpec {
    int width = 0;              // twips; 0 is the thinnest line the device draws
    PenStyle style = PenStyle::Solid;

    bool operator==(const PenSpec&) const = default;
};

// The three logo places of a page.
enum class LogoSlot { Left = 0, Right = 1, Bottom = 2 };

class ICanvas {
public:
    virtual ~ICanvas() = default;

    virtual void SetFont(const FontSpec& font) = 0;
    virtual FontSpec Font() const = 0;
    virtual TextMetrics Metrics() const = 0;
    virtual int TextWidth(std::string_view text) const = 0;
    // Text by its top-left corner; text is Windows-1252.
    virtual void Text(int x, int y, std::string_view text) = 0;

    virtual void SetPen(const PenSpec& pen) = 0;
    virtual PenSpec Pen() const = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Outlines by two corners (left, top, right, bottom), nothing filled.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // The image prepared for the slot, stretched into the box whose top-left
    // corner is (x, y), width w and height h (both positive, h downward).
    virtual void Logo(LogoSlot slot, int x, int y, int w, int h) = 0;
};

// Keeps the font and pen of a canvas and puts them back at the end of a
// scope, as each drawing step selects its own and restores the previous.
class CCanvasState {
public:
    explicit CCanvasState(ICanvas& canvas)
        : m_canvas(canvas), m_font(canvas.Font()), m_pen(canvas.Pen()) {}
    ~CCanvasState() { m_canvas.SetFont(m_font); m_canvas.SetPen(m_pen); }
    CCanvasState(const CCanvasState&) = delete;
    CCanvasState& operator=(const CCanvasState&) = delete;
private:
    ICanvas& m_canvas;
    FontSpec m_font;
    PenSpec m_pen;
};

// The installed face that stands in for a face the pages name: the
// metric-compatible Liberation fonts, so that a line measured for "Courier
// New" takes the same width on paper.
std::string InstalledFace(std::string_view face);

// The print font of a report page at a pitch in points: semibold fixed-width.
FontSpec PrintFont(double pitch);
// The same font as the font fitting measures it: its height is computed as
// trunc(pitch / 11 * -220), one twip smaller for some pitches.
FontSpec MeasuringFont(double pitch);
