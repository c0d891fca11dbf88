#pragma once

#include <QLabel>

// A caption's widget: plain text on one line. Each line gets the platform's line cell with the
// toolkit's shorter line in its middle, so that a caption is as tall as the platform makes it and
// keeps all its ink at any scale. Working the cell out loads the font, which can wait until the
// window is on the screen: it is done when the caption is measured or its window shown, and at once
// for a new font on a caption already shown.
class CaptionLabel final : public QLabel {
public:
    CaptionLabel();
    // Gives the lines their cell in the current font, unless they have it already.
    void FitLineCell();
    // Lets the mouse select the text and the context menu copy it, without taking the focus.
    void SetCopyable(bool copyable);

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool fitted_ = false;
};

// Fits the lines of every caption on window.
void FitCaptionLines(QWidget* window);
