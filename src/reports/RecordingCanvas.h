#pragma once
// A drawing surface that keeps what is drawn on it instead of drawing: the
// pages' tests read it back, the dual bracket measures its pages with it, and
// the benchmark draws every page of a report on it.
//
// Its fonts are measured by a simple rule close to the Liberation faces: the
// text height is 11/10 and every character 6/10 of the font height (5/10 in
// proportional faces), with no external leading. So "Courier New" at 9.5
// points is 209 twips high and 114 twips wide per character.

#include "reports/Canvas.h"

#include <string>
#include <vector>

struct CanvasOp {
    enum Kind { Text, Line, Rectangle, Ellipse, Logo } kind = Text;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // Text: x1, y1; Logo: x, y, w, h
    std::string text;
    FontSpec font;
    PenSpec pen;
    LogoSlot slot = LogoSlot::Left;
};

class CRecordingCanvas final : public ICanvas {
public:
    void SetFont(const FontSpec& font) override { m_font = font; }
    FontSpec Font() const override { return m_font; }
    TextMetrics Metrics() const override;
    int TextWidth(std::string_view text) const override;
    void Text(int x, int y, std::string_view text) override;

    void SetPen(const PenSpec& pen) override { m_pen = pen; }
    PenSpec Pen() const override { return m_pen; }
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Logo(LogoSlot slot, int x, int y, int w, int h) override;

    // Keep nothing, only measure (the measuring pass, the benchmark).
    void SetRecording(bool on) { m_recording = on; }

    const std::vector<CanvasOp>& Ops() const { return m_ops; }
    void Clear() { m_ops.clear(); }
    std::vector<CanvasOp> OpsOf(CanvasOp::Kind kind) const;
    std::vector<std::string> Texts() const;
    // The first text op whose text is this one, or null.
    const CanvasOp* FindText(std::string_view text) const;
    int OpCount() const { return m_count; }

private:
    void Add(CanvasOp op);

    FontSpec m_font;
    PenSpec m_pen;
    std::vector<CanvasOp> m_ops;
    bool m_recording = true;
    int m_count = 0;
};
