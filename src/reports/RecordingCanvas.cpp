/*
 * Turns drawing calls into CanvasOp records that can be searched afterwards. The drawing methods
 * go through Add, which stamps the current font and pen on the record, so a later SetFont or
 * SetPen does not alter what was drawn before.
 */
#include "reports/RecordingCanvas.h"

#include <cstdlib>

TextMetrics CRecordingCanvas::Metrics() const
{
    // The sign of the font height is ignored and divisions round down: 190 or -190 gives a text
    // height of 209 and a fixed character width of 114.
    const int h = std::abs(m_font.height);
    TextMetrics m;
    m.height = h * 11 / 10;
    m.aveCharWidth = m_font.fixedPitch ? h * 6 / 10 : h * 5 / 10;
    return m;
}

int CRecordingCanvas::TextWidth(std::string_view text) const
{
    // Counts bytes, so a character stored in several bytes is measured as several.
    return static_cast<int>(text.size()) * Metrics().aveCharWidth;
}

namespace {

CanvasOp Op(CanvasOp::Kind kind, int x1, int y1, int x2 = 0, int y2 = 0)
{
    CanvasOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}

} // namespace

void CRecordingCanvas::Add(CanvasOp op)
{
    // Counted even with recording off, and Clear does not reset it.
    ++m_count;
    if (!m_recording)
        return;
    op.font = m_font;
    op.pen = m_pen;
    m_ops.push_back(std::move(op));
}

void CRecordingCanvas::Text(int x, int y, std::string_view text)
{
    CanvasOp op = Op(CanvasOp::Text, x, y);
    op.text = std::string(text);
    Add(std::move(op));
}

void CRecordingCanvas::Line(int x1, int y1, int x2, int y2)
{
    Add(Op(CanvasOp::Line, x1, y1, x2, y2));
}

void CRecordingCanvas::Rectangle(int left, int top, int right, int bottom)
{
    Add(Op(CanvasOp::Rectangle, left, top, right, bottom));
}

void CRecordingCanvas::Ellipse(int left, int top, int right, int bottom)
{
    Add(Op(CanvasOp::Ellipse, left, top, right, bottom));
}

void CRecordingCanvas::Logo(LogoSlot slot, int x, int y, int w, int h)
{
    CanvasOp op = Op(CanvasOp::Logo, x, y, w, h);
    op.slot = slot;
    Add(std::move(op));
}

std::vector<CanvasOp> CRecordingCanvas::OpsOf(CanvasOp::Kind kind) const
{
    std::vector<CanvasOp> out;
    for (const auto& op : m_ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

std::vector<std::string> CRecordingCanvas::Texts() const
{
    std::vector<std::string> out;
    for (const auto& op : m_ops)
        if (op.kind == CanvasOp::Text)
            out.push_back(op.text);
    return out;
}

// The pointer leads into the record list, so further recording or Clear can invalidate it.
const CanvasOp* CRecordingCanvas::FindText(std::string_view text) const
{
    for (const auto& op : m_ops)
        if (op.kind == CanvasOp::Text && op.text == text)
            return &op;
    return nullptr;
}
