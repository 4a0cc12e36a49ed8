// A ring round the control that has the keyboard focus, where the control's
// own look does not show it: an owner-drawn list, whose lines are all
// swatches, and a dialog's default button, which the style marks the way it
// marks focus. Every other control shows its focus itself.
#pragma once

class QWidget;

namespace huefinder {

// From now on the ring follows the focus through every window of the
// program. Once is enough.
void MarkKeyboardFocus();

// Whether the ring goes round this control when it has the focus.
bool NeedsFocusRing(const QWidget *control);

}  // namespace huefinder
