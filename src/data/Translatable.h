// Fixed texts of the Qt-free layers that a window shows: marked here for Qt's
// lupdate, which lists them for the translators, and left as they are. The
// window translates them where it shows them, by the same context and text
// (CoreText in qt/Convert.h). Texts built with outside data are not marked.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
