#pragma once

class QWidget;

namespace bidpreview {

// The two lines a dialog draws between its fields and its buttons, across its whole width: a grey one at
// topTwips and a white one 15 twips below. Called from the dialog's paint event.
void drawSeparatorLines(QWidget &dialog, int topTwips);

} // namespace bidpreview
