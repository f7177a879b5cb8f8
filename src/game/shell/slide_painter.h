// The commands of a slide script that draw. They use the current context. docs/drawing.md describes
// them all.

#pragma once

#include "libs/graphics/draw.h"

#include <string>

namespace ovn {

/// Each command takes the text that follows its word.
class SlidePainter {
public:
    void setDimensions(std::string_view operands);
    void selectFont(std::string_view operands);
    void loadPictures(std::string_view operands);
    void setTextColor(std::string_view operands);
    void setTraceColor(std::string_view operands);
    void setFadeColor(std::string_view operands);
    void setVerticalAlignment(std::string_view operands);
    void setTextEffect(std::string_view operands);
    void drawText(std::string_view operands);
    void fadeTextIn(std::string_view operands);
    void fadeTextOut(std::string_view operands);
    void saveBackground(std::string_view operands);
    void restoreBackground(std::string_view operands);
    void drawPicture(std::string_view operands);
    void drawLine(std::string_view operands);
    void clear(std::string_view operands);

    void drawMovieFrame(int index) const;

private:
    enum class VerticalAlign { Top, Middle, Bottom };

    /// Lines that fade in, and stay until they fade out.
    struct Caption {
        std::vector<std::string> lines;
        int firstBaseline = 0;
        int leading = 0;
        RECT area;
    };

    /// The last picture that was turned, which is slow.
    struct Rotation {
        FRAME source = nullptr;
        int angle = 0;
        DRAWABLE picture;
    };

    void drawStyledText(const TEXT& text, COLOR color, COLOR trace) const;
    void drawCaption(COLOR color, COLOR trace) const;
    void crossFadeCaption(COLOR color, COLOR trace) const;
    FRAME flagship();
    FRAME rotated(FRAME frame, int angle);

    std::array<OwnedFont, 5> fonts_;
    DRAWABLE pictures_;
    DRAWABLE flagship_;
    Rotation rotation_;

    RECT clip_ = kScreenRect;
    COLOR textColor_ = kTransparent;
    COLOR traceColor_ = kTransparent;
    COLOR fadeColor_ = kTransparent;
    VerticalAlign verticalAlign_ = VerticalAlign::Bottom;
    bool traced_ = false;
    Caption caption_;
};

} // namespace ovn
